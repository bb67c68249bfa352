// Opening the popups of seasonal events, and what each opening carries. Each event has its own instance of each
// popup, tagged by the popup's tag and the event's id, and made from the template that the event's row names in the
// art library. States name their event by id, and the popups find its state afresh.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "logic/events/event_ids.h"
#include "logic/player/rewards/player_reward.h"
#include "logic/vocabulary.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {
class BoardEventModel;
class ShopEventModel;
struct BoardEventInfo;
} // namespace GameLogic

namespace Client {

class MenuController;

struct SeasonalEventTeaseMenuState {
    GameLogic::EventId EventId;
    /// Null for an event whose track loops.
    Vantor::Shared<const GameLogic::PlayerReward> HighlightedReward;
};

struct SeasonalEventIntroMenuState {
    GameLogic::EventId EventId;
    /// When the preview ends and the event begins.
    Vantor::Nullable<Vantor::VantTime> PreviewEndAt;
};

struct EventStartMenuState {
    GameLogic::EventId EventId;
    std::string LocalizedTitle;
    Vantor::Nullable<Vantor::VantTime> EventEndAt;
    Vantor::Shared<const GameLogic::PlayerReward> HighlightedReward;
    /// Shared by the copies of one opening, so that it runs once however often the popup is filled.
    std::shared_ptr<std::function<void()>> DismissCallback;
};

struct SeasonalEventInfoMenuState {
    GameLogic::EventId EventId;
};

struct SeasonalEventRewardInfoMenuState {
    GameLogic::EventId EventId;
};

struct SeasonalEventRewardClaimMenuState {
    GameLogic::EventId EventId;
    /// Earned and not yet paid, as they were when the popup opened.
    GameLogic::RewardList Rewards;
    bool PlayerReachedLastLevel = false;
};

struct SeasonalEventExtendMenuState {
    GameLogic::EventId EventId;
    Vantor::Nullable<Vantor::VantTime> ActivationEndAt;
    Vantor::Nullable<Vantor::VantTime> ReviewEndAt;
    Vantor::VantDuration ExtensionDuration;
    bool AutomaticShow = false;
    /// Run after the review has been noted.
    std::function<void()> OpenersDismissCallback;
};

struct SeasonalBoardEventEndMenuState {
    GameLogic::EventId EventId;
    /// Whether the event could be resolved when the popup opened; its button then leads to the rewards.
    bool LeadsToRewards = false;
};

struct SeasonalShopEventEndMenuState {
    GameLogic::EventId EventId;
    /// The coins that the leftover currency turns into, as they were when the popup opened.
    Vantor::Shared<const GameLogic::PlayerReward> EndReward;
    bool CanCollect = false;
};

struct SeasonalEventChestInfoMenuState {
    GameLogic::EventId EventId;
    GameLogic::RewardList Rewards;
};

/// The first reward of the last level of a linear track; null for a looping one.
Vantor::Shared<const GameLogic::PlayerReward> HighlightedRewardOf(const GameLogic::BoardEventInfo& info);

// These hide the current popup first.
void ShowEventTeasePopup(MenuController& menus, const GameLogic::BoardEventModel& state);
void ShowEventIntroPopup(MenuController& menus, const GameLogic::BoardEventInfo& info,
                         Vantor::Nullable<Vantor::VantTime> previewEndAt);
void ShowEventStartPopup(MenuController& menus, const GameLogic::BoardEventModel& state,
                         Vantor::Nullable<Vantor::VantTime> activationEnd);
void ShowBoardEventInfoPopup(MenuController& menus, GameLogic::EventId eventId);
void ShowEventRewardInfoPopup(MenuController& menus, const GameLogic::BoardEventModel& state);
void ShowExtendGameEventPopup(MenuController& menus, const GameLogic::BoardEventModel& state,
                              Vantor::Nullable<Vantor::VantTime> reviewEndAt, bool automaticShow,
                              std::function<void()> dismissCallback);
void ShowBoardEventChestInfoPopup(MenuController& menus, GameLogic::EventId eventId);

// These open over the current popup.
void ShowBoardEventRewardClaimPopup(MenuController& menus, const GameLogic::BoardEventModel& state);
void ShowBoardEventEndPopup(MenuController& menus, const GameLogic::BoardEventModel& state);
void ShowShopEventEndPopup(MenuController& menus, const GameLogic::ShopEventModel& state);

} // namespace Client
