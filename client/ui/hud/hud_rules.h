// What the HUD's badges have to say about a player. None of these keeps any state.
#pragma once

#include <optional>
#include <string>

#include "logic/vocabulary.h"

namespace Client::HudRules {

struct ToDoBadge {
    /// The goals and event tasks that can be completed now. All garage clean-up events together count as one.
    int Goals = 0;
    bool HasUnseenEvent = false;

    /// The dot gives way to the counter.
    bool ShowsDot() const { return Goals == 0 && HasUnseenEvent; }
};
/// `mergeGoals` is what the map's hotspot controller counts, where the scene has one; without it the rule counts.
ToDoBadge ToDoBadgeOf(const GameLogic::PlayerModel& player, std::optional<int> mergeGoals = std::nullopt);
/// The badge without the merge goals: what the timed events add. Like the rule's own count of merge goals, it looks
/// through every board, so it is worth computing only when the player or the time has moved on.
ToDoBadge EventsToDoBadgeOf(const GameLogic::PlayerModel& player);
int CountCompletableMergeGoals(const GameLogic::PlayerModel& player);

/// The stock has changed since the player last looked or, in the garage, there is a box that was never bought.
bool ShopHasNews(const GameLogic::PlayerModel& player);
bool HasUnseenOffers(const GameLogic::PlayerModel& player);
bool HasDailyTasks(const GameLogic::PlayerModel& player);

struct StoryEventTexts {
    /// Empty once the time has run out.
    std::string TimeLeft;
    std::string Level;
};
/// Nothing unless a story event is running or its rewards are waiting.
std::optional<StoryEventTexts> StoryEventTextsOf(const GameLogic::PlayerModel& player);

} // namespace Client::HudRules
