/*
 * Draws the garage clean-up popup from the player's event state and hands button presses to the
 * menu state. Refresh looks the shown event up again, keeps it in _eventModel and leaves one of
 * five panels visible: start, spawner item, patterns, new board or completed. Claims come back
 * through two session events, whose handlers animate the slots, fly the rewards and refresh once
 * more. Waves over the board share one routine and the flag _patternAnimRunning, which blocks taps
 * on slots until the wave ends or the content is disposed.
 */
#include "client/events/cleanup/garage_cleanup_event_menu.h"

#include "client/app/session/main_state_manager.h"
#include "client/board/flights/rewards_animations.h"
#include "client/board/popups/item_info_openers.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;
using SlotState = GarageCleanupSlotItemIndicator::State;

namespace {

constexpr float PanelShowSeconds = 0.3f;

// May be null, so callers test the result. ShownEventOrRefresh returns an event only if it found a
// player, and OnPressNewBoardButton relies on that when it reads the wallet.
Vantor::Ptr<PlayerModel> Player() {
    return VantorClient::PlayerModel();
}

} // namespace

// Without a session nothing is subscribed: the popup still draws itself through Refresh but plays
// no claim animation.
void GarageCleanupEventMenu::Awake() {
    const Vantor::Ptr<MainStateManager> session = MainStateManager::Instance();
    if (!session) return;

    // The popup hears of claims only while it is on top; an earlier claim shows at the next refresh.
    _subscriptions +=
        session->GarageCleanupSlotClaimed.Subscribe([this](GarageCleanupEventId id, int32_t row, int32_t column) {
            if (Menus().GetCurrentMenu() == this) OnSlotClaimed(id, row, column);
        });
    _subscriptions += session->GarageCleanupPatternsClaimed.Subscribe(
        [this](GarageCleanupEventId id, const Patterns& patterns, int32_t row, int32_t column) {
            if (Menus().GetCurrentMenu() == this) OnPatternsClaimed(id, patterns, row, column);
        });
}

void GarageCleanupEventMenu::PopulateContent() {
    MenuState().SendVisitedEvent();
    Refresh(/*refreshBoard=*/true);
}

void GarageCleanupEventMenu::DisposeContent() {
    // A stopped wave never reaches its own last line, which clears this flag. Left set, it would
    // make OnItemIndicatorPressed refuse every tap the next time the popup is shown.
    _patternAnimRunning = false;
    _eventTimer->Stop();
    StopAllRoutines();
    SetActive(_fillSlotPopup, false);
    SetActive(_patternInfoPopup, false);
}

// The index counts the children of _boardParent in order, so the order of the layout is the order
// of the slots. The result is null for an index outside the children or a child without an
// indicator, and callers must test it.
GarageCleanupSlotItemIndicator* GarageCleanupEventMenu::Slot(int32_t slotIndex) const {
    const std::vector<QQuickItem*> slots = ChildrenOf(_boardParent);
    if (slotIndex < 0 || slotIndex >= std::ssize(slots)) return nullptr;
    return GetComponentInChildren<GarageCleanupSlotItemIndicator>(slots[slotIndex]);
}

