// One reminder that the game asks the device to show, so long after it was scheduled.
#pragma once

#include <QDateTime>
#include <string>

#include "engine/platform/local_notifications.h"

namespace Client {

struct GenericNotification {
    std::string title;
    std::string text;
    int64_t aheadInMilliseconds = 0;

    bool operator==(const GenericNotification&) const = default;

    /// For the device, which fires it at its own clock's `now` plus the wait.
    Engine::Notifications::DeviceNotification CreateAndroidNotification(const QDateTime& now) const;
    std::string PrettyPrint() const;
};

} // namespace Client
