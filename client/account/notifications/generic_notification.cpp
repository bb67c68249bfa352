/*
 * Turns a reminder into the form that the device schedules, its wait added to a given time, and
 * into a line of readable text.
 */
#include "client/account/notifications/generic_notification.h"

#include "sdk/core/text/format.h"

namespace Client {

namespace {

constexpr const char* SmallIcon = "qy_icon_small";
constexpr const char* LargeIcon = "qy_icon_large";

} // namespace

Engine::Notifications::DeviceNotification GenericNotification::CreateAndroidNotification(const QDateTime& now) const {
    return {.Title = title,
            .Text = text,
            .FireTime = now.addMSecs(aheadInMilliseconds),
            .SmallIcon = SmallIcon,
            .LargeIcon = LargeIcon};
}

// The division drops the fraction: 1,999 milliseconds print as 1 second and 999 as 0.
std::string GenericNotification::PrettyPrint() const {
    return Vantor::Format("{0} {1} in {2} seconds", title, text, aheadInMilliseconds / 1000);
}

} // namespace Client
