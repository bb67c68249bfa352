/*
 * Decides when the popups of board and shop events are due, and opens them. In both managers
 * CheckEvents walks the configured events, compares the player's state with what was already
 * noted, then opens a popup and reports the change to analytics where that applies. DefaultGate
 * answers whether the screen is free, but CheckEvents does not ask it, so that test has to come
 * before the call. Board previews and starts are noted through an action on the player; the other
 * popups are remembered by event id in the manager itself.
 */
#include "client/analytics/builders/event_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/hud/board_event_manager.h"
#include "client/events/hud/shop_event_manager.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;

namespace {

/// A scene of the story on screen, or a dialogue about to begin: an event's popup opened now would lie over the
/// scene, whose lines could not be tapped on until the popup was done.
bool StoryHoldsTheScreen() {
    const DialogueRunner* story = DialogueRunner::Instance();
    // A cutscene blocks for as long as it is shown. A dialogue blocks only while it is due but not
    // yet shown; once shown without a cutscene, it no longer counts here. Without a runner nothing
    // blocks.
    return story && (story->IsCutSceneShown() || (story->IsDialogueUpOrDue() && !story->IsDialogueShown()));
}

/// Popups of events never open over another popup, over a board or over a scene of the story; they wait for it to end.
bool NoPopupAndNoBoard() {
    // There may be no board controller, which counts as no board on screen. The menu controller
    // has to exist, as it is used without a test.
    const EngineBoardController* board = EngineBoardController::Instance();
    return !MenuController::Instance()->HasMenuOpen() && !(board && board->BoardIsVisible()) && !StoryHoldsTheScreen();
}

} // namespace

BoardEventManager::Rows BoardEventManager::VisibleSet(const PlayerModel& player) const {
    return GameEventExtensions::GetVisibleBoardEvents(player).ToVector();
}

bool BoardEventManager::EventsVisible(const PlayerModel& player) const {
    return GameEventExtensions::GameEventsVisible(player);
}

// Null when the player has no state for the event, so callers need no separate test for an event
// that was never started.
Vantor::Nullable<Vantor::VantTime> BoardEventManager::LastExtensionOf(const BoardEventInfo& row,
                                                                      const PlayerModel& player) const {
    const BoardEventModel* state = player.BoardEvents->TryGetState(row);
    return state ? state->LastExtensionStartedAt : nullptr;
}

// An event without a state has nothing to resolve and answers false.
bool BoardEventManager::CanBeResolved(const BoardEventInfo& row, const PlayerModel& player) const {
    const BoardEventModel* state = player.BoardEvents->TryGetState(row);
    return state && state->CanBeResolved;
}

bool BoardEventManager::DefaultGate() const {
    return NoPopupAndNoBoard();
}