// Safe to call repeatedly: every path sets the panels and banner anew. With refreshBoard false the
// slots keep their present look, which a reveal wave needs when it is about to uncover them.
void GarageCleanupEventMenu::Refresh(bool refreshBoard) {
    const Vantor::Ptr<PlayerModel> player = Player();
    // Each refresh replaces the kept event, possibly with null. Code that goes on after a Refresh
    // must read _eventModel again and not use a pointer it took earlier.
    _eventModel = player ? GarageCleanupCard::ShownEvent(*player) : nullptr;
    if (!_eventModel) {
        // A popup that is still coming cannot go back yet.
        StartRoutine(CloseAfterTransition());
        return;
    }

    const GarageCleanupEventModel& event = *_eventModel;
    const GarageCleanupEventInfo& info = *event.Info();
    const GarageCleanupBoardInfo* board = GarageCleanupCard::LevelBoard(event);
    const GarageCleanupPatternSetInfo* patterns = GarageCleanupCard::LevelPatterns(event);

    // Level counts from zero, so level 0 of 3 is shown as 1 of 3.
    _boardLevelText->SetText(LocMan::GetFormatted("GarageCleanup_Popup_Level", event.Level + 1, info.LevelCount()));
    _eventTimer->Stop();
    const auto& activation = event.LatestActivation;
    // An event without an activation gives the timer an empty end time.
    _eventTimer->Initialize(activation ? activation->EndAt : TimerControl::OptionalTime());
    // The previous loop is stopped first; otherwise each refresh would leave one more
    // EndingSoonRoutine running beside the new one.
    _endingSoon.Stop();
    _endingSoon = StartRoutine(EndingSoonRoutine());

    // Walks all five panels, so showing one also hides whichever was visible before.
    const auto showPanels = [&](QQuickItem* shown) {
        for (QQuickItem* panel : {_startPanel.Get(), _spawnerItemPanel.Get(), _patternsPanel.Get(),
                                  _newBoardPanel.Get(), _completedPanel.Get()}) {
            SetActive(panel, panel == shown);
        }
    };

    // Before the start the card is still drawn, but RefreshIndicator hides its slots, and no
    // progress or banner is shown.
    if (!event.LevelStarted) {
        showPanels(_startPanel);
        SetActive(_boardCompletedBanner, false);
        SetActive(_progressBar, false);
        if (refreshBoard && board) RefreshBoard(*player, *board, event);
        return;
    }

    const Vantor::Nullable<ItemType> spawner = event.GetSpawnerItemForLevel(event.Level);
    const ItemDefinition* spawnerItem = spawner ? player->Config().Items.TryGetValue(*spawner) : nullptr;
    // An item type that the config does not know leaves spawnerItem null, and the level goes on to
    // the next panels instead of stopping at one with nothing to claim. This test also comes
    // before IsFilled, so an unclaimed spawner item takes precedence over a full card.
    if (spawnerItem && !event.SpawnerItemClaimed) {
        showPanels(_spawnerItemPanel);
        SetActive(_boardCompletedBanner, false);
        SetActive(_spawnerItem, true);
        // The claim animation ends with the item at scale 0. Without this reset the spawner item
        // of a later level would stay invisible.
        SetLocalScale(_spawnerItem->Object(), Vector2(1, 1));
        _spawnerItem->SetIndicator(*spawnerItem, 0, 0, {});
        _spawnerItem->HideAmount();
        ShowProgress(event);
        RefreshProgressBarReward(*player, patterns);
        if (refreshBoard && board) RefreshBoard(*player, *board, event);
        return;
    }

    ShowProgress(event);
    if (refreshBoard && board) RefreshBoard(*player, *board, event);
    // A started card with open slots shows the patterns; only a full card goes on to the banner
    // and the choice below.
    if (!event.IsFilled()) {
        showPanels(_patternsPanel);
        SetActive(_boardCompletedBanner, false);
        if (patterns) RefreshPatterns(*patterns);
        RefreshProgressBarReward(*player, patterns);
        return;
    }

    SetActive(_progressBarRewardContainer, false);
    SetActive(_boardCompletedBanner, true);
    // With 3 levels, level 1 gives 2 < 3 and offers the next board, while level 2 gives 3 < 3,
    // which is false, and shows the completed panel. LastBoardIsFull uses the opposite test and
    // must stay in step with this one.
    if (event.Level + 1 < info.LevelCount()) {
        const int32_t price = event.GetNextBoardGemCost();
        // A price of 0 or less shows the begin text in place of an amount.
        _newBoardCostText->SetText(price > 0 ? Vantor::Format("<sprite=3> {0}", price)
                                             : LocMan::Get("GarageCleanup_Popup_Button_Begin"));
        showPanels(_newBoardPanel);
    } else {
        showPanels(_completedPanel);
    }
}

// The progress is drawn on a range from 0 to 1, so a value of 0.5 fills half of the bar.
void GarageCleanupEventMenu::ShowProgress(const GarageCleanupEventModel& event) {
    SetActive(_progressBar, true);
    _progressBar->SetRange(0, 1);
    _progressBar->SetValue(event.GetEventProgress());
}

void GarageCleanupEventMenu::RefreshBoard(const PlayerModel& player, const GarageCleanupBoardInfo& board,
                                          const GarageCleanupEventModel& event) {
    for (int32_t index = 0; index < GarageCleanupCard::SlotCount; ++index)
        RefreshIndicator(player, board, event, index);
}

