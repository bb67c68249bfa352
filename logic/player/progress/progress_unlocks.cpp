// The questions to the progress state that the config answers: level data, and which features are open.
#include <algorithm>
#include <limits>

#include "logic/board/timed_merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/player_requirement.h"

namespace GameLogic {

using PlayerExtensions::FeatureEnabled;

const PlayerLevelData* ProgressState::CurrentLevelData(const PlayerModel& player) const {
    return LevelData(player, _playerLevel);
}

const PlayerLevelData* ProgressState::NextLevelData(const PlayerModel& player) const {
    return LevelData(player, _playerLevel + 1);
}

// Takes the config from the player, so it needs no state of its own and both lookups above share
// it. The result is null when the config has no row for the level.
const PlayerLevelData* ProgressState::LevelData(const PlayerModel& player, int32_t level) {
    return player.Config().PlayerLevels.TryGetValue(level);
}

// Compares the level numbers themselves, not how many there are: levels 1, 2 and 5 give 5, not 3.
int32_t ProgressState::MaxLevel(const PlayerModel& player) {
    const auto& levels = player.Config().PlayerLevels;
    // The empty case is split off first because std::ranges::max must not be given an empty range.
    // With no levels configured the result is the largest int32_t, so a comparison with it sets no
    // practical limit.
    return levels.Count() == 0 ? std::numeric_limits<int32_t>::max() : std::ranges::max(levels.Keys());
}

// Selling has no feature switch of its own; it opens together with the shop, as bubbles do below.
bool ProgressState::GetCanSellItems(const PlayerModel& player) {
    return IsShopAvailable(player);
}

bool ProgressState::GetBubblesCanAppear(const PlayerModel& player) {
    return IsShopAvailable(player);
}

bool ProgressState::IsShopAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::Shop);
}

bool ProgressState::IsShopOffersAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::ShopOffers);
}

bool ProgressState::IsInventoryAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::Inventory);
}

bool ProgressState::IsTodoAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::TaskList);
}

bool ProgressState::IsDailyTasksAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::DailyTasksMenu);
}

bool ProgressState::IsCodexAvailable(const PlayerModel& player) {
    return FeatureEnabled(player, GameFeatureId::Codex);
}

// One timed board whose requirements the player passes is enough, and the search stops there. A
// config without timed boards gives false.
bool ProgressState::UnfoldEventCalendarView(const PlayerModel& player) {
    return std::ranges::any_of(player.Config().TimedMergeBoards.Values(),
                               [&](const TimedMergeBoard& board) { return PassesRequirements(board, player); });
}

} // namespace GameLogic
