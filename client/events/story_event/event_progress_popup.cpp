/*
 * Shows a player's progress on a story event's board and ends the board when its rewards are
 * claimed. The two show functions pick a board and pass it to Open, which turns the raw progress
 * into a menu state of level, points and rewards. PopulateContent draws that state, clearing first
 * whatever an earlier showing left behind. The button closes the popup and only then tries to end
 * the board. The running and the ended view share all of this and differ in one flag, which sets
 * the main text and whether the claim button shows.
 */
#include "client/events/story_event/event_progress_popup.h"

#include <algorithm>

#include "client/analytics/analytics_collector.h"
#include "client/app/session/vantor_client.h"
#include "client/app/time/timer.h"
#include "client/events/event_popups.h"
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
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Levels count from 0 in the definition and from 1 on screen. At level 2 the popup shows 3, the
// next rewards are those of level 2, and the collected ones run up to level 1. At level 0 the
// upper bound becomes -1, as no level has been passed.
EventProgressPopupMenuState MakeState(MergeBoardId boardId, int32_t progress, const EventProgressDefinition& definition,
                                      bool ended) {
    const EventProgressDefinition::Progress at = definition.GetEventProgress(progress);
    EventProgressPopupMenuState state;
    state.HasEventEnded = ended;
    state.CurrentEventProgressLevel = at.Level + 1;
    state.CurrentEventProgress = at.ProgressWithinLevel;
    state.MaxEventProgress = at.LevelLimit;
    state.NextRewardItemTypes = definition.GetRewardsForLevel(at.Level);
    state.CollectedRewardItemTypes = definition.GetRewardsUpToLevel(at.Level - 1);
    state.MergeBoardId = boardId;
    return state;
}

// Opens nothing without a player or for a board that has no progress definition.
void Open(MenuController& menus, MergeBoardId boardId, bool ended, bool hideCurrentFirst) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const Ptr<const EventProgressDefinition> definition = EventProgressDefinitions::TryGet(boardId);
    if (!player || !definition) return;

    const int32_t progress = player->ProgressState->GetEventProgress(boardId);
    menus.Open(MenuTags::eventProgressPopupMenuTag, MakeState(boardId, progress, *definition, ended),
               HideCurrentFirstIf(hideCurrentFirst));
}

} // namespace

EventProgressPopupMenuState EventProgressPopupMenuState::OnGoing(GameLogic::MergeBoardId boardId, int32_t progress,
                                                                 const EventProgressDefinition& definition) {
    return MakeState(boardId, progress, definition, false);
}

EventProgressPopupMenuState EventProgressPopupMenuState::Ended(GameLogic::MergeBoardId boardId, int32_t progress,
                                                               const EventProgressDefinition& definition) {
    return MakeState(boardId, progress, definition, true);
}

void ShowEventProgressPopupMenu(MenuController& menus, MergeBoardId boardId, bool hideCurrentFirst) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;
    // An empty board id falls back to the current story event's board.
    Open(menus, boardId ? boardId : player->ProgressState->GetCurrentStoryEventBoardId(), false, hideCurrentFirst);
}

void ShowCollectEventProgressRewardPopupMenu(MenuController& menus, bool hideCurrentFirst) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // Gives up if another menu is open, so the claim view doesn't cover or replace it.
    if (!player || menus.HasMenuOpen()) return;
    Open(menus, player->ProgressState->GetCurrentStoryEventBoardId(), true, hideCurrentFirst);
}

// The numbers are positions in _eventImages, so the order of that list and these cases must change
// together.
int EventProgressPopup::BackgroundIndex(MergeBoardId boardId) {
    if (boardId == MergeBoardId::LegacyEventQuessaVintha) return 0;
    if (boardId == MergeBoardId::LegacyEventCassimer) return 1;
    if (boardId == MergeBoardId::LegacyEventOrrith) return 2;
    return -1;
}

