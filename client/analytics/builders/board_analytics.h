// Builds the client's analytics events about play on the boards and moves between them.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "logic/board/merge_board_id.h"

namespace Client {

namespace MergeAnalyticsExtensions {

void ItemMerged(IAnalyticsCollector& analytics, GameLogic::ItemType itemType);
void BubbleExpired(IAnalyticsCollector& analytics, const GameLogic::ItemDefinition& item, Vantor::VantTime time,
                   int32_t costInDiamonds);
void BubblePurchased(IAnalyticsCollector& analytics, const GameLogic::ItemDefinition& item, Vantor::VantTime time,
                     int32_t costInDiamonds);
void EventProgressGained(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player, int32_t gain);

} // namespace MergeAnalyticsExtensions

namespace NavigationAnalyticsExtensions {

/// Either id may be null.
void TransitionToBoard(IAnalyticsCollector& analytics, GameLogic::MergeBoardId from, GameLogic::MergeBoardId to);
void TransitionToVellmoor(IAnalyticsCollector& analytics, GameLogic::MergeBoardId from);

} // namespace NavigationAnalyticsExtensions
} // namespace Client
