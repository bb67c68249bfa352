/*
 * Turns merges, bubbles, event progress and moves between boards into records and registers each
 * at once with the given collector. User properties are left alone.
 */
#include "client/analytics/builders/board_analytics.h"

#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;
using Record = CommonAnalyticsEventData;

namespace {

// The time is the caller's, and the record's constructor measures the account age up to it, not up
// to the moment of the call. A bubble at day 10 of the account is thus reported with an age of 10
// days even if the report comes later.
Record BubbleRecord(AnalyticsEventType type, std::string name, const ItemDefinition& item, VantTime time,
                    int32_t cost) {
    Record record(type, std::move(name), time);
    record.ItemInBubble = item.ConfigKey;
    record.BubbleCostInDiamonds = cost;
    return record;
}

AnalyticsValue ValueOf(MergeBoardId boardId) {
    // A null board becomes the absent value std::monostate, so a sink can tell it from a board
    // whose id is text.
    return boardId == nullptr ? AnalyticsValue() : boardId.ToString();
}

} // namespace

namespace MergeAnalyticsExtensions {

void ItemMerged(IAnalyticsCollector& analytics, ItemType itemType) {
    Record record(AnalyticsEventType::ItemMerge);
    record.ItemName = ToString(itemType);
    analytics.RegisterEvent(record);
}

void BubbleExpired(IAnalyticsCollector& analytics, const ItemDefinition& item, VantTime time, int32_t costInDiamonds) {
    analytics.RegisterEvent(
        BubbleRecord(AnalyticsEventType::BubbleExpired, "BubbleExpired", item, time, costInDiamonds));
}

void BubblePurchased(IAnalyticsCollector& analytics, const ItemDefinition& item, VantTime time,
                     int32_t costInDiamonds) {
    analytics.RegisterEvent(
        BubbleRecord(AnalyticsEventType::BubblePurchased, "BubblePurchase", item, time, costInDiamonds));
}

void EventProgressGained(IAnalyticsCollector& analytics, const PlayerModel& player, int32_t gain) {
    // Progress, start count and name are all read for the current story event's board at the time
    // of the call. The gain is not added to event_progress_saldo, so the model decides whether the
    // saldo includes it.
    const ProgressState& progress = *player.ProgressState;
    const MergeBoardId board = progress.GetCurrentStoryEventBoardId();
    Record record(AnalyticsEventType::EventProgressCollected);
    record.Parameters = {
        {"event_name", ValueOf(board)},
        {"event_progress_gained", gain},
        {"event_progress_saldo", progress.GetEventProgress(board)},
        {"event_start_count", progress.GetEventStartedTimes(board)},
    };
    analytics.RegisterEvent(record);
}

} // namespace MergeAnalyticsExtensions

namespace NavigationAnalyticsExtensions {

void TransitionToBoard(IAnalyticsCollector& analytics, MergeBoardId from, MergeBoardId to) {
    Record record(AnalyticsEventType::MergeBoardTransition, "merge_board_transition");
    record.Parameters = {{"merge_board_id_from", ValueOf(from)}, {"merge_board_id_to", ValueOf(to)}};
    analytics.RegisterEvent(record);
}

void TransitionToVellmoor(IAnalyticsCollector& analytics, MergeBoardId from) {
    TransitionToBoard(analytics, from, MergeBoardId::None);
}

} // namespace NavigationAnalyticsExtensions
} // namespace Client