// Places the rewards evenly among three slots: one takes the middle, two take the outer ones,
// three fill the row.
std::vector<size_t> EventProgressPopup::SlotsFor(size_t groups) {
    switch (groups) {
        case 0: return {};
        case 1: return {1};
        case 2: return {0, 2};
        // A level with more kinds of reward than places shows the first three.
        default: return {0, 1, 2};
    }
}

void EventProgressPopup::PopulateContent() {
    // Shown again before its hiding ended, the popup still holds the frames that it made then.
    DisposeContent();
    const EventProgressPopupMenuState& state = MenuState();
    SetActive(_headerLabel, true);
    SetActive(_playerLevelText, true);
    _playerLevelText->SetText(QString::number(state.CurrentEventProgressLevel));

    _noRewardsText->SetText(LocMan::Get("EventProgress_NoRewards"));
    const int image = BackgroundIndex(state.MergeBoardId);
    // A board without a picture, or an index past the end of the list, gives an empty image
    // instead of an invalid access.
    _eventBackGroundImage = image >= 0 && image < _eventImages.size() ? _eventImages[image] : QString();

    SetActive(_experienceText, true);
    if (state.MaxEventProgress < 1) {
        // Past the last level there is no limit to cap them: the points left over stand on their own.
        _experienceText->SetText(QString::number(state.CurrentEventProgress));
        // The full bar also keeps a limit of 0 out of the division below.
        _playerLevelProgressBar->SetValue(1);
    } else {
        // Points above the limit are capped for display: 130 of 100 reads 100/100 with a full bar.
        // The clamp below also keeps a negative value from pushing the bar under 0.
        const int32_t shown = std::min(state.CurrentEventProgress, state.MaxEventProgress);
        _experienceText->SetText(QString::fromStdString(Format("{0}/{1}", shown, state.MaxEventProgress)));
        _playerLevelProgressBar->SetValue(
            std::clamp(static_cast<float>(shown) / static_cast<float>(state.MaxEventProgress), 0.0f, 1.0f));
    }

    PopulateEventInfo();
    PopulateRewards();

    _headerLabel->SetText(LocMan::Get("EventProgress_Event"));
    SetActive(_mainText, true);
    _mainText->SetText(LocMan::Get(state.HasEventEnded ? "EventProgress_EventEndedClaimRewards"
                                                       : "EventProgress_CollectProgressForRewards"));
    SetActive(_claimTweenedButton, state.HasEventEnded);

    SetActive(_collectedRewardsText, true);
    _collectedRewardsText->SetText(LocMan::Get("EventProgress_CollectedRewards"));
    _allRewardsCollectedText->SetText(LocMan::Get("EventProgress_AllRewardsCollected"));
    _claimTweenedButtonLabelText->SetText(LocMan::Get("EventProgress_Claim"));
    _playEventHeaderText->SetText(LocMan::Get("EventProgress_PlayTheEventHeader"));

    // Hidden first because StartEventTimer sets the timer up only for a board that is running. For
    // other boards it stays hidden.
    _timerControl->Hide();
    StartEventTimer();
    Director::NotifyAboutChange();
}

void EventProgressPopup::PopulateEventInfo() {
    const PlayerModel& player = *VantorClient::PlayerModel();
    const TimedMergeBoard* board = player.Config().TimedMergeBoards.TryGetValue(MenuState().MergeBoardId);
    // The final item is optional in the board's config, and the indicator is hidden when either
    // the board or the item is missing.
    SetActive(_itemInfoIndicator, board && board->FinalItemId);
    if (board && board->FinalItemId) _itemInfoIndicator->SetItem(*board->FinalItemId);
}

