// The game's additions to the kinds of player property: hotspots and surveys as arguments, and the typed bases under
// which its properties are stored.
#pragma once

#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/properties/survey_string.h"
#include "sdk/model/segments/player_property_id.h"

namespace Vantor {

template <>
struct PlayerPropertyType<GameLogic::HotspotId> {
    static constexpr PlayerPropertyKind Kind = PlayerPropertyKind::HotspotIdEnum;

    /// The exact name, or the number.
    static Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text);
};

template <>
struct PlayerPropertyType<GameLogic::SurveyString> {
    static constexpr PlayerPropertyKind Kind = PlayerPropertyKind::SurveyString;

    static Shared<const PlayerPropertyConstant> ParseConstant(std::string_view text);
};

} // namespace Vantor

namespace GameLogic {

struct HotspotConstant final : TypedConstant<HotspotId> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(HotspotConstant);

struct SurveyStringConstant final : TypedConstant<SurveyString> {
    using TypedConstant::TypedConstant;
};
VANT_DECLARE(SurveyStringConstant);

using Int32Property = TypedPlayerPropertyId<int32_t>;
using Int64Property = TypedPlayerPropertyId<int64_t>;
using TextProperty = TypedPlayerPropertyId<Nullable<std::string>>;
using TimeProperty = TypedPlayerPropertyId<VantTime>;
using DurationProperty = TypedPlayerPropertyId<VantDuration>;
using F64Property = TypedPlayerPropertyId<F64>;
using BoolProperty = TypedPlayerPropertyId<bool>;
using TextQuestion = TypedPlayerPropertyIdCustom<bool, Nullable<std::string>>;
using HotspotQuestion = TypedPlayerPropertyIdCustom<bool, HotspotId>;
using SurveyQuestion = TypedPlayerPropertyIdCustom<bool, SurveyString>;

} // namespace GameLogic

// A table is looked up in the namespace of its type.
namespace Vantor {

VANT_DECLARE(GameLogic::Int64Property);
VANT_DECLARE(GameLogic::TextProperty);
VANT_DECLARE(GameLogic::TimeProperty);
VANT_DECLARE(GameLogic::DurationProperty);
VANT_DECLARE(GameLogic::F64Property);
VANT_DECLARE(GameLogic::BoolProperty);
VANT_DECLARE(GameLogic::TextQuestion);
VANT_DECLARE(GameLogic::HotspotQuestion);
VANT_DECLARE(GameLogic::SurveyQuestion);

} // namespace Vantor