// Needs a session with a player. Each event is tested twice: once for the popup of its visible
// phase, and once, apart from any phase, for its end popup.
void BoardEventManager::CheckEvents() {
    using Status = Vantor::VantActivableVisibleStatus;
    PlayerModel& player = *VantorClient::PlayerModel();
    MenuController& menus = *MenuController::Instance();
    // `phase` points to one of the bool members of BoardEventPhaseNoted, so one lambda can note
    // either the preview or the start. Exactly one flag is raised per action.
    const auto note = [&](const BoardEventInfo& row, auto phase, const char* analytics) {
        BoardEventPhaseNoted noted(row);
        noted.*phase = true;
        StaticActionExecutor::Instance().ExecuteAction(noted);
        GameEventsAnalyticsExtensions::RegisterAnalyticsEventGameEventStateChange(Analytics(), player, row.EventId,
                                                                                  analytics);
    };

    for (const BoardEventInfo& rowRef : player.Config().BoardEvents.Values()) {
        const BoardEventInfo* row = &rowRef;
        BoardEventModel* state = player.BoardEvents->TryGetState(*row);
        if (!state) continue;

        // An event with no visible status skips the phase popups but still reaches the end check
        // below.
        if (const Vantor::Nullable<Status> status = player.BoardEvents->TryGetVisibleStatus(*row, player)) {
            if (const auto* preview = status->As<Status::InPreview>()) {
                // A preview needs only that events are visible; the start, extension and end
                // popups need them unlocked. A player who is still short of the unlock can thus
                // see what is coming.
                if (GameEventExtensions::GameEventsVisible(player) && !state->NotedPhasePreview) {
                    ShowEventIntroPopup(menus, *row, preview->ScheduleEnabledRange.Start);
                    note(*row, &BoardEventPhaseNoted::NotePreviewState, "event_previewed");
                }
            } else if (status->Is<Status::Active>() || status->Is<Status::EndingSoon>()) {
                // Active and EndingSoon share one note. An event first met when it is ending soon
                // still gets its start popup, and one that moves from Active to EndingSoon does
                // not get a second.
                if (GameEventExtensions::GameEventsUnlocked(player) && !state->NotedPhaseActive) {
                    const auto* active = status->As<Status::Active>();
                    ShowEventStartPopup(
                        menus, *state,
                        active ? active->ActivationEndsAt : status->As<Status::EndingSoon>()->ActivationEndsAt);
                    note(*row, &BoardEventPhaseNoted::NoteActiveState, "event_activated");
                }
            } else if (const auto* review = status->As<Status::InReview>()) {
                const std::string id = row->EventId.ToString();
                // The request stays set on an event that ran out of extensions, which can then only end.
                if (GameEventExtensions::GameEventsUnlocked(player) && !_reviewNotedIds.contains(id) &&
                    state->RequestExtension && player.BoardEvents->CanExtendLatestActivation(row->EventId, player)) {
                    // The id goes in before the popup opens. No action notes this phase on the
                    // player, so this set alone keeps the next check from offering the extension
                    // again.
                    _reviewNotedIds.insert(id);
                    ShowExtendGameEventPopup(menus, *state, review->VisibilityEndsAt, /*automaticShow=*/true, {});
                    GameEventsAnalyticsExtensions::RegisterAnalyticsEventGameEventStateChange(
                        Analytics(), player, row->EventId, "event_reviewed");
                }
            }
        }
        const std::string id = row->EventId.ToString();
        // This stands outside the status branches because an event can be ready to resolve
        // whatever its phase. An event without an end popup is never put in the set.
        if (GameEventExtensions::GameEventsUnlocked(player) && !_endNotedIds.contains(id) && state->CanBeResolved &&
            row->HasEndPopup()) {
            _endNotedIds.insert(id);
            ShowBoardEventEndPopup(menus, *state);
        }
    }
}

ShopEventManager::Rows ShopEventManager::VisibleSet(const PlayerModel& player) const {
    return GameEventExtensions::GetVisibleShopEvents(player).ToVector();
}

bool ShopEventManager::EventsVisible(const PlayerModel& player) const {
    return GameEventExtensions::GameEventsVisible(player);
}

bool ShopEventManager::DefaultGate() const {
    return NoPopupAndNoBoard();
}

// Shop events have a single popup here, shown when the event can be resolved. The state is only
// read: nothing is noted on the player, and the set of ids is the whole memory of what was shown.
void ShopEventManager::CheckEvents() {
    PlayerModel& player = *VantorClient::PlayerModel();
    for (const ShopEventInfo& rowRef : player.Config().ShopEvents.Values()) {
        const ShopEventInfo* row = &rowRef;
        const ShopEventModel* state = player.ShopEvents->TryGetState(*row);
        const std::string id = row->EventId.ToString();
        // The state is tested first, since the last condition reads through it.
        if (!state || !GameEventExtensions::GameEventsUnlocked(player) || _reviewNotedIds.contains(id) ||
            !state->CanBeResolved) {
            continue;
        }
        _reviewNotedIds.insert(id);
        GameEventsAnalyticsExtensions::RegisterAnalyticsEventGameEventStateChange(Analytics(), player, row->EventId,
                                                                                  "event_reviewed");
        ShowShopEventEndPopup(*MenuController::Instance(), *state);
    }
}

} // namespace Client
