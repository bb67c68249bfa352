#include "sdk/model/model_types.h"

#include "sdk/core/core_types.h"
#include "sdk/features/activables/activable_types.h"
#include "sdk/features/analytics/analytics_types.h"
#include "sdk/features/localization/localization_types.h"
#include "sdk/features/mail/mail_types.h"
#include "sdk/features/offers/offer_types.h"
#include "sdk/features/purchases/purchase_types.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/actions/push_token_actions.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/model/segments/segment_types.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterModelTypes(TypeList& types) {
    RegisterCoreTypes(types);
    RegisterSdkAnalyticsTypes(types);
    RegisterActivableTypes(types);
    RegisterOfferTypes(types);
    RegisterPurchaseTypes(types);
    RegisterSdkMailTypes(types);
    RegisterLocalizationTypes(types);
    RegisterSegmentTypes(types);

    types.Add<IPlayerModelBase, PlayerTransactionFinalizingActionBase>();
    types.Add<PlayerSetIsOnline, PlayerSetIsBanned, PlayerChangeName, PlayerChangeLanguage,
              PlayerSetIsScheduledForDeletionAt, PlayerSetUnscheduledForDeletion, PlayerAttachAuthentication,
              PlayerDetachAuthentication, PlayerAddFirebaseMessagingToken,
              PlayerServerCleanupRemoveFirebaseMessagingToken, PlayerSynchronizedServerActionMarker,
              PlayerUnsynchronizedServerActionMarker>();
    types.Add<PlayerFlushActions, PlayerAckActions, PlayerExecuteUnsynchronizedServerAction,
              PlayerEnqueueSynchronizedServerAction, PlayerChecksumMismatch, PlayerChecksumMismatchDetails,
              PlayerChangeOwnNameRequest, PlayerScheduleDeletionRequest, PlayerCancelScheduledDeletionRequest>();
}

} // namespace Vantor