void GarageCleanupEventMenu::RefreshIndicator(const PlayerModel& player, const GarageCleanupBoardInfo& board,
                                              const GarageCleanupEventModel& event, int32_t index) {
    GarageCleanupSlotItemIndicator* slot = Slot(index);
    if (!slot) return;

    const Vantor::Ptr<const ItemDefinition> item = GarageCleanupCard::RequiredItem(player, board, index);
    SlotState state = SlotState::Default;
    // Filled is tested first, so a filled slot is not highlighted even when more of its item lies
    // on the merge boards. An open slot is highlighted from one such item on; a slot with no known
    // item stays in the default state.
    if (GarageCleanupCard::IsFilled(event, index)) {
        state = SlotState::Filled;
    } else if (item && GarageCleanupCard::CountOnMergeBoards(player, item->ConfigKey) > 0) {
        state = SlotState::Highlighted;
    }
    // The callback holds only the index. OnItemIndicatorPressed reads the event and the player at
    // the moment of the tap, so it does not act on the state that was current when the slot was
    // drawn.
    slot->SetIndicator(item, index, state, [this, index] { OnItemIndicatorPressed(index); });
    if (!event.LevelStarted) slot->SetHidden();
}

void GarageCleanupEventMenu::RefreshPatterns(const GarageCleanupPatternSetInfo& patternSet) {
    ShowPatternTiers(_patternParent, _patternTemplate.Get(), patternSet, [this](const Patterns& tier) {
        // Tested at the tap and not when the tiers are built, because a later Refresh may have
        // emptied _eventModel.
        if (_eventModel) OnPatternPressed(*_eventModel, tier);
    });
}

// Shows the reward of the highlighted pattern in one of two views and switches the other off.
// Without a pattern set, a highlighted pattern or a reward row, the whole container is hidden.
void GarageCleanupEventMenu::RefreshProgressBarReward(const PlayerModel& player,
                                                      const GarageCleanupPatternSetInfo* patternSet) {
    const Vantor::Ptr<const GarageCleanupPatternInfo> pattern =
        patternSet ? GarageCleanupEventModel::GetHighlightedPattern(*patternSet) : nullptr;
    const GarageCleanupRewardInfo* row = pattern ? GarageCleanupCard::RewardRow(player, pattern->RewardId) : nullptr;
    if (!row) {
        SetActive(_progressBarRewardContainer, false);
        return;
    }

    SetActive(_progressBarRewardContainer, true);
    // A row with a visual item is shown by that item alone, whatever rewards it lists.
    if (const Vantor::Ptr<const ItemDefinition> visual = GarageCleanupCard::VisualItem(*row)) {
        _progressBarRewardIndicator->SetActive(false);
        SetActive(_progressBarRewardSkeletonIndicator, true);
        _progressBarRewardSkeletonIndicator->SetIndicator(*visual, 0, 0, {});
        _progressBarRewardSkeletonIndicator->HideAmount();
        return;
    }
    _progressBarRewardIndicator->SetActive(true);
    // There is room for one reward: a row that pays two shows the first, and a row without rewards
    // passes null to the indicator.
    _progressBarRewardIndicator->SetRewardItem(row->Rewards.OrEmpty().empty() ? nullptr : row->Rewards->front().Get());
    SetActive(_progressBarRewardSkeletonIndicator, false);
}

