/*
 * Turns the text of a constant into an object of the class for its kind, and gives those classes
 * their serialization tables. Parse chooses by kind: integers and moments go through the two
 * helpers after it, durations and booleans through the cell parser of the config sheets. An empty
 * text and a kind of the game's own are refused with exceptions.
 */
#include "sdk/model/segments/player_property_constant.h"

#include <array>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/time/date_time.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(PlayerPropertyConstant, "Vantor.Core.Player");

// The type code tells which concrete class stands behind a pointer to the base, so no two
// constants may share one, and changing a code would break data already written with it.
VANT_CLASS(LongConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(1),
    Member(1, Value, Named("_value")));

VANT_CLASS(F64Constant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(2),
    Member(1, Value, Named("_value")));

VANT_CLASS(VantTimeConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(3),
    Member(1, Value, Named("_value")));

VANT_CLASS(VantDurationConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(4),
    Member(1, Value, Named("_value")));

VANT_CLASS(BoolConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(5),
    Member(1, Value, Named("_value")));

VANT_CLASS(StringConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(6),
    Member(1, Value, Named("_value")));

Shared<const PlayerPropertyConstant> PlayerPropertyConstant::Parse(PlayerPropertyKind kind, std::string_view text) {
    // This holds for String too, so no constant for the empty text can be made here.
    // PlayerPropertyRequirement::ParseFromStrings reads an empty text as no bound and does not
    // pass it on.
    if (text.empty()) {
        throw ArgumentException("Property value must be represented by a non-null, non-empty string", "valueString");
    }
    switch (kind) {
        // The constant is an int64_t even when the property is narrower, because ToPropertyValue
        // widens the player's value to the same type before the two are compared.
        case PlayerPropertyKind::Integer: return MakeShared<LongConstant>(ParseLong(text));
        case PlayerPropertyKind::FixedPoint: return MakeShared<F64Constant>(F64::Parse(text));
        case PlayerPropertyKind::Moment: return MakeShared<VantTimeConstant>(ParseVantTime(text));
        case PlayerPropertyKind::Duration:
            return MakeShared<VantDurationConstant>(CsvReader::ParseCell<VantDuration>(text));
        case PlayerPropertyKind::Boolean: return MakeShared<BoolConstant>(CsvReader::ParseCell<bool>(text));
        case PlayerPropertyKind::String: return MakeShared<StringConstant>(std::string(text));
        // HotspotIdEnum and SurveyString end here; a game's specialization of PlayerPropertyType
        // has to parse those itself.
        default:
            throw InvalidOperationException(Format("Unknown PlayerPropertyKind for PlayerPropertyConstant: {0}", kind));
    }
}

int64_t PlayerPropertyConstant::ParseLong(std::string_view text) {
    if (const std::optional<int64_t> number = TryParseNumber<int64_t>(text)) return *number;
    throw FormatException(Format("Failed to parse integer '{0}'", text));
}

VantTime PlayerPropertyConstant::ParseVantTime(std::string_view text) {
    // Each pattern must fit the whole text. "2024-3-5 7:30" fails the first for want of seconds
    // and fits the second; a bare date fits the third.
    constexpr std::array<std::string_view, 3> Patterns{"yyyy-M-d H:m:s", "yyyy-M-d H:m", "yyyy-M-d"};
    for (const std::string_view pattern : Patterns) {
        if (const auto dateTime = DateTime::TryParseExact(text, pattern)) return VantTime::FromDateTime(*dateTime);
    }
    throw InvalidOperationException(
        Format("Failed to parse datetime '{0}'. Must be of one of these formats, without extra spaces: '{1}'", text,
               Join("', '", Patterns)));
}

} // namespace Vantor
