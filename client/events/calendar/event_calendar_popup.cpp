/*
 * Builds the calendar in three stages: opening picks the boards, the popup makes an entry from a
 * template for each, and the entry sets its own look. The list of boards is fixed at opening and
 * travels in the menu state, while status, completion and time left are read from the player when
 * an entry is shown. A tap on start runs the action that the popup gave the entry, which tries to
 * start the board, updates the HUD and finishes the popup. The popup keeps track of its entries
 * and destroys them when its content is disposed of.
 */
#include "client/events/calendar/event_calendar_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/session/vantor_client.h"
#include "client/events/event_popups.h"
#include "client/events/story_event/event_progress_popup.h"
#include "client/events/timed_merge_board_state_changer.h"
#include "client/story/director.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/templates.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/timed_merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/player_requirement.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

/// Every word of the description has the same argument.
constexpr int DescriptionArgument = 3;

// Dereferences without a check, so call it only while there is a player. The calendar isn't opened
// without one.
const PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

/// Null for a board outside the table of story events.
const std::string* KeyPartOf(MergeBoardId boardId) {
    return TimedMergeBoardDefinitions::EventIdToString().TryGetValue(boardId);
}

// A finished board no longer blocks the others, so it counts the same as having none.
bool NoBoardRunning(CalendarBoardEventStatus status) {
    return status == CalendarBoardEventStatus::None || status == CalendarBoardEventStatus::Finished;
}

} // namespace

void ShowEventCalendarPopupMenu(MenuController& menus, CurrentPopup current) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    EventCalendarPopupMenuState state;
    for (const auto& [id, board] : player->Config().TimedMergeBoards) {
        if (PassesRequirements(board, *player)) state.MergeBoardIds.push_back(id);
    }
    menus.Open(MenuTags::eventCalendarPopupMenuTag, std::move(state), current);
}

void EventCalendarPopup::PopulateContent() {
    Director::NotifyAboutChange();
    // Clears the old entries first, so that populating again does not list each board twice.
    DisposeContent();
    _headerLabel->SetText(LocMan::Get("EventCalendar_Title"));
    for (const MergeBoardId boardId : MenuState().MergeBoardIds) AddCurrentEventBlock(boardId, _scrollListContent);
}

// Picks the look by board. A further story event needs a branch and a template here, and also a
// name in the table behind `KeyPartOf`, or its entry is skipped.
Template* EventCalendarPopup::EntryTemplateOf(MergeBoardId boardId) const {
    if (boardId == MergeBoardId::LegacyEventQuessaVintha) return _quessaEntryTemplate;
    if (boardId == MergeBoardId::LegacyEventCassimer) return _tinCanEntryTemplate;
    if (boardId == MergeBoardId::LegacyEventOrrith) return _orrithEntryTemplate;
    return nullptr;
}

void EventCalendarPopup::AddCurrentEventBlock(MergeBoardId boardId, QQuickItem* parent) {
    Template* source = EntryTemplateOf(boardId);
    // A timed board that is not one of the story events has no entry, and the others are listed without it.
    if (!source || !KeyPartOf(boardId)) return CLog::Warning("The calendar has no entry for the board {0}", boardId);

    auto* entry = Instantiate<EventCalendarEntryEvent>(source, parent);
    entry->Show(boardId, MenuState());
    _instantiatedItems.emplace_back(entry);
    // The board id is captured by value, so the action does not depend on the loop that created
    // the entry.
    entry->AssignStartButtonPressedAction([this, boardId] {
        // A tap while the menus are in transition does nothing, neither starting a board nor
        // finishing the popup.
        if (Menus().IsInTransition()) return;
        if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) {
            TimedMergeBoardStateChanger::StartNewTimedMergeBoardIfPossible(boardId, *player, Analytics());
        }
        // The house view's way onto the story event's board is due now, not only when the house view is next laid out.
        if (Hud* navigation = Hud::Instance()) {
            navigation->ShowTimedEventMergeButtonIfNeeded();
        }
        // Reached even when no board could be started, so the popup does not wait for a success.
        NegativeActionDone();
    });
}

void EventCalendarPopup::DisposeContent() {
    for (const Ref<EventCalendarEntryEvent>& entry : _instantiatedItems) {
        if (!entry) continue;
        entry->Hide();
        DestroyObject(entry);
    }
    _instantiatedItems.clear();
}

