/*
 * Keeps one map from type to parse function for the whole process, fills it and looks types up in
 * it. Registration goes through Table() and refuses a second function for a type, except for
 * string id keys, where the first one stays. The map has no lock, so registration has to end
 * before other threads parse.
 */
#include "sdk/config/cells/config_parser.h"

#include "sdk/config/cells/basic_cell_syntax.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

// Built on first use, so the basic types can be parsed even before Initialize has run.
CellSyntaxTable& Table() {
    static CellSyntaxTable table = BasicCellSyntaxes();
    return table;
}

void ParseStringIdKey(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver*) {
    if (lexer.IsAtEnd()) return target.Reset();
    target.SetText(lexer.ParseDottedIdentifier());
}

} // namespace

// The order matters: the first step empties the table of earlier registrations, and the last keeps
// a custom function already present for a key type, whereas a custom one registered after it would
// throw as a duplicate.
void ConfigParser::Initialize() {
    RegisterBasicTypeParsers();
    RegisterCustomParsers();
    RegisterGameConfigs(GameConfigRepository::Instance());
}

void ConfigParser::RegisterBasicTypeParsers() {
    Table() = BasicCellSyntaxes();
}

void ConfigParser::RegisterCustomParsers() {
    for (const auto& provider : IntegrationRegistry::Instance().CreateAll<ConfigParserProvider>()) {
        provider->RegisterParsers();
    }
}

void ConfigParser::RegisterGameConfigs(const GameConfigRepository& repository) {
    for (const GameConfigTypeInfo* configType : repository.ConfigTypes()) {
        for (const GameConfigEntryInfo& entry : configType->Entries()) {
            const TypeInfo* keyType = entry.Type->ContentType->Key;
            // Several libraries may share a key type, so a repeated one is passed over without an
            // error.
            if (keyType && keyType->Kind == TypeKind::StringId) Table().try_emplace(keyType, ParseStringIdKey);
        }
    }
}

void ConfigParser::RegisterParseFunc(const TypeInfo& type, ParseFunc parse) {
    if (Table().try_emplace(&type, std::move(parse)).second) return;
    throw InvalidOperationException(Format("Trying to register multiple parse functions for type {0}", type));
}

void ConfigParser::RegisterCustomParseFunc(const TypeInfo& type, const ParseFunc& parse) {
    RegisterParseFunc(type, parse);
    // Two derived classes that share a base with the attribute collide here: the second
    // registration throws.
    for (const TypeInfo::BaseInfo& base : type.Bases) {
        if (base.Type->FindAttribute<UseCustomParserFromDerived>()) RegisterCustomParseFunc(*base.Type, parse);
    }
}

const ConfigParser::ParseFunc* ConfigParser::TryGetParseFunc(const TypeInfo& type) {
    // A pointer to a polymorphic type is looked up by what it points to, since the function
    // creates the object and hands it to the pointer.
    const bool pointsToPolymorphic = type.Kind == TypeKind::Pointer && type.Element->Identify;
    const auto found = Table().find(pointsToPolymorphic ? type.Element : &type);
    return found == Table().end() ? nullptr : &found->second;
}

void ConfigParser::Parse(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
    const ParseFunc* parse = TryGetParseFunc(target.Type());
    if (!parse) throw ParseError(Format("{0} parse func missing in ConfigParser", target.Type()));
    (*parse)(target, lexer, resolver);
}

void ConfigParser::RequirePointer(ValueRef target) {
    if (target.Kind() == TypeKind::Pointer) return;
    throw InvalidOperationException(Format("A {0} can only be parsed into an Owned or a Shared", target.Type()));
}

void ConfigParser::Adopt(ValueRef pointer, const TypeInfo& type, void* object) {
    if (!object) return pointer.Reset();
    // The holder stores a pointer to its element type, a base whose address may differ from the
    // object's, hence the upcast.
    pointer.Type().Holder->Adopt(pointer.Address(), type.Upcast(object, *pointer.Type().Element));
}

} // namespace Vantor
