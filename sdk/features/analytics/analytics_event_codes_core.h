// The type codes that the SDK keeps for its events. Some name no class in this program; a game may use none of them.
#pragma once

#include <cstdint>

namespace Vantor::AnalyticsEventCodesCore {

// An event's table passes its constant to TypeCode, and the code of an unreadable payload is what
// UnknownEventTypeCode records. Renumbering a constant would therefore cut events that are already
// saved off from their class. The event registry also keys its specs by this number, so no two
// events may share one.
inline constexpr int32_t PlayerNameChanged = 1000;
inline constexpr int32_t PlayerPendingDynamicPurchaseContentAssigned = 1001;
inline constexpr int32_t PlayerFacebookAuthenticationRevoked = 1002;
inline constexpr int32_t PlayerSocialAuthConflictResolved = 1003;
inline constexpr int32_t PlayerRegistered = 1004;
inline constexpr int32_t PlayerClientConnected = 1005;
inline constexpr int32_t PlayerClientDisconnected = 1006;
inline constexpr int32_t PlayerSessionStatistics = 1007;
inline constexpr int32_t PlayerInAppPurchased = 1008;
inline constexpr int32_t PlayerExperimentAssignment = 1009;
inline constexpr int32_t PlayerDeleted = 1010;
inline constexpr int32_t PlayerInAppValidationStarted = 1011;
inline constexpr int32_t PlayerInAppValidationComplete = 1012;
inline constexpr int32_t PlayerPendingStaticPurchaseContextAssigned = 1013;
inline constexpr int32_t PlayerInAppPurchaseClientRefused = 1014;
inline constexpr int32_t PlayerIAPSubscriptionStateUpdated = 1015;
inline constexpr int32_t PlayerIAPSubscriptionDisabledDueToReuse = 1016;
// The substitute is an event too and needs a code of its own. 1099 stands apart from the run that
// ends at 1016, which leaves 1017 to 1098 between them.
inline constexpr int32_t PlayerEventDeserializationFailureSubstitute = 1099;
// Guild codes follow the same pattern as the player's: a run from 1100, with the substitute at
// 1199.
inline constexpr int32_t GuildCreated = 1100;
inline constexpr int32_t GuildFounderJoined = 1101;
inline constexpr int32_t GuildMemberJoined = 1102;
inline constexpr int32_t GuildMemberLeft = 1103;
inline constexpr int32_t GuildMemberKicked = 1104;
inline constexpr int32_t GuildMemberRemovedDueToInconsistency = 1105;
inline constexpr int32_t GuildNameAndDescriptionChanged = 1106;
inline constexpr int32_t GuildEventDeserializationFailureSubstitute = 1199;
inline constexpr int32_t ServerExperimentInfo = 1200;
inline constexpr int32_t ServerVariantInfo = 1201;
inline constexpr int32_t ClientAppInitialized = 1900;
inline constexpr int32_t ClientConnectedToServer = 1901;
inline constexpr int32_t ClientConnectionFailure = 1902;

} // namespace Vantor::AnalyticsEventCodesCore
