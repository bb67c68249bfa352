/*
 * Finds the reminders that one board gives rise to. Categories are mapped to trigger functions,
 * and the controller calls these with a board, the logic time and the board's end. The chest
 * trigger reports each chest that is still opening, while the activation trigger first gathers the
 * producers' next fills and then thins them out by time window.
 */
#include "client/account/notifications/notification_triggers.h"

#include "client/account/notifications/notification_helpers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/board_grid.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace Client::NotificationTriggerDefinitions {

using namespace GameLogic;
using Vantor::Nullable;
using Vantor::VantTime;

namespace {

std::vector<Shared<MergeItem>> ItemsWhere(const MergeBoard& board, MergeBoardFinder::CellPredicate predicate) {
    return MergeBoardFinder::FindAllMergeItems(board.GetBoardItems(), predicate);
}

} // namespace

std::vector<GenericNotification> ChestNotifications(const MergeBoard& board, VantTime now, Nullable<VantTime>) {
    std::vector<GenericNotification> notifications;
    // The predicate is handed empty cells too, hence its null check before the chest is asked.
    for (const Shared<MergeItem>& chest :
         ItemsWhere(board, [](Ptr<const MergeItem> item) { return item && item->Chest().IsChest(); })) {
        if (!chest->Chest().IsOpening(now)) continue;
        const VantTime openAt = chest->Chest().GetChestEstimatedOpeningTime();
        // Keeps the wait above zero; a chest due at this very moment gets no reminder.
        if (openAt <= now) continue;
        notifications.push_back({LocMan::Get("Notification_Chest_Title"),
                                 LocMan::GetChestItemNotification(chest->ItemType()), (openAt - now).Milliseconds});
    }
    return notifications;
}

std::vector<GenericNotification> ActivationNotifications(const MergeBoard& board, VantTime now,
                                                         Nullable<VantTime> endTime) {
    std::vector<ProducerFill> fills;
    for (const Shared<MergeItem>& item :
         ItemsWhere(board, [](Ptr<const MergeItem> cell) { return cell && cell->Activation().SupportsActivation(); })) {
        fills.push_back({item->ItemType(), item->Activation().GetNextEstimatedActivationStorageFillStep()});
    }
    return ActivationNotificationsFor(fills, now, endTime);
}

std::vector<GenericNotification> ActivationNotificationsFor(const std::vector<ProducerFill>& fills, VantTime now,
                                                            Nullable<VantTime> endTime) {
    constexpr TimeRange Windows[] = {NotificationHelpers::ShortTimeRange, NotificationHelpers::MediumTimeRange,
                                     NotificationHelpers::LongTimeRange};
    // The flags start afresh with each call, and a call covers one board.
    bool used[std::size(Windows)] = {};

    std::vector<GenericNotification> notifications;
    for (const ProducerFill& producer : fills) {
        const Nullable<VantTime>& fill = producer.FillsAt;
        // Passes over producers with no next fill and those whose fill is already due.
        if (!fill.HasValue() || *fill <= now) continue;
        // The end itself is excluded: a fill at exactly the board's end gives no reminder.
        if (endTime.HasValue() && *fill >= *endTime) continue;

        const int64_t wait = (*fill - now).Milliseconds;
        // Take waits of 40 minutes, 1 hour, 3 hours and 7 hours. The first, 2,400,000 ms, takes
        // the short window. The second, 3,600,000, fits just that window, finds it used and is
        // dropped. The third, 10,800,000, lies between the short and medium windows and is dropped
        // as well. The fourth, 25,200,000, takes the medium window.
        for (std::size_t window = 0; window < std::size(Windows); ++window) {
            if (used[window] || !Windows[window].Contains(wait)) continue;
            used[window] = true;
            notifications.push_back({LocMan::Get("Notification_Activation_Title"),
                                     LocMan::GetActivationItemNotification(producer.Item), wait});
            break;
        }
    }
    return notifications;
}

// A category given twice would yield its trigger twice, and with it double reminders.
std::vector<NotificationTriggerDefinition> GetWantedNotificationTriggers(
    const std::vector<NotificationCategories>& categories) {
    std::vector<NotificationTriggerDefinition> triggers;
    for (const NotificationCategories category : categories) {
        switch (category) {
            case NotificationCategories::ChestReadyForOpening: triggers.push_back({&ChestNotifications}); break;
            case NotificationCategories::ActivationItemReady: triggers.push_back({&ActivationNotifications}); break;
            default: break;
        }
    }
    return triggers;
}

} // namespace Client::NotificationTriggerDefinitions
