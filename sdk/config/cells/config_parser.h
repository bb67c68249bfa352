// The process-wide table of cell syntaxes, by type. Enumerations, string ids, references, nullables and lists need no
// entry: `CsvReader` reads them through their descriptions. The table is filled at start-up and only read afterwards.
#pragma once

#include <functional>
#include <type_traits>

#include "sdk/config/cells/config_lexer.h"
#include "sdk/core/integration_registry.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

class GameConfigRepository;

/// An attribute of a base class: members of that type are read by the parser of the class derived from it.
struct UseCustomParserFromDerived {};

/// An integration point; each implementation registers its syntaxes with `ConfigParser::RegisterCustomParseFunc`.
class ConfigParserProvider : public IVantIntegration<ConfigParserProvider> {
public:
    static constexpr std::string_view IntegrationName = "ConfigParserProvider";

    virtual void RegisterParsers() {}
};

class ConfigParser {
public:
    /// Consumes the tokens of one value and stores it in `target`, which for a polymorphic type is a pointer to it.
    using ParseFunc = std::function<void(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver)>;

    /// The three steps below, in order.
    static void Initialize();
    /// Starts over with only the SDK's own types, as the table is before anything was registered.
    static void RegisterBasicTypeParsers();
    static void RegisterCustomParsers();
    /// Makes an empty cell a null key for the string ids that key a library.
    static void RegisterGameConfigs(const GameConfigRepository& repository);

    /// A type can have one function.
    static void RegisterParseFunc(const TypeInfo& type, ParseFunc parse);
    /// Also for each base in turn, for as long as it has the attribute `UseCustomParserFromDerived`.
    static void RegisterCustomParseFunc(const TypeInfo& type, const ParseFunc& parse);

    /// `parse` takes the lexer, and optionally the resolver, and returns a `T`; an `Owned<T>` if `T` is polymorphic.
    template <class T, class Function>
    static void RegisterCustomParseFunc(Function parse) {
        RegisterCustomParseFunc(TypeOf<T>(), MakeParseFunc<T>(std::move(parse)));
    }

    template <class T, class Function>
    static ParseFunc MakeParseFunc(Function parse) {
        return [parse](ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
            if constexpr (std::is_polymorphic_v<T>) {
                RequirePointer(target);
                Adopt(target, TypeOf<T>(), Owned<T>(Invoke(parse, lexer, resolver)).Release());
            } else {
                target.As<T>() = Invoke(parse, lexer, resolver);
            }
        };
    }

    /// The function for values of the type, or for the polymorphic type that it points to; else null.
    static const ParseFunc* TryGetParseFunc(const TypeInfo& type);
    /// Throws for a type without a function.
    static void Parse(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver);

    template <class T>
    static Deserialized<T> Parse(ConfigLexer& lexer, const IGameConfigDataResolver* resolver = nullptr) {
        Deserialized<T> value{};
        Parse(ValueRef::Of(value), lexer, resolver);
        return value;
    }

private:
    template <class Function>
    static auto Invoke(const Function& parse, ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
        if constexpr (std::is_invocable_v<Function, ConfigLexer&>) {
            return std::invoke(parse, lexer);
        } else {
            return parse(lexer, resolver);
        }
    }

    static void RequirePointer(ValueRef target);
    static void Adopt(ValueRef pointer, const TypeInfo& type, void* object);
};

} // namespace Vantor
