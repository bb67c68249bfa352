/*
 * Turns an event's state or config into the data that one popup needs, and opens that popup. Every
 * Show function ends in OpenEventPopup, which looks up the popup's template and picture in an art
 * library, finds the menu instance for that event and pushes it with the prepared state. What the
 * functions put into the state, such as rewards and end times, is read at the moment of opening.
 * SeasonalPopupLinks makes a number of these functions reachable by event id through the shared
 * EventPopupLinks object, from Awake until OnDestroy.
 */
#include "client/events/seasonal/seasonal_openers.h"
#include "client/events/seasonal/seasonal_popup_links.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/events/event_popup_links.h"
#include "client/events/event_popups.h"
#include "client/events/hud/event_art_library.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/templates.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/story/story_element_info.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Vantor::CLog;
using Vantor::Nullable;
using Vantor::VantTime;
using enum EventTemplateType;

namespace {

/// Finds or makes the event's own instance of the popup, shows the row's picture on it (and the picture of the event's
/// HUD button, when given), and opens it.
template <class TState>
void OpenEventPopup(MenuController& menus, std::string_view tag, EventId eventId, const EventPrefabLibrary& library,
                    EventTemplateType type, const ConfigPrefabId& prefabId, TState state, CurrentPopup current,
                    const Sprite& buttonArt = {}) {
    const EventPrefab* prefab = library.GetPrefab(type, prefabId);
    // An id without a row in the library opens nothing, and since the function returns void, the
    // caller gets no sign of it.
    if (!prefab) return;
    IMenuSection* section =
        menus.FindMenuWithTag(std::string(tag) + eventId.ToString(), Engine::FindTemplate(prefab->Template));
    if (!section) return;

    // The pictures are set before the menu is shown, so that it does not appear first without them
    // or with older ones. A section without a root item is still opened, just without pictures.
    if (QQuickItem* root = section->GetGameObject()) {
        root->setProperty("art", prefab->Icon);
        // An empty sprite leaves the property as it is instead of overwriting it, so popups that
        // have no use for a button picture can omit the argument.
        if (!buttonArt.isEmpty()) root->setProperty("buttonArt", buttonArt);
    }
    menus.PushAndShow(*section, current, std::move(state));
}

/// Starts the event's opening dialogue at once, if the config has it.
std::function<void()> DialogueStarter(StoryDefinitionId dialogue) {
    // The closure holds only the dialogue's id, because it runs long after the opener has
    // returned. Player and config are looked up when it is called, and nothing plays if the
    // player, the story element or the dialogue runner is absent at that time.
    return [dialogue] {
        CLog::Log("Kicking off [dialogue={0}]", dialogue.ToString());
        const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
        const StoryElementInfo* story = player ? player->Config().StoryElements.TryGetValue(dialogue) : nullptr;
        if (story && DialogueRunner::Instance()) DialogueRunner::Instance()->StartPlaybackOf(*story, 0);
    };
}

// Null for an event that has no latest activation.
Nullable<VantTime> ActivationEndOf(const BoardEventModel& state) {
    return state.LatestActivation ? state.LatestActivation->EndAt : Nullable<VantTime>();
}

} // namespace

// Gives null as soon as one link of the chain is absent: unresolved levels, a looping track, an
// empty level list, an unresolved last level or one without rewards. The order of the checks
// matters, since each one makes the dereference after it valid. For a linear track of 10 levels
// the result is the first reward of level 10, whatever level the player has reached.
Vantor::Shared<const PlayerReward> HighlightedRewardOf(const BoardEventInfo& info) {
    if (!info.Levels.IsResolved() || info.Levels->IsLooping()) return nullptr;
    const auto& levels = info.Levels->LevelsInfos.OrEmpty();
    if (levels.empty() || !levels.back().IsResolved()) return nullptr;
    const auto& rewards = levels.back()->Rewards.OrEmpty();
    return rewards.empty() ? nullptr : rewards.front();
}

void ShowEventTeasePopup(MenuController& menus, const BoardEventModel& state) {
    const BoardEventInfo& info = *state.ActivableInfo;
    OpenEventPopup(menus, MenuTags::seasonalEventTeaseMenuTag, state.ActivableId, BoardEventLibrary(),
                   SeasonalEventTeasePopup, info.TeasePopupId,
                   SeasonalEventTeaseMenuState{state.ActivableId, HighlightedRewardOf(info)}, CurrentPopup::HidesFirst);
}

void ShowEventIntroPopup(MenuController& menus, const BoardEventInfo& info, Nullable<VantTime> previewEndAt) {
    OpenEventPopup(menus, MenuTags::seasonalEventIntroMenuTag, info.EventId, BoardEventLibrary(),
                   SeasonalEventIntroPopup, info.IntroPopupId, SeasonalEventIntroMenuState{info.EventId, previewEndAt},
                   CurrentPopup::HidesFirst);
}

