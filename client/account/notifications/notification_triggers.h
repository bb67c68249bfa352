// What each category of reminder finds on a board: the chests that finish opening, and the producers that fill up
// again. A producer's reminder is sent only when its wait falls into a time window that no earlier producer of the
// board has taken.
#pragma once

#include <functional>
#include <vector>

#include "client/account/notifications/generic_notification.h"
#include "logic/board/item_type.h"
#include "logic/player/game_settings.h"

namespace Client {

struct NotificationTriggerDefinition {
    /// Of one board, at the logic time; the end time is the board's, if it has one.
    std::function<std::vector<GenericNotification>(const GameLogic::MergeBoard& board, Vantor::VantTime now,
                                                   Vantor::Nullable<Vantor::VantTime> endTime)>
        generateNotifications;
};

namespace NotificationTriggerDefinitions {

/// A chest's reminder ignores the windows and the board's end.
std::vector<GenericNotification> ChestNotifications(const GameLogic::MergeBoard& board, Vantor::VantTime now,
                                                    Vantor::Nullable<Vantor::VantTime> endTime);
/// At most one reminder for each window, for the first producers in the board's order whose waits fall into it.
std::vector<GenericNotification> ActivationNotifications(const GameLogic::MergeBoard& board, Vantor::VantTime now,
                                                         Vantor::Nullable<Vantor::VantTime> endTime);

/// A producer's next fill, in the board's order.
struct ProducerFill {
    GameLogic::ItemType Item{};
    Vantor::Nullable<Vantor::VantTime> FillsAt;
};
/// The activation trigger's rule over the fills of one board's producers.
std::vector<GenericNotification> ActivationNotificationsFor(const std::vector<ProducerFill>& fills,
                                                            Vantor::VantTime now,
                                                            Vantor::Nullable<Vantor::VantTime> endTime);

/// In the order of the categories; a category without a trigger is skipped.
std::vector<NotificationTriggerDefinition> GetWantedNotificationTriggers(
    const std::vector<GameLogic::NotificationCategories>& categories);

} // namespace NotificationTriggerDefinitions
} // namespace Client