// A tap has two outcomes: with none of the item on the merge boards it opens the item's info, and
// with at least one it opens the panel to fill the slot. It is ignored during a wave, before the
// level starts and on a filled slot.
void GarageCleanupEventMenu::OnItemIndicatorPressed(int32_t index) {
    if (_patternAnimRunning || !_eventModel || !_eventModel->LevelStarted) return;
    if (GarageCleanupCard::IsFilled(*_eventModel, index)) return;
    const GarageCleanupBoardInfo* board = GarageCleanupCard::LevelBoard(*_eventModel);
    const Vantor::Ptr<PlayerModel> player = Player();
    const Vantor::Ptr<const ItemDefinition> item =
        board && player ? GarageCleanupCard::RequiredItem(*player, *board, index) : nullptr;
    // A null item also covers a missing board or player, so both can be dereferenced below.
    if (!item || Menus().RefusesClick(this)) return;

    if (GarageCleanupCard::CountOnMergeBoards(*player, item->ConfigKey) < 1) {
        ShowItemInfoPopupMenu(Menus(), item->MergeChain(), *item, CurrentPopup::StaysVisible);
        return;
    }
    SetActive(_fillSlotPopup->Object(), true);
    _fillSlotPopup->Setup(MenuState(), *board, *_eventModel, index);
    // The tweens are built at the first opening and reused afterwards, since they are tied to the
    // panel and overlay of this one popup. OnPatternPressed does the same for its own panel.
    if (!_fillTweens) _fillTweens.emplace(this, _fillSlotPopup->Panel(), _fillSlotPopup->BlueOverlay(), Menus());
    ShowPanel(*_fillTweens, _fillSlotPopup->Object());
}

void GarageCleanupEventMenu::OnPatternPressed(const GarageCleanupEventModel& event, const Patterns& patternInfos) {
    // Active first: a pattern with several variants starts its cycle in the set-up.
    SetActive(_patternInfoPopup->Object(), true);
    _patternInfoPopup->Setup(event, patternInfos);
    if (!_patternTweens) {
        _patternTweens.emplace(this, _patternInfoPopup->Panel(), _patternInfoPopup->BlueOverlay(), Menus());
    }
    ShowPanel(*_patternTweens, _patternInfoPopup->Object());
}

void GarageCleanupEventMenu::ShowPanel(PopupTweens& tweens, QQuickItem* panel) {
    SetActive(panel, true);
    tweens.ShowPopup(PanelShowSeconds, /*fadePanelBackground=*/true);
}

// Purely visual: all rewards start from the position of the same slot. If the slot or the flights
// are missing nothing flies, and the callers carry on.
void GarageCleanupEventMenu::FlyRewards(const RewardList& rewards, int32_t slotIndex) {
    IRewardsAnimations* flights = MenuState().RewardsAnimations;
    GarageCleanupSlotItemIndicator* slot = Slot(slotIndex);
    if (!flights || !slot) return;

    const Vector2 from = WorldPosition(slot->Object());
    std::vector<IRewardsAnimations::PlacedReward> placed;
    for (const auto& reward : rewards) placed.emplace_back(from, reward);
    flights->AnimateRewardsCollection(placed, {});
}

// Slots are numbered row by row: with a width of 5, row 2 and column 3 give 3 + 2 * 5 = 13.
void GarageCleanupEventMenu::OnSlotClaimed(GarageCleanupEventId eventId, int32_t rowIndex, int32_t columnIndex) {
    const int32_t index = columnIndex + rowIndex * GarageCleanupCard::Width;
    if (GarageCleanupSlotItemIndicator* slot = Slot(index)) slot->TriggerFillAnimation();

    RewardList rewards;
    const Vantor::Ptr<PlayerModel> player = Player();
    // Looked up by the id that came with the claim, not taken from _eventModel, which may be null
    // or hold another event. If it is not found, the list stays empty and the board is still
    // refreshed.
    const GarageCleanupEventModel* event = player ? player->GarageCleanupEvents->TryGetState(eventId) : nullptr;
    if (event) {
        if (const auto slotReward = event->GetSlotFillReward()) rewards = slotReward->Rewards.OrEmpty();
    }
    FlyRewards(rewards, index);
    Refresh(/*refreshBoard=*/true);
}

