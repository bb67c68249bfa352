// The type codes of the game's entries in a player's event log. Stored logs know entries by these numbers.
#pragma once

#include <cstdint>

namespace GameLogic::PlayerEvents {

constexpr int32_t CurrencyUsed = 1;
constexpr int32_t ItemSold = 2;
constexpr int32_t GemsGained = 3;
constexpr int32_t SupportReducedCurrency = 4;
constexpr int32_t GainedItem = 5;
constexpr int32_t GainedIAP = 6;
constexpr int32_t CompletedDailyTask = 7;
constexpr int32_t DailyTaskFinalRewardCollected = 8;
constexpr int32_t GameEventExtended = 9;
constexpr int32_t SupportRemovedItem = 10;
constexpr int32_t ItemMovedFromPocketToBoard = 11;
constexpr int32_t PocketChanged = 12;
constexpr int32_t GainedEnergy = 13;
constexpr int32_t GarageCleanupStarted = 14;
constexpr int32_t CoinsGained = 15;
constexpr int32_t CoinsUsed = 16;
constexpr int32_t GemsUsed = 17;
constexpr int32_t EventCurrencyUsed = 18;

} // namespace GameLogic::PlayerEvents
