/*
 * Adds the player segment info, the two argument constants and the concrete player properties to
 * the serializer's type list.
 */
#include "logic/player/properties/property_types.h"

#include "logic/player/properties/player_properties.h"
#include "logic/player/properties/player_segment_info.h"

namespace GameLogic {

void RegisterPropertyTypes(TypeList& types) {
    types.Add<PlayerSegmentInfo, HotspotConstant, SurveyStringConstant>();
    // What the property parser can build is listed here too, so a new entry in its syntax table
    // needs its type added as well. The survey answered and survey aborted properties are listed
    // although the parser has no word for them.
    types.Add<PlayerPropertyIdDiamonds, PlayerPropertyIdCoins, PlayerPropertyLastKnownCountry,
              PlayerPropertyAccountCreatedAt, PlayerPropertyAccountAge, PlayerPropertyTimeSinceLastLogin,
              PlayerPropertyPlayerLevel, PlayerPropertyUsdSpent, PlayerPropertyEventProgressReachedLevel3,
              PlayerPropertyMergeGoalCompleted, PlayerPropertyMergeGoalVisible, PlayerPropertySelectedLanguage,
              PlayerPropertyCurrentEvent, PlayerPropertyEventTimeRemaining, PlayerPropertyAssociationIdGroup,
              PlayerPropertyLastLoginClientVersion, PlayerPropertySurveyAnswered, PlayerPropertySurveyAborted,
              PlayerPropertyHighestTransactionPriceLast30Days, PlayerHasAnRequirementForAnItem,
              PlayerHasSeasonalEventActive, PlayerHasBoardEventActive, PlayerSessionsInLastNDays, PlayerIsDeveloper,
              PlayerHasBoughtShopItem, PlayerParticipatedInExperiment, PlayerHasSocialLogin,
              PlayerNotCompletedAny12TraitsSurveys>();
}

} // namespace GameLogic
