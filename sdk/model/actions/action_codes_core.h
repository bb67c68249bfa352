// The type codes of the SDK's own actions. They are stored data: a code never changes and is never reused.
#pragma once

#include <cstdint>

namespace Vantor::ActionCodesCore {

// An action's table takes its code from here, and the repository finds the action by it, so no two
// actions may share one. A gap in the numbers does not prove that a number is free, since a
// retired code would be missing too.
inline constexpr int32_t PlayerAddMail = 7000;
inline constexpr int32_t PlayerConsumeMail = 7001;
inline constexpr int32_t PlayerDeleteMail = 7002;
inline constexpr int32_t PlayerForceDeleteMail = 7003;
inline constexpr int32_t PlayerToggleMailIsRead = 7004;
inline constexpr int32_t PlayerSetIsOnline = 7010;
inline constexpr int32_t PlayerChangeLanguage = 7020;
inline constexpr int32_t PlayerSetIsBanned = 7030;
inline constexpr int32_t PlayerChangeName = 7040;
inline constexpr int32_t PlayerSetIsScheduledForDeletionAt = 7050;
inline constexpr int32_t PlayerSetUnscheduledForDeletion = 7051;
// Issued by the client, while its neighbour 7061 is issued by the server. The number does not tell
// who issues an action; the base in its table does.
inline constexpr int32_t PlayerAddFirebaseMessagingToken = 7060;
inline constexpr int32_t PlayerServerCleanupRemoveFirebaseMessagingToken = 7061;
inline constexpr int32_t PlayerConfirmPendingDynamicPurchaseContent = 7100;
inline constexpr int32_t PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext = 7101;
inline constexpr int32_t PlayerInAppPurchased = 7102;
inline constexpr int32_t PlayerInAppPurchaseValidated = 7103;
inline constexpr int32_t PlayerClaimPendingInAppPurchase = 7104;
inline constexpr int32_t PlayerClearPendingDuplicateInAppPurchase = 7105;
inline constexpr int32_t PlayerPreparePurchaseContext = 7106;
inline constexpr int32_t PlayerInAppPurchaseClientRefused = 7107;
inline constexpr int32_t PlayerUpdateSubscriptionInstanceState = 7110;
inline constexpr int32_t PlayerSetSubscriptionInstanceDisablementDueToReuse = 7111;
inline constexpr int32_t PlayerDebugRemoveSubscription = 7112;
// Account actions do not form one range: ban and name are at 7030 and 7040, the authentication
// pair is here.
inline constexpr int32_t PlayerAttachAuthentication = 8100;
inline constexpr int32_t PlayerDetachAuthentication = 8101;
// This marker and the next derive from the client-issued core, in spite of their names.
inline constexpr int32_t PlayerSynchronizedServerActionMarker = 8102;
inline constexpr int32_t PlayerUnsynchronizedServerActionMarker = 8103;
inline constexpr int32_t PlayerRefreshVantOffers = 8110;
inline constexpr int32_t PlayerPreparePurchaseVantOffer = 8111;
inline constexpr int32_t PlayerDebugForceSetActivablePhase = 8200;
inline constexpr int32_t PlayerServerDebugForceSetActivablePhase = 8201;
// The highest code in this list, so `PrintActionTypes`, which sorts by code, puts it after the
// others named here.
inline constexpr int32_t PlayerDebugAddMailToSelf = 8202;

} // namespace Vantor::ActionCodesCore
