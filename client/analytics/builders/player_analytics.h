// Builds the client's analytics events and user properties about the player: wallet, account, rewards, progress.
#pragma once

#include "client/analytics/analytics_collector.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/story/story_ids.h"
#include "logic/player/wallet/wallet_events.h"
#include "sdk/model/player/authentication.h"

namespace Client {

namespace GenericAnalyticsExtensions {

void ItemDiscovered(IAnalyticsCollector& analytics, GameLogic::ItemType itemType);
void CurrencyReceived(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player,
                      const GameLogic::CurrencyGain& gain);
void CurrencySpent(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player,
                   const GameLogic::CurrencyLoss& loss);
void UpdateCurrenciesProperties(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player);
void HaveNotEnoughCurrency(IAnalyticsCollector& analytics, std::string description);
void ErrorOccurred(IAnalyticsCollector& analytics, std::string title, std::string description);
void UpdateSessionProperties(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player);
/// `justAttached` is a method that the player model may not list yet.
void UpdateAuthProperties(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player,
                          const Vantor::AuthenticationKey* justAttached = nullptr);
void AuthMethodAttached(IAnalyticsCollector& analytics, Vantor::AuthenticationPlatform platform,
                        std::string_view status);
void AcceptedToS(IAnalyticsCollector& analytics);
/// Currencies and products are left out. Throws `ArgumentException` for a kind that it does not know.
void PlayerReward(IAnalyticsCollector& analytics, const GameLogic::PlayerReward& reward,
                  GameLogic::CurrencySource source);
/// Call it before the model changes.
void DecorationSlotChanged(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player, int32_t slotIndex,
                           GameLogic::DecorationId previous, GameLogic::DecorationId next);
void PlayerLeveledUp(IAnalyticsCollector& analytics, const GameLogic::PlayerModel& player);
void SlideChanged(IAnalyticsCollector& analytics, GameLogic::SlideShowId slideShowId, int32_t activeSlide,
                  bool skipped);

} // namespace GenericAnalyticsExtensions

namespace DailyTasksAnalyticsExtensions {

void DailyTaskOpened(IAnalyticsCollector& analytics);
void DailyTaskCompleted(IAnalyticsCollector& analytics, int32_t taskIndex, std::string requiredItem,
                        int32_t requiredItemCount, int32_t rewardItemCount, std::string rewardItem);
/// Eight hours behind UTC although it ends in "Z": the reports that read it expect that.
std::string TimeStampUtc();

} // namespace DailyTasksAnalyticsExtensions
} // namespace Client
