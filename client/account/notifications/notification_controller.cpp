/*
 * Keeps the reminders scheduled on the device in step with the game: a pause clears and schedules
 * them anew, a return just clears them. Scheduling takes the player's enabled categories to their
 * triggers, runs these over the player's boards and sends what they find through the channel that
 * Awake registers. Apart from that, Awake starts a routine that sets up push messaging for a
 * player who has come far enough, and a token that arrives while the component is enabled turns
 * the master switch on.
 */
#include "client/account/notifications/notification_controller.h"

#include "client/account/notifications/notification_helpers.h"
#include "client/account/notifications/notification_triggers.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/player_data_manager.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "client/app/time/timer.h"
#include "client/app/time/wall_clock_time.h"
#include "client/story/director.h"
#include "engine/app/service.h"
#include "engine/platform/local_notifications.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine::Notifications;
using GameLogic::NotificationCategories;

namespace {

// Held outside the component, so that the event can be subscribed to while no controller is awake
// and does not go away with one.
struct ControllerState {
    Vantor::Event<bool> NotificationsChanged;
    Engine::Ref<NotificationController> Instance;
};

ControllerState& State() {
    return Engine::Service<ControllerState>();
}

QDateTime DeviceNow() {
    return QDateTime::fromMSecsSinceEpoch(WallClockTime::Now().MillisecondsFromEpoch());
}

} // namespace

Vantor::Event<bool>& NotificationController::NotificationsChanged() {
    return State().NotificationsChanged;
}

NotificationController* NotificationController::Instance() {
    return State().Instance;
}

void NotificationController::Awake() {
    State().Instance = this;
    CreateNotificationChannel();
    StartRoutine(SubscribeToFirebase());
}

void NotificationController::OnDestroy() {
    // A controller clears just its own entry. If a newer one has woken before this one is
    // destroyed, the newer one stays registered.
    if (State().Instance.Get() == this) State().Instance = {};
}

void NotificationController::OnEnable() {
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    if (!manager) return;
    // The callback captures this, so the subscription is kept in _tokens and given up in
    // OnDisable.
    _tokens = manager->VantorClient().Host().PushMessagingTokenReceived.Subscribe(
        [this](const std::string& token) { OnFirebaseMessagingTokenReceived(token); });
}

void NotificationController::OnDisable() {
    _tokens = {};
}

void NotificationController::CreateNotificationChannel() {
    LocalNotifications().RegisterChannel({.Id = androidChannel,
                                          .Name = "Quillory",
                                          .Description = "Gameplay notifications",
                                          .Importance = Importance::High});
}

Engine::Routine NotificationController::SubscribeToFirebase() {
    co_await VantorUtilities::AwaitPlayer();
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    // Progress is looked at once for each Awake, after the player has arrived; reaching the
    // notifications later does not wake this routine again.
    if (!player || !player->ProgressState->ReachedNotifications()) co_return;
    if (Director* director = Director::Existing()) director->FirebaseInitializer().InitializeMessaging();
}

// The token's arrival is what counts; its text is not used here.
void NotificationController::OnFirebaseMessagingTokenReceived(const std::string&) {
    const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
    if (!manager || !VantorClient::PlayerModel()) return;

    StaticActionExecutor::Instance().ExecuteAction(GameLogic::GameSettingsSetMasterNotificationsOn(true));
    NotificationsChanged().Invoke(true);
}

void NotificationController::OnApplicationPause(bool paused) {
    // Cancelled on a pause as well, so that the new schedule replaces the old one instead of
    // adding the same reminders a second time.
    CancelAllNotifications();
    if (paused) CreateAllNotifications();
}

void NotificationController::CancelAllNotifications() {
    LocalNotifications().CancelAllNotifications();
}

void NotificationController::CreateAllNotifications() {
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player || !PlayerDataManager::GarageMergeBoard() || !player->GameSettings) return;
    if (!player->GameSettings->GetMasterNotificationsOn()) return;

    // Read once for the whole batch, so that reminders with equal waits get equal fire times.
    const QDateTime now = DeviceNow();
    for (const GenericNotification& notification :
         CollectAllPossibleNotifications(NotificationHelpers::GetEnabledCategories(*player))) {
        LocalNotifications().SendNotification(notification.CreateAndroidNotification(now), androidChannel);
    }
}

// Runs each trigger over each board, so two categories and three boards make six calls. The
// results are grouped by category first, then by board. Since a trigger sees one board at a time,
// its limits, such as one reminder for each time window, hold for a board and not for the whole
// batch.
std::vector<GenericNotification> NotificationController::CollectAllPossibleNotifications(
    const std::vector<NotificationCategories>& categories) const {
    std::vector<GenericNotification> notifications;
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return notifications;

    // Triggers measure waits in logic time. Just the difference leaves this method, and
    // CreateAllNotifications adds it to the device's wall clock, so the two clocks need not agree.
    const Vantor::VantTime now = Timer::StrictLogicTime();
    for (const NotificationTriggerDefinition& trigger :
         NotificationTriggerDefinitions::GetWantedNotificationTriggers(categories)) {
        for (const GameLogic::MergeBoardWithEndTime& board : player->GetMergeBoardsWithEndTime(true)) {
            std::vector<GenericNotification> found = trigger.generateNotifications(*board.Board, now, board.EndTime);
            notifications.insert(notifications.end(), found.begin(), found.end());
        }
    }
    return notifications;
}

} // namespace Client
