// The desktop's local notifications. It keeps what is scheduled until its time, then logs it as shown; a test reads the
// pending ones. It can be told to refuse what is sent.
#pragma once

#include <map>

#include "engine/platform/local_notifications.h"

namespace Engine::Notifications {

struct ScheduledNotification {
    int Id = 0;
    std::string ChannelId;
    DeviceNotification Notification;
};

class DesktopNotifications final : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const DeviceNotification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;

    /// Refuses everything that is sent from now on.
    void SetRefuse(bool refuse) { _refuse = refuse; }
    /// Shows, and forgets, those whose time has come by the device's clock.
    void ShowDue(const QDateTime& now);

    const std::map<std::string, NotificationChannel, std::less<>>& Channels() const { return _channels; }
    /// In the order in which they were sent.
    const std::vector<ScheduledNotification>& Pending() const { return _pending; }
    const std::vector<ScheduledNotification>& Shown() const { return _shown; }

private:
    std::map<std::string, NotificationChannel, std::less<>> _channels;
    std::vector<ScheduledNotification> _pending;
    std::vector<ScheduledNotification> _shown;
    int _lastId = 0;
    bool _refuse = false;
};

} // namespace Engine::Notifications