// Needs the frame lists emptied beforehand, as it only adds to them. PopulateContent sees to that
// through DisposeContent.
void EventProgressPopup::PopulateRewards() {
    const SharedGameConfig& config = VantorClient::PlayerModel()->Config();

    _rewardItemTypes.clear();
    for (const auto& [type, amount] : MenuState().NextRewardItemTypes) {
        // Entries of the same type are added up so that each kind takes one slot. Amounts of 2 A,
        // 1 B and 3 A become 5 A and 1 B, which then go to slots 0 and 2.
        const auto same = std::ranges::find(_rewardItemTypes, type, &std::pair<ItemType, int32_t>::first);
        if (same != _rewardItemTypes.end()) {
            same->second += amount;
        } else {
            _rewardItemTypes.emplace_back(type, amount);
        }
    }
    const std::vector<size_t> slots = SlotsFor(_rewardItemTypes.size());
    // Both bounds matter: SlotsFor returns at most three places, and the scene may supply fewer
    // slots than that. A fourth kind stays in _rewardItemTypes but gets no frame.
    for (size_t index = 0; index < slots.size() && slots[index] < _rewardItemSlots.size(); ++index) {
        const auto& [type, amount] = _rewardItemTypes[index];
        // A type that the config doesn't know leaves its slot empty, and the others keep their
        // places.
        if (const ItemDefinition* item = config.LookupItem(type)) {
            InstantiateItemAmountFrame(*item, amount, _rewardItemSlots[slots[index]], _rewardItems);
        }
    }
    // No rewards for the level worked on is taken to mean that all have been collected.
    SetActive(_allRewardsCollectedText, _rewardItemTypes.empty());

    _collectedRewardItemTypes = MenuState().CollectedRewardItemTypes;
    // Unlike the next rewards, these are not added up by type, so a type listed twice gets two
    // frames in the scroll list.
    for (const auto& [type, amount] : _collectedRewardItemTypes) {
        if (const ItemDefinition* item = config.LookupItem(type)) {
            InstantiateItemAmountFrame(*item, amount, _scrollListContent, _collectedRewardItems);
        }
    }
    SetActive(_noRewardsText, _collectedRewardItemTypes.empty());
}

// The new frame is recorded in the given list, which is how DisposeContent finds it again.
void EventProgressPopup::InstantiateItemAmountFrame(const ItemDefinition& item, int32_t amount, QQuickItem* parent,
                                                    std::vector<Ref<ItemAmountFrame>>& into) {
    auto* frame = Instantiate<ItemAmountFrame>(_itemAmountFrameTemplate.Get(), parent);
    frame->SetItem(item);
    frame->SetAmount(amount);
    into.emplace_back(frame);
}

void EventProgressPopup::StartEventTimer() {
    const PlayerModel& player = *VantorClient::PlayerModel();
    const ProgressState& progress = *player.ProgressState;
    // Without a started board there is no end time to count down to.
    if (progress.GetCurrentEventBoardStatus() != CalendarBoardEventStatus::Started) return;

    const VantDuration left = progress.GetEndTimeOfCurrentEventBoard() - player.CurrentTime();
    // The time left is passed as both arguments, so the countdown is measured from the moment of
    // showing and not from the start of the event.
    _timerControl->Initialize(left, left);
}

// Safe to repeat: the lists are emptied, so a second call finds no frames and just stops the timer
// again.
void EventProgressPopup::DisposeContent() {
    for (auto* list : {&_rewardItems, &_collectedRewardItems}) {
        for (const Ref<ItemAmountFrame>& frame : *list) {
            if (!frame) continue;
            // The frame gives its item back before it is destroyed, so the order of these two
            // calls matters.
            frame->ReleaseItem();
            DestroyObject(frame);
        }
        list->clear();
    }
    _timerControl->Stop();
}

void EventProgressPopup::PositiveActionButton() {
    // A refused navigation leaves the popup open and the board untouched, so the claim can be
    // pressed again.
    if (!Menus().NavigateBack(this)) return;
    if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) {
        TimedMergeBoardStateChanger::TryToEndTimedMergeBoardIfPossible(*player, Analytics());
    }
    // A claimed story event has no board left to go to.
    if (Hud* navigation = Hud::Instance()) {
        navigation->ShowTimedEventMergeButtonIfNeeded();
    }
}

} // namespace Client
