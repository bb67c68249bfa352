/*
 * Chooses how to read a cell from the type of its target. ParseCell handles what concerns the cell
 * as a whole: plain strings, lists and leftover text. It leaves each single value to ParseValue,
 * which prefers a function from ConfigParser and otherwise goes by the kind of the type. Both work
 * on one lexer, so each value starts where the last one ended.
 */
#include "sdk/config/cells/csv_reader.h"

#include "sdk/config/cells/config_parser.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor::CsvReader {
namespace {

// A comma may follow the last element.
void ParseElements(ConfigLexer& lexer, FunctionRef<void()> parseElement) {
    // An empty cell gives no elements, and "1, 2," gives two, as the loop ends after the last
    // comma.
    while (!lexer.IsAtEnd()) {
        parseElement();
        if (!lexer.IsAtEnd()) lexer.ParseToken(TokenType::Comma);
    }
}

AnyConfigKey ParseKey(const TypeInfo& keyType, ConfigLexer& lexer) {
    BoxedValue key(keyType);
    ParseValue(key.Ref(), lexer);
    return {keyType, key.View().Address()};
}

AnyConfigKey ParseKeyOfReference(const TypeInfo& reference, ConfigLexer& lexer) {
    const TypeInfo& keyType = *reference.Key;
    // Checked before parsing so that the error names the referenced type too, not just its key
    // type.
    if (keyType.IsObject() && !ConfigParser::TryGetParseFunc(keyType)) {
        throw ParseError(
            Format("Trying to parse {0} but found no parser for its key type {1}", *reference.Element, keyType));
    }
    return ParseKey(keyType, lexer);
}

// The key is parsed only to show it in the message; a malformed key throws its own error instead.
[[noreturn]] void RejectPlainReference(const TypeInfo& reference, ConfigLexer& lexer) {
    throw ParseError(Format(
        "Encountered a {0} config data reference (to '{1}'). Please change the reference type to a VantRef<{0}>. "
        "Plain IGameConfigData references are no longer supported within config itself.",
        *reference.Element, ParseKeyOfReference(reference, lexer)));
}

} // namespace

void ParseCell(ValueRef target, std::string_view text, const IGameConfigDataResolver* resolver) {
    const TypeInfo& type = target.Type().Unwrapped();
    // Must come before the lexer is made, whose constructor already throws on text such as "%",
    // which is no token.
    if (type.Kind == TypeKind::String) return target.Emplace().SetText(text);

    ConfigLexer lexer(text);
    if (type.IsSequence()) {
        const ValueRef list = target.Emplace();
        ParseElements(lexer, [&] { list.AddElement([&](ValueRef element) { ParseValue(element, lexer, resolver); }); });
    } else {
        ParseValue(target, lexer, resolver);
    }

    // For an integer target, "5 6" stops after the 5 and is refused here.
    if (lexer.IsAtEnd()) return;
    throw ParseError(
        Format("CSV cell was not fully consumed when parsing type {0} from '{1}'; remaining input is '{2}'",
               target.Type(), QuotedValue(text), QuotedValue(lexer.RemainingInput())));
}

void ParseValue(ValueRef target, ConfigLexer& lexer, const IGameConfigDataResolver* resolver) {
    const TypeInfo& type = target.Type();
    // Comes first so that a registered function overrides the built-in syntax, as it does for
    // string id keys, where an empty cell then means null.
    if (const ConfigParser::ParseFunc* parse = ConfigParser::TryGetParseFunc(type))
        return (*parse)(target, lexer, resolver);
    // A holder without a function of its own gets a new element, which is parsed in its place. An
    // abstract element type cannot be created, so such a holder goes on to the switch.
    if (type.IsHolder() && !type.Element->IsAbstract()) return ParseValue(target.Emplace(), lexer, resolver);

    switch (type.Kind) {
        case TypeKind::StringId: return target.SetText(lexer.ParseDottedIdentifier());
        case TypeKind::Enum: return target.SetInteger(type.Enum->Parse(lexer.ParseIdentifier()));
        case TypeKind::VantRef: return target.SetReference(ParseKeyOfReference(type, lexer), resolver);
        case TypeKind::ConfigItemPointer: RejectPlainReference(type, lexer);
        default: throw ParseError(Format("Invalid type for cell in csv: {0}", type));
    }
}

std::vector<AnyConfigKey> ParseKeysCell(const TypeInfo& keyType, std::string_view text) {
    std::vector<AnyConfigKey> keys;
    ConfigLexer lexer(text);
    ParseElements(lexer, [&] { keys.push_back(ParseKey(keyType, lexer)); });
    return keys;
}

} // namespace Vantor::CsvReader
