/*
 * Adds the SDK's player, purchase and client events, together with the player's event log, to the
 * list that the caller owns.
 */
#include "sdk/features/analytics/analytics_types.h"

#include "sdk/features/analytics/account_events.h"
#include "sdk/features/analytics/client_events.h"
#include "sdk/features/analytics/player_event_log.h"
#include "sdk/features/analytics/purchase_events.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterSdkAnalyticsTypes(TypeList& types) {
    types.Add<PlayerEventNameChanged, PlayerEventFacebookAuthenticationRevoked, PlayerEventSocialAuthConflictResolved,
              PlayerEventClientConnected, PlayerEventClientDisconnected, PlayerEventExperimentAssignment,
              PlayerEventDeleted>();
    types.Add<PlayerEventPendingDynamicPurchaseContentAssigned, PlayerEventPendingStaticPurchaseContextAssigned,
              PlayerEventInAppPurchaseClientRefused, PlayerEventInAppValidationStarted,
              PlayerEventInAppValidationComplete, PlayerEventInAppPurchased, PlayerEventIAPSubscriptionStateUpdated,
              PlayerEventIAPSubscriptionDisabledDueToReuse>();
    // The substitute is listed with the ordinary events because it takes the place of a payload in
    // a log entry, and so has to be a known type like the events it replaces.
    types.Add<ClientEventConnectionFailure, PlayerEventDeserializationFailureSubstitute, PlayerEventLog>();
}

} // namespace Vantor
