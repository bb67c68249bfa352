/*
 * Registers the value types behind the player properties and turns the text of a condition's
 * constant into a typed object. A hotspot or survey question gets its constant from ParseConstant
 * below, and its GetTypedValueForPlayer later unpacks it.
 */
#include "logic/player/properties/property_kinds.h"

#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(SurveyString, "GameLogic.Player.Properties",
    Member(1, Id));

// The field is called Value here but is registered under the name "_value", so renaming the C++
// field must leave that name alone.
VANT_CLASS(HotspotConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(7),
    Member(1, Value, Named("_value")));

VANT_CLASS(SurveyStringConstant, "Vantor.Core.Player.PlayerPropertyConstant",
    Base(PlayerPropertyConstant), TypeCode(9),
    Member(1, Value, Named("_value")));

} // namespace GameLogic

namespace Vantor {

// The property bases below share one registered name and are told apart by their argument, here
// int64_t.
VANT_ABSTRACT(GameLogic::Int64Property, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(int64_t),
    Base(PlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::TextProperty, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(std::string),
    Base(PlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::TimeProperty, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(VantTime),
    Base(PlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::DurationProperty, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(VantDuration),
    Base(PlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::F64Property, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(F64),
    Base(PlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::BoolProperty, "Vantor.Core.Player",
    Named("TypedPlayerPropertyId"), Arguments(bool),
    Base(PlayerPropertyId), AllowNoMembers);

// The questions have a second shared name and two arguments: the bool they answer with and the
// type of their constant.
VANT_ABSTRACT(GameLogic::TextQuestion, "Vantor.Core.Player",
    Named("TypedPlayerPropertyIdCustom"), Arguments(bool, std::string),
    Base(CustomPlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::HotspotQuestion, "Vantor.Core.Player",
    Named("TypedPlayerPropertyIdCustom"), Arguments(bool, GameLogic::HotspotId),
    Base(CustomPlayerPropertyId), AllowNoMembers);

VANT_ABSTRACT(GameLogic::SurveyQuestion, "Vantor.Core.Player",
    Named("TypedPlayerPropertyIdCustom"), Arguments(bool, GameLogic::SurveyString),
    Base(CustomPlayerPropertyId), AllowNoMembers);

// The text is read as a value of the HotspotId enum.
Shared<const PlayerPropertyConstant> PlayerPropertyType<GameLogic::HotspotId>::ParseConstant(std::string_view text) {
    return MakeShared<GameLogic::HotspotConstant>(ParseEnum<GameLogic::HotspotId>(text));
}

// A survey is given by its number: the text "12" becomes a constant holding SurveyString{12}.
Shared<const PlayerPropertyConstant> PlayerPropertyType<GameLogic::SurveyString>::ParseConstant(std::string_view text) {
    const auto id = static_cast<int32_t>(PlayerPropertyConstant::ParseLong(text));
    return MakeShared<GameLogic::SurveyStringConstant>(GameLogic::SurveyString{id});
}

} // namespace Vantor
