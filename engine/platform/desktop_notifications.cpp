/*
 * Holds notifications in a pending list, and moves those that are due to the shown list when
 * ShowDue is called with the current time.
 */
#include "engine/platform/desktop_notifications.h"

#include <QDebug>

#include "engine/app/service.h"

namespace Engine::Notifications {

ILocalNotifications& LocalNotifications() {
    return Service<DesktopNotifications>();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.Id] = channel;
}

int DesktopNotifications::SendNotification(const DeviceNotification& notification, const std::string& channelId) {
    // A refused notification, or one for an unregistered channel, returns -1 and uses up no id;
    // accepted ones count from 1.
    if (_refuse || !_channels.contains(channelId)) return -1;

    _pending.push_back({++_lastId, channelId, notification});
    return _lastId;
}

void DesktopNotifications::CancelAllNotifications() {
    _pending.clear();
}

void DesktopNotifications::ShowDue(const QDateTime& now) {
    std::erase_if(_pending, [&](const ScheduledNotification& scheduled) {
        // One whose time equals now is already due.
        if (scheduled.Notification.FireTime > now) return false;
        qInfo().noquote() << "Notification:" << QString::fromStdString(scheduled.Notification.Title)
                          << QString::fromStdString(scheduled.Notification.Text);
        _shown.push_back(scheduled);
        return true;
    });
}

} // namespace Engine::Notifications