// Starts from the default look, then switches on what the player's status calls for. Completion is
// applied last and wins: with no board running, a completed event first gets its description and a
// start button, then loses the button and gains the completed look.
void EventCalendarEntryEvent::Show(MergeBoardId boardId, const EventCalendarPopupMenuState& state) {
    _startButtonLabel->SetText(LocMan::Get("EventCalendar_StartEvent"));
    _timerControl->Hide();
    _eventId = boardId;
    SetItemToDefaultState();

    // The board must be in the table of story events. `AddCurrentEventBlock` checks that before it
    // creates an entry.
    const std::string& keyPart = *KeyPartOf(boardId);
    _eventName->SetText(LocMan::Get("Event_Title_" + keyPart));

    const PlayerModel& player = Player();
    if (const TimedMergeBoard* board = player.Config().TimedMergeBoards.TryGetValue(boardId);
        board && board->FinalItemId) {
        _itemInfoIndicator->SetItem(*board->FinalItemId);
    }

    // This is the status of the player's current event board, not of this entry's board, which is
    // why the branches below also compare ids.
    const CalendarBoardEventStatus status = player.ProgressState->GetCurrentEventBoardStatus();
    if (NoBoardRunning(status)) {
        _eventDescription->SetText(LocMan::GetFormatted("Event_Description_" + keyPart, DescriptionArgument));
        SetActive(_startButton, true);
    } else if (IsEventCurrentEvent()) {
        SetActive(_startButton, false);
    } else if (!IsEventCompleted()) {
        _eventDescription->SetText(LocMan::Get("Event_AnotherOngoing"));
        SetActive(_startButton, false);
        SetActive(_lockedVisuals, true);
        _timerControl->Hide();
    }
    if (IsEventCompleted()) {
        SetActive(_startButton, false);
        SetActive(_completedVisuals, true);
        _timerControl->Hide();
    }
    // Comes after the calls that hide the timer, so they cannot undo a countdown set here.
    StartEventTimer();
}

void EventCalendarEntryEvent::SetItemToDefaultState() {
    SetActive(_startButton, false);
    SetActive(_lockedVisuals, false);
    SetActive(_completedVisuals, false);
    _timerControl->Hide();
}

bool EventCalendarEntryEvent::IsEventCurrentEvent() const {
    return Player().ProgressState->GetCurrentStoryEventBoardId() == _eventId;
}

// A board missing from the config counts as not completed, but one with an empty list of
// requirements counts as completed, since `all_of` is true for an empty range.
bool EventCalendarEntryEvent::IsEventCompleted() const {
    const PlayerModel& player = Player();
    const TimedMergeBoard* board = player.Config().TimedMergeBoards.TryGetValue(_eventId);
    if (!board) return false;
    return std::ranges::all_of(board->CompleteRequirements(),
                               [&](const auto& requirement) { return requirement->Matches(player); });
}

void EventCalendarEntryEvent::StartEventTimer() {
    const PlayerModel& player = Player();
    const ProgressState& progress = *player.ProgressState;
    // Only the entry of the player's own event gets a countdown, and only once that event has
    // started.
    if (progress.GetCurrentEventBoardStatus() != CalendarBoardEventStatus::Started || !IsEventCurrentEvent()) return;

    // With the end at 18:00 and the player's time at 15:30, both arguments are 2 hours 30 minutes.
    const VantDuration left = progress.GetEndTimeOfCurrentEventBoard() - player.CurrentTime();
    _timerControl->Initialize(left, left);
}

// Gives back the shown item and empties the labels; the popup calls it just before destroying the
// entry.
void EventCalendarEntryEvent::Hide() {
    _itemInfoIndicator->ReleaseItem();
    for (Label* label : {_eventName.Get(), _eventDescription.Get(), _startButtonLabel.Get()}) label->SetText("");
    SetActive(_startButton, false);
}

// The first action stays for the life of the entry, and later ones are ignored. The popup assigns
// one to each entry it creates.
void EventCalendarEntryEvent::AssignStartButtonPressedAction(std::function<void()> action) {
    if (!_startButton) return CLog::Error("EventCalendarEntryEvent StartButton is null");
    if (!_startAction) _startAction = std::move(action);
}

void EventCalendarEntryEvent::StartButtonPressed() {
    if (!_startAction) return;
    // Runs a copy, because the action finishes the popup, which may dispose of this entry and its
    // `_startAction` during the call.
    const auto action = _startAction;
    action();
}

void EventCalendarEntryEvent::InfoButtonPressed() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;
    ShowEventProgressPopupMenu(menus, _eventId, true);
}

} // namespace Client
