// Turns the text of a cell into a value; the type of whatever receives it chooses the syntax.
#pragma once

#include <string_view>
#include <vector>

#include "sdk/config/cells/config_lexer.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor::CsvReader {

/// A string takes the text as it is. A list takes comma-separated values. Anything else is one value, after which the
/// cell must end. References are resolved at once if there is a resolver.
void ParseCell(ValueRef target, std::string_view text, const IGameConfigDataResolver* resolver = nullptr);
/// One value that is not a list; the lexer is left after it.
void ParseValue(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver = nullptr);
/// A cell of comma-separated config keys.
std::vector<AnyConfigKey> ParseKeysCell(const TypeInfo& keyType, std::string_view text);

template <class T>
Deserialized<T> ParseCell(std::string_view text, const IGameConfigDataResolver* resolver = nullptr) {
    Deserialized<T> value{};
    ParseCell(ValueRef::Of(value), text, resolver);
    return value;
}

template <class T>
Deserialized<T> ParseValue(ConfigLexer& lexer, const IGameConfigDataResolver* resolver = nullptr) {
    Deserialized<T> value{};
    ParseValue(ValueRef::Of(value), lexer, resolver);
    return value;
}

} // namespace Vantor::CsvReader