// Gathers the rewards of all claimed patterns and the reward for filling the slot into one flight
// from the last claimed slot, then starts the wave from there. A pattern without a reward row adds
// nothing but still takes part in the wave.
void GarageCleanupEventMenu::OnPatternsClaimed(GarageCleanupEventId eventId, const Patterns& claimedPatterns,
                                               int32_t lastClaimedRowIndex, int32_t lastClaimedColumnIndex) {
    const int32_t index = lastClaimedColumnIndex + lastClaimedRowIndex * GarageCleanupCard::Width;
    const Vantor::Ptr<PlayerModel> player = Player();
    if (!player) return;

    RewardList rewards;
    for (const GarageCleanupPatternInfo& pattern : claimedPatterns) {
        if (const GarageCleanupRewardInfo* row = GarageCleanupCard::RewardRow(*player, pattern.RewardId)) {
            for (const auto& reward : row->Rewards.OrEmpty()) rewards.push_back(reward);
        }
    }
    if (const GarageCleanupEventModel* event = player->GarageCleanupEvents->TryGetState(eventId)) {
        if (const auto slotReward = event->GetSlotFillReward()) {
            for (const auto& reward : slotReward->Rewards.OrEmpty()) rewards.push_back(reward);
        }
    }
    FlyRewards(rewards, index);

    // The routine outlives this call, so the lambda copies the patterns; a captured reference
    // would dangle after the first wait. A position takes the column as X and the row as Y, the
    // reverse of this method's parameter order.
    StartRoutine(PropagatingAnimationRoutine(
        {lastClaimedColumnIndex, lastClaimedRowIndex},
        [player, claimedPatterns](Position position) { return CanTriggerPos(*player, position, claimedPatterns); },
        [this](int32_t slotIndex) {
            if (GarageCleanupSlotItemIndicator* slot = Slot(slotIndex)) slot->TriggerFillAnimation();
        },
        /*refreshBeforeAnimation=*/true));
}

bool GarageCleanupEventMenu::CanTriggerPos(const PlayerModel& player, Position position, const Patterns& claimed) {
    // The rings of a wave run past the edges of the board, so positions outside it are turned away
    // before any pattern is asked about them.
    if (!GarageCleanupCard::IsValidPos(position)) return false;
    // One pattern that marks the position is enough, so several patterns claimed at once share a
    // single wave.
    return std::ranges::any_of(claimed, [&](const GarageCleanupPatternInfo& pattern) {
        return GarageCleanupCard::Marks(player, pattern, position);
    });
}

// Triggers the start slot and then widening square rings around it, pausing after each. The
// position and both functions are taken by value because the routine needs them after its waits,
// when the caller's own copies are gone.
Routine GarageCleanupEventMenu::PropagatingAnimationRoutine(Position start, std::function<bool(Position)> canTriggerPos,
                                                            std::function<void(int32_t)> triggerAction,
                                                            bool refreshBeforeAnimation) {
    _patternAnimRunning = true;
    triggerAction(start.SlotIndex());
    if (refreshBeforeAnimation) Refresh(/*refreshBoard=*/true);
    co_await WaitSeconds(_patternAnimTiming);

    // Ring r is the border of a square with sides of 2r + 1 slots. From (2, 2), ring 1 covers
    // columns and rows 1 to 3 without the centre, and ring 2 covers the border of 0 to 4.
    for (int32_t ring = 1;; ++ring) {
        bool triggered = false;
        // Because of the doubled corners, ring 1 makes 12 visits for its 8 slots, so triggerAction
        // must bear a second call for the same slot within a ring.
        const auto visit = [&](Position position) {
            if (!canTriggerPos(position)) return;
            triggerAction(position.SlotIndex());
            triggered = true;
        };
        // The top and bottom rows of the ring, then its left and right columns; the corners come twice.
        for (int32_t i = 0; i <= 2 * ring; ++i) {
            visit({start.X - ring + i, start.Y - ring});
            visit({start.X - ring + i, start.Y + ring});
        }
        for (int32_t i = 0; i <= 2 * ring; ++i) {
            visit({start.X - ring, start.Y - ring + i});
            visit({start.X + ring, start.Y - ring + i});
        }
        co_await WaitSeconds(_patternAnimTiming);

        // Bounds the loop if canTriggerPos accepts positions without end. With a height of 5 it
        // stops after ring 6, since 6 + 1 > 5 + 1. A test limited to the board ends sooner: on a
        // board of 5 by 5 ring 5 lies outside it from any start, triggers nothing and leaves by
        // the check below.
        if (ring + 1 > GarageCleanupCard::Height + 1) {
            CLog::Error("Failsafe triggered!");
            break;
        }
        if (!triggered) break;
    }
    _patternAnimRunning = false;
}

// Checks once per UpdateInterval whether the ending-soon mark is due, so it can appear while the
// popup stays open. It reads _eventModel on each turn and ends when that is null; Refresh starts
// it again when it finds an event.
Routine GarageCleanupEventMenu::EndingSoonRoutine() {
    while (_eventModel) {
        const Vantor::Ptr<PlayerModel> player = Player();
        if (!player) break;
        SetActive(_endingSoonGo, GameEventExtensions::IsEndingSoon(*_eventModel->Info(), *player));
        co_await WaitSeconds(UpdateInterval);
    }
}

