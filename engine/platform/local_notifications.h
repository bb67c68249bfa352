// The phone's local notifications: reminders that the game schedules while it goes into the background, and that the
// device shows at their time even when the game does not run. They are sent on a channel that the game registers
// once.
#pragma once

#include <QDateTime>
#include <string>
#include <vector>

namespace Engine::Notifications {

/// As the device ranks them.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Importance Importance = Importance::Default;
};

struct DeviceNotification {
    std::string Title;
    std::string Text;
    /// On the device's local clock.
    QDateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id, or -1 when the device refused it, as for a channel that was never registered.
    virtual int SendNotification(const DeviceNotification& notification, const std::string& channelId) = 0;
    /// Every notification of this app that has not been shown yet.
    virtual void CancelAllNotifications() = 0;
};

/// The platform's, one for the application.
ILocalNotifications& LocalNotifications();

} // namespace Engine::Notifications