void ShowEventStartPopup(MenuController& menus, const BoardEventModel& state, Nullable<VantTime> activationEnd) {
    const BoardEventInfo& info = *state.ActivableInfo;
    EventStartMenuState opening{.EventId = state.ActivableId,
                                .LocalizedTitle = LocMan::Get(info.NameLocalizationId.OrEmpty()),
                                .EventEndAt = activationEnd,
                                .HighlightedReward = HighlightedRewardOf(info),
                                .DismissCallback = nullptr};
    // Without a start dialogue the callback stays null, so whoever runs it has to test the pointer
    // first. With one, only the closure is made here; the dialogue itself waits until the callback
    // is called.
    if (info.StartEventDialogue != nullptr) {
        opening.DismissCallback = std::make_shared<std::function<void()>>(DialogueStarter(info.StartEventDialogue));
    }
    OpenEventPopup(menus, MenuTags::seasonalEventStartMenuTag, state.ActivableId, BoardEventLibrary(),
                   SeasonalEventStartPopup, info.StartPopupId, std::move(opening), CurrentPopup::HidesFirst);
}

void ShowBoardEventInfoPopup(MenuController& menus, EventId eventId) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // Read from the config and not from the player's state, so the explanation can also be opened
    // for an event that the player has no state of.
    const BoardEventInfo* info = player ? player->Config().BoardEvents.TryGetValue(eventId) : nullptr;
    if (!info) return;

    // Its first step tells the player to tap the event's button, so it shows the picture of that button.
    const EventPrefab* button = BoardEventLibrary().GetPrefab(BoardEventButtonItem, info->HudButtonId);
    // When the button has no row in the library, an empty sprite is passed and OpenEventPopup
    // leaves the button picture alone; the popup opens all the same.
    OpenEventPopup(menus, MenuTags::seasonalEventInfoTag, eventId, BoardEventLibrary(), SeasonalEventInfoPopup,
                   info->InfoPopupId, SeasonalEventInfoMenuState{eventId}, CurrentPopup::HidesFirst,
                   button ? button->Icon : Sprite());
}

void ShowEventRewardInfoPopup(MenuController& menus, const BoardEventModel& state) {
    OpenEventPopup(menus, MenuTags::seasonalEventRewardInfoPopup, state.ActivableId, BoardEventLibrary(),
                   SeasonalEventRewardInfoPopup, state.ActivableInfo->RewardInfoPopupId,
                   SeasonalEventRewardInfoMenuState{state.ActivableId}, CurrentPopup::HidesFirst);
}

void ShowBoardEventRewardClaimPopup(MenuController& menus, const BoardEventModel& state) {
    // A negative level gives an empty reward list without asking the state for one. The last level
    // counts as reached from equality on: with a last level of 10, Level 10 sets the flag and
    // Level 9 does not.
    SeasonalEventRewardClaimMenuState opening{
        .EventId = state.ActivableId,
        .Rewards = state.Level < 0 ? RewardList() : state.GetAvailableRewards(),
        .PlayerReachedLastLevel = state.Level >= state.GetLastLevel(),
    };
    OpenEventPopup(menus, MenuTags::seasonalEventRewardClaimPopup, state.ActivableId, BoardEventLibrary(),
                   SeasonalEventRewardClaimPopup, state.ActivableInfo->RewardClaimPopupId, std::move(opening),
                   CurrentPopup::StaysVisible);
}

void ShowExtendGameEventPopup(MenuController& menus, const BoardEventModel& state, Nullable<VantTime> reviewEndAt,
                              bool automaticShow, std::function<void()> dismissCallback) {
    const BoardEventInfo& info = *state.ActivableInfo;
    // Either end time may be null: the activation's when there is no latest activation, the
    // review's when the caller has none to give. The popup has to cope with both.
    SeasonalEventExtendMenuState opening{
        .EventId = state.ActivableId,
        .ActivationEndAt = ActivationEndOf(state),
        .ReviewEndAt = reviewEndAt,
        .ExtensionDuration = state.ExtendableEventParams().ExtensionDuration,
        .AutomaticShow = automaticShow,
        .OpenersDismissCallback = std::move(dismissCallback),
    };
    OpenEventPopup(menus, MenuTags::seasonalEventExtendMenuTag, state.ActivableId, BoardEventLibrary(),
                   SeasonalEventExtendPopup, info.ExtendPopupId, std::move(opening), CurrentPopup::HidesFirst);
}

void ShowBoardEventChestInfoPopup(MenuController& menus, EventId eventId) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const BoardEventModel* state = player ? player->BoardEvents->TryGetState(eventId) : nullptr;
    // The rewards come from the player's state of the event, so unlike the explanation popup this
    // one needs that state and does not open without it.
    if (!state) return;

    OpenEventPopup(menus, MenuTags::seasonalEventChestInfoPopup, eventId, BoardEventLibrary(),
                   SeasonalEventChestInfoPopup, state->ActivableInfo->RewardChestPopupId,
                   SeasonalEventChestInfoMenuState{eventId, state->GetAvailableRewards()}, CurrentPopup::HidesFirst);
}