// Refresh comes here with a null _eventModel, so LastBoardIsFull is false and NegativeActionDone
// takes its ordinary way back.
Routine GarageCleanupEventMenu::CloseAfterTransition() {
    co_await WaitUntil([this] { return !Menus().IsInTransition(); });
    NegativeActionDone();
}

bool GarageCleanupEventMenu::LastBoardIsFull() const {
    if (!_eventModel) return false;
    return _eventModel->Level + 1 >= _eventModel->Info()->LevelCount() && _eventModel->IsFilled();
}

// The event may have ended since the last refresh, so button handlers ask for it again here before
// acting. On null they simply return, because the Refresh made here has already begun to close the
// popup.
GarageCleanupEventModel* GarageCleanupEventMenu::ShownEventOrRefresh() {
    const Vantor::Ptr<PlayerModel> player = Player();
    _eventModel = player ? GarageCleanupCard::ShownEvent(*player) : nullptr;
    if (_eventModel) return _eventModel.Get();

    CLog::Warning("Failed getting active event");
    Refresh(/*refreshBoard=*/true);
    return nullptr;
}

// After the last card is full, going back closes every popup instead of returning to the one
// below.
void GarageCleanupEventMenu::NegativeActionDone() {
    if (LastBoardIsFull()) {
        Menus().ForceCloseAllPopups();
        return;
    }
    PopupSection::NegativeActionDone();
}

void GarageCleanupEventMenu::CloseMenuButton() {
    if (LastBoardIsFull()) {
        Menus().ForceCloseAllPopups();
        AudioExtensions::Click(SharedAudioPlayer());
        return;
    }
    // The click sounds only if the menus accept the step back.
    if (Menus().NavigateBack(this)) AudioExtensions::Click(SharedAudioPlayer());
}

// Starts at the corner (0, 0) and accepts every position on the board, so the reveal spreads
// towards the opposite corner: on a board of 5 by 5, ring 4 reaches slot (4, 4) and ring 5 finds
// nothing and ends the wave.
void GarageCleanupEventMenu::StartRevealWave(bool refreshBeforeAnimation) {
    StartRoutine(PropagatingAnimationRoutine(
        {0, 0}, [](Position position) { return GarageCleanupCard::IsValidPos(position); },
        [this](int32_t slotIndex) {
            if (GarageCleanupSlotItemIndicator* slot = Slot(slotIndex)) slot->TriggerRevealAnimation();
        },
        refreshBeforeAnimation));
}

void GarageCleanupEventMenu::OnPressStartEventButton() {
    if (Menus().RefusesClick(this)) return;
    GarageCleanupEventModel* event = ShownEventOrRefresh();
    if (!event || !MenuState().TryStartEvent(*event)) return;

    StartRevealWave(/*refreshBeforeAnimation=*/true);
}

// Moves to the next level and starts it in one press. If the move is refused, it offers the
// missing diamonds where that is the reason and redraws the popup.
void GarageCleanupEventMenu::OnPressNewBoardButton() {
    if (Menus().RefusesClick(this)) return;
    GarageCleanupEventModel* event = ShownEventOrRefresh();
    if (!event) return;

    if (MenuState().TryStartNextLevel(*event)) {
        // Draws the new card before its level is started, while RefreshIndicator still hides the
        // slots. The event is then read from _eventModel, which this call may have changed.
        Refresh(/*refreshBoard=*/true);
        if (!_eventModel || !MenuState().TryStartEvent(*_eventModel)) return;
        // Only the panels and progress change here. The board is left alone, and the wave gets
        // false for the same reason, so that the slots are uncovered by the wave and not by a
        // redraw.
        Refresh(/*refreshBoard=*/false);
        StartRevealWave(/*refreshBeforeAnimation=*/false);
        return;
    }

    const int32_t price = event->GetNextBoardGemCost();
    const Wallet& wallet = *Player()->Wallet;
    // With a price of 50 and 30 diamonds held, the popup asks for the missing 20.
    if (!wallet.HasEnoughDiamonds(price)) {
        ShowNotEnoughSomethingPopupMenu(Menus(), Currencies::Diamonds, price - wallet.GetAmountOfDiamonds(),
                                        CurrentPopup::HidesFirst);
    }
    Refresh(/*refreshBoard=*/true);
}

