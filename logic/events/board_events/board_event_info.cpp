/*
 * Registers the board event config for serialization and checks that one event's settings agree
 * with each other. Validate has the levels and the tasks check themselves, and adds the checks
 * that need the whole event: its task list, the schedule of a hinted shop event, and the setup for
 * rewards paid at the end. A failed check throws, and BoardEventModel counts on the task list
 * being consistent when it unlocks tasks. TryGetTask and operator[] search the event's own list,
 * not the whole config.
 */
#include "logic/events/board_events/board_event_info.h"

#include <algorithm>

#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/text/format.h"
#include "sdk/features/activables/activable_attributes.h"

namespace GameLogic {

// The number, not the position in the list, identifies a member in serialized data, so a number
// must stay with its member. KindId is also what PlayerBoardEventsModel names in its set
// attribute, which ties the config to the player's state.
VANT_CLASS(BoardEventInfo, "Code.GameLogic.GameEvents",
    Attribute(VantActivableCategoryMetadata{"Event", "Events", "Event", "Scheduled and targeted in-game events"}),
    Attribute(VantActivableKindMetadata{Self::KindId, "Board Events",
                                        "Game events include merge board as a playable element.", "Event"}),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId)),
    Member(1, EventId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, ActivableParams),
    Member(5, EventCurrencyInfo),
    Member(6, BoardInfo),
    Member(7, EventInitTask),
    Member(8, EventTasks),
    Member(9, Levels),
    Member(12, PortalItem),
    Member(15, NameLocalizationId),
    Member(16, DescLocalizationId),
    Member(17, BoardShopPlacementId),
    Member(18, ExtendableEventParams),
    Member(19, ExtensionInAppProduct),
    Member(20, ExtensionPurchaseSafetyMargin),
    Member(21, InfoPopupId),
    Member(22, TaskProgressionId),
    Member(23, TaskGoalItemId),
    Member(24, HintedShopEvent),
    Member(25, StartEventDialogue),
    Member(26, StartPopupId),
    Member(27, TeasePopupId),
    Member(28, IntroPopupId),
    Member(29, ExtendPopupId),
    Member(30, EndPopupId),
    Member(31, HudButtonId),
    Member(32, RewardInfoPopupId),
    Member(33, RewardClaimPopupId),
    Member(34, RewardChestPopupId),
    Member(35, VisualiseEventPoints),
    Member(36, TaskItemCheckmarkId));

namespace {

// EventTaskInfo::Validate only asks whether an unlocked task exists somewhere in the config; this
// asks whether it is in the same event. Without it, BoardEventModel::CompleteTask would throw from
// operator[] after the rewards had already been granted.
void CheckUnlocksStayInEvent(const BoardEventInfo& event) {
    for (const auto& task : event.EventTasks.OrEmpty()) {
        for (const EventTaskId unlocked : task->UnlockTasks.OrEmpty()) {
            if (event.TryGetTask(unlocked)) continue;
            throw Exception(
                Format("[EventId={0}] is missing a entry for {1} in the EventTasks.", event.EventId, unlocked));
        }
    }
}

void CheckTasksAreDistinct(const BoardEventInfo& event) {
    const auto& tasks = event.EventTasks.OrEmpty();
    OrderedSet<EventTaskId> repeated;
    for (const auto& task : tasks) {
        // An entry that is listed three times is met three times here, but the set names it once
        // in the message.
        if (std::ranges::count(tasks, task) > 1) repeated.Add(task->EventTaskId);
    }
    if (repeated.Count() == 0) return;
    throw Exception(Format("[EventId={0}]contains duplicate entries in EventTasks [entries={1}]", event.EventId,
                           Join(",", repeated)));
}

Nullable<VantTimeRange> FirstEnabledRange(const IVantActivableInfo& info) {
    const auto& schedule = info.ActivableParams->Schedule;
    if (!schedule) return nullptr;

    // Asking from the epoch instead of the current time makes the result depend on the config
    // alone. For a recurring schedule this is the first occasion only.
    const auto occasion = schedule->TryGetCurrentOrNextEnabledOccasion({VantTime::Epoch, VantDuration::Zero});
    if (!occasion) return nullptr;
    return occasion->EnabledRange;
}

/// One purchase extends both events, which works only if they run out together.
void CheckScheduleFitsShop(const BoardEventInfo& event, const ShopEventInfo& shop) {
    const Nullable<VantTimeRange> eventRange = FirstEnabledRange(event);
    const Nullable<VantTimeRange> shopRange = FirstEnabledRange(shop);
    const bool isExtendable = event.ExtendableEventParams->MaxExtensionsPerActivation > 0;
    // Both ranges must exist, even for an event without extensions. With a maximum of 0 extensions
    // the ranges may differ; with 1 or more they must be equal.
    if (eventRange && shopRange && (eventRange == shopRange || !isExtendable)) return;

    throw Exception(
        Format("Schedule mismatch between hinted shop event, will cause issues with extensions [shopEvent={0}] ",
               shop.EventId));
}

void CheckRewardingAtEnd(const BoardEventInfo& event, const EventLevels& levels) {
    if (levels.IsLooping()) {
        throw Exception(Format("Unsupported setup for event levels with [Progression={0}] and [Rewarding={1}]",
                               levels.Progression, levels.Rewarding));
    }
    // Both popups are needed, so one missing id is enough to throw.
    if (!event.EndPopupId || !event.RewardClaimPopupId) {
        throw Exception(
            Format("Event has [Rewarding={0}] which requires entries for [EndPopupId] and/or [RewardClaimPopupId]",
                   levels.Rewarding));
    }
}

} // namespace

Ptr<const EventTaskInfo> BoardEventInfo::TryGetTask(EventTaskId taskId) const {
    for (const auto& task : EventTasks.OrEmpty()) {
        if (task->EventTaskId == taskId) return &*task;
    }
    return nullptr;
}

// For callers that hold an id which must belong to the event, such as an entry of UnlockTasks. Use
// TryGetTask where a missing task is a normal case.
const EventTaskInfo& BoardEventInfo::operator[](EventTaskId taskId) const {
    const Ptr<const EventTaskInfo> task = TryGetTask(taskId);
    if (!task) throw InvalidOperationException(Format("Event {0} has no task {1}", EventId, taskId));
    return *task;
}

void BoardEventInfo::Validate(const SharedGameConfig& config) const {
    Levels->Validate(config);
    // Refused before the schedules are compared, so below this point at most one of the last two
    // checks runs.
    if (Levels->PaysAtEventEnd() && HintedShopEvent) {
        throw Exception(Format(
            "Unable to support [rewardingType={0}] with [shopEvent={1}], requires refactoring in order to support both",
            Levels->Rewarding, TypeOf<ShopEventInfo>().QualifiedName));
    }

    for (const auto& task : EventTasks.OrEmpty()) task->Validate(config);
    CheckUnlocksStayInEvent(*this);
    CheckTasksAreDistinct(*this);

    if (HintedShopEvent) CheckScheduleFitsShop(*this, *HintedShopEvent);
    if (Levels->PaysAtEventEnd()) CheckRewardingAtEnd(*this, *Levels);
}

} // namespace GameLogic