void ShowBoardEventEndPopup(MenuController& menus, const BoardEventModel& state) {
    OpenEventPopup(menus, MenuTags::seasonalBoardEventEndMenuTag, state.ActivableId, BoardEventLibrary(),
                   SeasonalBoardEventEndPopup, state.ActivableInfo->EndPopupId,
                   SeasonalBoardEventEndMenuState{state.ActivableId, state.CanBeResolved}, CurrentPopup::StaysVisible);
}

void ShowShopEventEndPopup(MenuController& menus, const ShopEventModel& state) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // The conversion reward is computed for a given player, so without one there is nothing to
    // show.
    if (!player) return;

    const ShopEventInfo& info = *state.ActivableInfo;
    // Shop events have their rows in a library of their own, so the end popup's id is looked up
    // there and not among the board events.
    OpenEventPopup(menus, MenuTags::seasonalShopEventEndMenuTag, state.ActivableId, ShopEventLibrary(),
                   SeasonalShopEventEndPopup, info.EndPopupId,
                   SeasonalShopEventEndMenuState{state.ActivableId, state.GetCurrencyConversionReward(*player),
                                                 state.CanBeResolved && info.HasCustomCurrency()},
                   CurrentPopup::StaysVisible);
}

void SeasonalPopupLinks::Awake() {
    using Status = Vantor::VantActivableVisibleStatus;
    // Each finds the event's state again, and opens nothing for an event that the player does not have.
    const auto withState = [](auto open) {
        // The given opener is captured by value, because the resulting function is stored in the
        // links and called after Awake and its locals are gone.
        return [open](MenuController& menus, EventId eventId) {
            const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
            if (BoardEventModel* state = player ? player->BoardEvents->TryGetState(eventId) : nullptr) {
                // The player is passed along for openers that need it, such as the extension's
                // check; the others ignore the argument.
                open(menus, *state, *player);
            }
        };
    };
    EventPopupLinks& links = EventPopupLinks::Get();
    // A player may see the preview of an event before having a state of it.
    links.BoardEventIntro = [](MenuController& menus, EventId eventId) {
        const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
        const BoardEventInfo* info = player ? player->Config().BoardEvents.TryGetValue(eventId) : nullptr;
        if (!info) return;
        const Nullable<Status> status = player->BoardEvents->TryGetVisibleStatus(*info, *player);
        // Null for a status other than the preview, and also when the event has no visible status.
        // The intro popup then still opens, but without a preview end. In the preview, that end is
        // the start of the enabled range, the moment at which the event itself begins.
        const auto* preview = status ? status->As<Status::InPreview>() : nullptr;
        ShowEventIntroPopup(menus, *info,
                            preview ? Nullable<VantTime>(preview->ScheduleEnabledRange.Start) : Nullable<VantTime>());
    };
    links.BoardEventTease = withState(
        [](MenuController& menus, BoardEventModel& state, PlayerModel&) { ShowEventTeasePopup(menus, state); });
    links.BoardEventRewardInfo = withState(
        [](MenuController& menus, BoardEventModel& state, PlayerModel&) { ShowEventRewardInfoPopup(menus, state); });
    links.BoardEventExtension = withState([](MenuController& menus, BoardEventModel& state, PlayerModel& player) {
        // Checked on each call, so a button that is still on screen after the extension has ceased
        // to be possible opens nothing.
        if (!player.BoardEvents->CanExtendLatestActivation(state.ActivableId, player)) return;
        const Nullable<Status> status = player.BoardEvents->TryGetVisibleStatus(*state.ActivableInfo, player);
        // Only an event in review has a review end to pass on; for any other status the popup gets
        // null.
        const auto* review = status ? status->As<Status::InReview>() : nullptr;
        ShowExtendGameEventPopup(menus, state, review ? review->VisibilityEndsAt : Nullable<VantTime>(),
                                 /*automaticShow=*/false, {});
    });
    links.BoardEventRewardClaim = withState([](MenuController& menus, BoardEventModel& state, PlayerModel&) {
        ShowBoardEventRewardClaimPopup(menus, state);
    });
    // These two take an event id and do their own lookup, so they are assigned directly, without
    // the wrapper.
    links.BoardEventChestInfo = ShowBoardEventChestInfoPopup;
    links.BoardEventInfo = ShowBoardEventInfoPopup;
    // withState searches the board events, so the shop event needs its own lookup among the
    // player's shop events.
    links.ShopEventEnd = [](MenuController& menus, EventId eventId) {
        const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
        if (const ShopEventModel* state = player ? player->ShopEvents->TryGetState(eventId) : nullptr) {
            ShowShopEventEndPopup(menus, *state);
        }
    };
}

void SeasonalPopupLinks::OnDestroy() {
    // Resets the whole shared object and not just the fields that Awake filled, so a link set from
    // elsewhere is dropped too. After this the views find no seasonal openers until another Awake
    // fills them in again.
    EventPopupLinks::Get() = {};
}

} // namespace Client
