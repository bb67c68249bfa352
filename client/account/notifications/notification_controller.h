// Schedules the game's reminders on the device whenever the game goes into the background, from what the boards hold
// at that moment, and takes them all back when it returns. A push-messaging token switches the reminders on.
#pragma once

#include <vector>

#include "client/account/notifications/generic_notification.h"
#include "engine/scene/component.h"
#include "logic/player/game_settings.h"
#include "sdk/core/events/event.h"

namespace Client {

class NotificationController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* androidChannel = "default_gameplay";
    /// Raised with true when a push token has switched the reminders on.
    static Vantor::Event<bool>& NotificationsChanged();

    /// Null unless one is awake.
    static NotificationController* Instance();

    void CancelAllNotifications();
    /// Nothing without the main board, the settings or the player, or while the master switch is off.
    void CreateAllNotifications();
    std::vector<GenericNotification> CollectAllPossibleNotifications(
        const std::vector<GameLogic::NotificationCategories>& categories) const;

    void OnFirebaseMessagingTokenReceived(const std::string& token);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static void CreateNotificationChannel();
    Engine::Routine SubscribeToFirebase();

    Vantor::Subscription _tokens;
};

} // namespace Client
