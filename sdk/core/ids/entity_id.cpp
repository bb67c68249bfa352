#include "sdk/core/ids/entity_id.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

/// Without "1", "I" and "l", which people confuse when they read an id out to support.
constexpr std::string_view Alphabet = "023456789ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
constexpr int32_t ValueLength = 10;

EntityId Combine(EntityKind kind, uint64_t value) {
    return EntityId::FromRaw(static_cast<uint64_t>(kind.Value()) << EntityId::KindShift | value);
}

} // namespace

VANT_STRUCT(EntityId, "Vantor.Core",
    Member(1, Raw));

EntityId EntityId::Create(EntityKind kind, uint64_t value) {
    if (kind == EntityKind::None && value != 0) {
        throw ArgumentException("Value must be zero for EntityKind.None", "value");
    }
    if (value > ValueMask) throw ArgumentException(Format("Invalid EntityId value {0}:{1}", kind, value), "value");
    return Combine(kind, value);
}

EntityId EntityId::CreateRandom(EntityKind kind) {
    return Combine(kind, EntropySource::Current().NextUInt64() & ValueMask);
}

bool EntityId::IsValid() const {
    return Kind() != EntityKind::None && EntityKindRegistry::Instance().IsValid(Kind());
}

std::string EntityId::ToString() const {
    if (*this == None) return "None";
    if (Kind() == EntityKind::None) return "InvalidNone:" + ValueToString(Value());
    return Format("{0}:{1}", Kind(), ValueToString(Value()));
}

std::pair<std::string, std::string> EntityId::GetKindValueStrings() const {
    return {Kind().Name(), ValueToString(Value())};
}

std::string EntityId::ValueToString(uint64_t value) {
    std::string text(ValueLength, Alphabet.front());
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        *digit = Alphabet[value % Alphabet.size()];
        value /= Alphabet.size();
    }
    return text;
}

EntityId EntityId::ParseFromString(std::string_view text) {
    if (text == "None") return None;

    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) throw FormatException(Format("Invalid EntityId format '{0}'", text));
    if (parts[0] == "None") throw FormatException(Format("EntityId None must not have value '{0}'", text));
    const std::optional<EntityKind> kind = EntityKindRegistry::Instance().TryFromName(parts[0]);
    if (!kind) throw FormatException(Format("Invalid EntityKind in {0}", text));
    return Create(*kind, ParseValue(parts[1]));
}

EntityId EntityId::ParseFromStringWithKind(EntityKind kind, std::string_view text) {
    const EntityId id = ParseFromString(text);
    if (!id.IsOfKind(kind)) throw FormatException(Format("Illegal EntityKind in {0}", text));
    return id;
}

uint64_t EntityId::ParseValue(std::string_view text) {
    if (const int32_t length = Utf16Length(text); length != ValueLength) {
        throw FormatException(Format("EntityId values are required to be exactly {0} characters, got {1} in '{2}'",
                                     ValueLength, length, text));
    }
    if (const size_t stray = text.find_first_not_of(Alphabet); stray != text.npos) {
        throw FormatException(
            Format("Invalid EntityId character '{0}'", ClampStringToLengthCodepoints(text.substr(stray), 1)));
    }

    uint64_t value = 0;
    for (const char digit : text) value = value * Alphabet.size() + Alphabet.find(digit);
    if (value > ValueMask) throw FormatException(Format("Invalid EntityId value '{0}'", text));
    return value;
}

} // namespace Vantor
