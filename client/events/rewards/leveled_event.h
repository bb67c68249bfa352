// What a reward bar needs of one timed event: its track of levels, where the player stands on it and what the player
// last saw, and how to claim a level and store what was seen. The bar knows no kind of event; each kind makes its
// record here. The getters read the session's player each time, so the record follows the event as it changes.
#pragma once

#include <cstdint>
#include <functional>

#include "client/events/game_event_helpers.h"
#include "logic/events/event_ids.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/core/nullable.h"

namespace GameLogic {
class BoardEventModel;
class ShopEventModel;
struct EventLevels;
} // namespace GameLogic

namespace Client {

class MenuController;

struct LeveledEvent {
    GameLogic::EventId EventId;
    std::function<void(int32_t level)> claimLevelAction;
    std::function<void()> setSeenAction;
    std::function<void(MenuController& menus)> chestClicked;
    std::function<const GameLogic::EventLevels&()> getLevels;
    std::function<int32_t()> getLevel;
    std::function<int32_t()> getPoints;
    std::function<bool()> getShowPoints;
    std::function<bool(int32_t level)> showProgressBar;
    /// As they were when the record was made.
    int32_t seenPoints = 0;
    int32_t seenLevel = 0;

    /// Claims levels with `TryClaimBoardEventLevelReward`; its chest opens the event's chest info.
    static LeveledEvent ForBoardEvent(const GameLogic::BoardEventModel& state);
    /// Claims levels with `TryClaimShopEventLevelReward`; it never shows points, and its chest does nothing.
    static LeveledEvent ForShopEvent(const GameLogic::ShopEventModel& state);

    int32_t Points() const { return getPoints(); }
    int32_t Level() const { return getLevel(); }
    const GameLogic::EventLevels& Levels() const { return getLevels(); }
    Vantor::Nullable<int32_t> VisibleLevels() const;
    bool ShowProgressBar() const { return showProgressBar(Level()); }
    /// Levels whose rewards wait for the end of the event go into a chest.
    bool VisualizeChest() const;
    bool VisualizePoints() const { return getShowPoints(); }

    /// Always holds a value.
    Vantor::Nullable<int32_t> GetLevelPoints(int32_t level) const;
    const GameLogic::RewardList& GetRewardsAtLevel(int32_t level) const;
    int32_t GetLevelAtPoints(int32_t points) const;
    int32_t GetMaxLevel() const;
    int32_t GetMaxPoints() const;
    GameEventHelpers::ViewedPointsRange GetViewedPointsRange(int32_t points) const;
};

} // namespace Client