// The item grows to 1.25 and then shrinks to 0, each in half of _spawnerClaimSeconds: 0.3 seconds
// each at the default of 0.6. Only the callback at the end closes the popups, so the animation is
// seen in full.
void GarageCleanupEventMenu::OnPressClaimSpawnerItemButton() {
    if (Menus().RefusesClick(this)) return;
    GarageCleanupEventModel* event = ShownEventOrRefresh();
    if (!event) return;

    MenuState().TryClaimSpawnerItem(*event);
    // The item flies off the panel before the garage opens.
    Sequence::Start(this)
        .Append(TweenLocalScale(_spawnerItem->Object(), 1.25f, Timing(_spawnerClaimSeconds / 2)))
        .Append(TweenLocalScale(_spawnerItem->Object(), 0.0f, Timing(_spawnerClaimSeconds / 2)))
        .AppendCallback([this] { OnClaimSpawnerAnimationFinished(); });
}

void GarageCleanupEventMenu::OnClaimSpawnerAnimationFinished() {
    ToTheGarage();
}

void GarageCleanupEventMenu::OnPressBoardButton() {
    if (Menus().RefusesClick(this)) return;

    ToTheGarage();
}

// The popups close even if there is no Hud to navigate with; the player then stays on the present
// screen.
void GarageCleanupEventMenu::ToTheGarage() {
    Menus().ForceCloseAllPopups();
    Hud* navigation = Hud::Instance();
    if (!navigation) return;
    // The card opens over the house and, from the to-do list, over any board: from a board the way to the garage
    // is a switch of boards, which the house's garage button does not make.
    const Vantor::Ptr<PlayerModel> player = Player();
    if (navigation->BoardIsVisible() && player) {
        return navigation->TransitionToMergeBoard(*player, MergeBoardId::Garage, /*forceVisualRebuild=*/false);
    }
    navigation->TransitionToBoard("Garage");
}

void GarageCleanupEventMenu::OpenInfoPopup() {
    if (Menus().RefusesClick(this)) return;

    ShowGarageCleanupInfoPopup(Menus());
}

void GarageCleanupEventMenu::OnPressEventCompletedButton() {
    if (Menus().RefusesClick(this)) return;

    Menus().ForceCloseAllPopups();
}

// The bar shows the reward of a single highlighted pattern, while the panel opened here receives
// the whole highlighted list. An empty list opens nothing.
void GarageCleanupEventMenu::OnPressProgressBarReward() {
    if (Menus().RefusesClick(this)) return;
    GarageCleanupEventModel* event = ShownEventOrRefresh();
    if (!event) return;
    const GarageCleanupPatternSetInfo* patterns = GarageCleanupCard::LevelPatterns(*event);
    if (!patterns) return;

    const Patterns& highlighted = GarageCleanupEventModel::GetHighlightedPatterns(*patterns);
    if (!highlighted.empty()) OnPatternPressed(*event, highlighted);
}

// Uses the same routine as a real claim, so slot taps are refused while it runs and the board is
// refreshed at its start. The start comes from the two test properties, (2, 2) by default.
void GarageCleanupEventMenu::PatterClaimTest() {
    const Vantor::Ptr<PlayerModel> player = Player();
    if (!player) return;
    const GarageCleanupPatternSetInfo* basic =
        player->Config().GarageCleanupPatternSets.TryGetValue(GarageCleanupPatternSetId::FromString("Basic"));
    if (!basic) return;

    const Patterns& patterns = GarageCleanupEventModel::GetHighlightedPatterns(*basic);
    StartRoutine(PropagatingAnimationRoutine(
        {_patternAnimTestX, _patternAnimTestY},
        [player, patterns](Position position) { return CanTriggerPos(*player, position, patterns); },
        [this](int32_t slotIndex) {
            if (GarageCleanupSlotItemIndicator* slot = Slot(slotIndex)) slot->TriggerFillAnimation();
        },
        /*refreshBeforeAnimation=*/true));
}

} // namespace Client
