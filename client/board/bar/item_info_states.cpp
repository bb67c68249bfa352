/*
 * Decides what the item bar shows for the selected item and keeps it current. The methods that
 * show an item set the visible button groups, call BeginState and fill in texts, prices, timers
 * and the callback that a later tap runs. The helpers behind them read _currentItem instead of a
 * parameter, so they may run only once an item is selected. Refresh follows changes over time: it
 * renews prices and rebuilds the state when a chest becomes ready or a producer's abilities
 * change. ClearSelection and SetUndoState end a selection by setting _currentItem to null, which
 * Refresh tests before it touches the item.
 */
#include "client/app/session/vantor_client.h"
#include "client/app/time/timer.h"
#include "client/board/bar/board_item_info_panel.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/pooled_skeleton_ui_merge_item.h"
#include "client/ui/animation/tweened_objects.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "engine/frame/frame_clock.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/game_feature_id.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

std::string PlainDescriptionOf(const MergeItem& item) {
    return LocMan::GetDescription(item.ItemType(), item.Definition().LevelNumber);
}

bool ShowsCooldownTimers(const PlayerModel& player) {
    return PlayerExtensions::FeatureEnabled(player, GameFeatureId::SpawnerCooldownTimerEnabled);
}

void ShowStandingTime(TimerControl& timer, std::string_view time) {
    // A countdown left over from an earlier item would otherwise go on and replace the fixed text.
    timer.Stop();
    SetActive(&timer, true);
    timer.SetIconFill(1);
    timer.SetText(time);
}

void ShowPrice(CurrencyButton& button, MergeItem::Price price) {
    button.SetCurrencyAndText(price.first, std::to_string(price.second));
}

} // namespace

void ItemInfoArea::SetActionState(const Item& selectedItem, Callback positiveAction) {
    ShowOnlyGroup(FeatureGroup::Action);
    RefreshItemData(BeginState(selectedItem, /*hasInfoButton=*/false));
    _genericActionButtonText->SetText(LocMan::Get("StatusBar_Enter_Portal"));
    _genericActionItemPositiveCallback = std::move(positiveAction);
}

void ItemInfoArea::SetGarageCleanupEventProducerState(const Item& selectedItem, Callback positiveAction) {
    // The three groups named here get their visibility below: ShowSaleAndSpeedUp settles the price
    // groups, and the presence of a callback settles the action button.
    DeactivateGroups({FeatureGroup::Action, FeatureGroup::Currency, FeatureGroup::SpeedUp});
    const bool animate = BeginState(selectedItem, /*hasInfoButton=*/false, MayCountDown(*selectedItem));
    SetDescription(PlainDescriptionOf(*selectedItem), animate);
    ShowProducerCooldown();
    ShowSaleAndSpeedUp();
    SetGroupEnabled(FeatureGroup::Action, positiveAction != nullptr);
    _genericActionButtonText->SetText(LocMan::Get("Button_Text_Show"));
    _genericActionItemPositiveCallback = std::move(positiveAction);
}

void ItemInfoArea::SetBubbleItemState(const Item& itemInBubble, Callback positive) {
    ShowOnlyGroup(FeatureGroup::Currency);
    const bool animate = BeginState(itemInBubble, /*hasInfoButton=*/true, /*countsDown=*/true);
    SetDescription(LocMan::Get("StatusBar_BreakBubbleDescription"), animate);

    const VantTime bursts = itemInBubble->Bubble().GetBubbleEndTime();
    // The timer takes a start and an end, and the start is worked out backwards from the burst: a
    // burst at 600 s with a duration of 60 s gives a span from 540 s to 600 s.
    _itemTimer->Initialize(bursts - itemInBubble->Definition().BubbleFeatures->BubbleDuration, bursts);
    const auto [currency, amount] = itemInBubble->Bubble().GetBubbleOpenCost();
    _currencyButton->SetCurrencyAndAmount(currency, amount);
    _currencyDescriptionText->SetText(LocMan::Get("StatusBar_Get"));
    _bubbleItemPositiveCallback = std::move(positive);
}

void ItemInfoArea::SetPartiallyVisibleState(const Item& selectedItem, Callback positiveCallback) {
    ShowOnlyGroup(FeatureGroup::Currency);
    const bool animate = BeginState(selectedItem, /*hasInfoButton=*/false);
    SetDescription(LocMan::Get("StatusBar_UnlockDustyItemDescription"), animate);
    ShowPrice(*_currencyButton, {Currencies::Diamonds, selectedItem->GetUnlockValue().second});
    _currencyDescriptionText->SetText(LocMan::Get("StatusBar_Unlock"));
    _unlockItemPositiveCallback = std::move(positiveCallback);
}

void ItemInfoArea::SetChestState(MergeBoardId newBoardId, Coordinate chestCoordinate, const Item& chest,
                                 bool canOpenChest) {
    // ChestButtonClicked and FastOpenChest send this board id and coordinate with their actions,
    // so they must belong to the chest that is shown.
    _boardId = newBoardId;
    _currentItemCoordinate = chestCoordinate;
    BeginState(chest, /*hasInfoButton=*/true, /*countsDown=*/true);
    _itemIconTweenedItem->Show();
    UpdateChestState(canOpenChest);
}

// Works out the state afresh from the chest and the current time, so it can be called again after
// an action or during a refresh. The caller's canOpenChest counts only for a chest that is neither
// ready, lootable nor opening.
void ItemInfoArea::UpdateChestState(bool canOpenChest) {
    const MergeItem& chest = *_currentItem;
    const VantTime now = Timer::StrictLogicTime();
    _itemTimer->Hide();

    // Tested before IsOpening, so that a finished chest is offered for opening and no longer for a
    // paid speed-up.
    if (chest.Chest().IsReadyForOpen(now) || chest.Chest().IsLootable()) {
        _chestState = ChestOpeningState::CanBeOpened;
        DeactivateGroups({});
        SetDescription(LocMan::Get("StatusBar_ChestCanBeOpenedDescription"), /*animate=*/false);
    } else if (chest.Chest().IsOpening(now)) {
        _chestState = ChestOpeningState::Opening;
        ShowOnlyGroup(FeatureGroup::Currency);
        SetDescription(LocMan::Get("StatusBar_OpeningChestDescription"), /*animate=*/false);
        _itemTimer->Initialize(chest.Chest().GetChestState()->OpenStartTime(),
                               chest.Chest().GetChestState()->EstimatedEndTime());
        _currencyButton->SetCurrencyAndAmount(Currencies::Diamonds, chest.Chest().GetFastOpenCost(now).second);
        _currencyDescriptionText->SetText(LocMan::Get("StatusBar_SpeedUp"));
    } else if (canOpenChest) {
        _chestState = ChestOpeningState::Default;
        ShowOnlyGroup(FeatureGroup::TimerActivation);
        _timerActivationDescriptionText->SetText("");
        _timerActivationButtonText->SetText(LocMan::Get("StatusBar_Open"));
        ShowStandingTime(*_timerActivationGroupTimer,
                         LocMan::GetFormattedDeltaTime(chest.Chest().GetChestOpenDuration()));
        RefreshItemData(/*animate=*/false);
    } else {
        _chestState = ChestOpeningState::CanNotBeOpened;
        DeactivateGroups({});
        SetDescription(LocMan::Get("StatusBar_AlreadyOpeningChestDescription"), /*animate=*/false);
    }
}

void ItemInfoArea::BeginToolState(const Item& tool, FeatureGroup group) {
    ShowOnlyGroup(group);
    const bool animate = BeginState(tool, /*hasInfoButton=*/true);
    SetDescription(PlainDescriptionOf(*tool), animate);
}

void ItemInfoArea::ShowStoredTime(std::string_view captionId, std::string_view time) {
    _timerGroupDescriptionText->SetText(LocMan::Get(captionId));
    ShowStandingTime(*_timerGroupTimer, time);
}

void ItemInfoArea::SetActiveBoosterState(const Item& selectedItem) {
    BeginToolState(selectedItem, FeatureGroup::TimerActivation);
    _timerActivationDescriptionText->SetText(LocMan::Get("UI_TimeLeft"));
    // Blanks the time first, so that a booster without a remaining duration does not show the time
    // of the item before it.
    ShowStandingTime(*_timerActivationGroupTimer, "");
    if (const auto remaining = selectedItem->Booster().GetRemainingDuration()) {
        _timerActivationButtonText->SetText("II");
        // The countdown needs a point in time, not a duration: at 1000 s with 90 s remaining it
        // runs to 1090 s.
        _timerActivationGroupTimer->Initialize(Player().CurrentTime() + *remaining);
    }
}

void ItemInfoArea::SetInactiveBoosterState(const Item& selectedItem) {
    BeginToolState(selectedItem, FeatureGroup::Timer);
    const auto remaining = selectedItem->Booster().GetRemainingDuration();
    ShowStoredTime("UI_TimeLeft", remaining ? LocMan::GetFormattedDeltaTime(*remaining) : "");
}

void ItemInfoArea::SetInfiniteEnergyState(const Item& selectedItem) {
    BeginToolState(selectedItem, FeatureGroup::Timer);
    const auto duration = selectedItem->InfiniteEnergyDuration();
    if (!duration) {
        SetDescription(PlainDescriptionOf(*selectedItem), /*animate=*/true);
        return ShowStoredTime("UI_TimeLeft", "Data Missing!");
    }

    // Integer division drops a started hour: 90 minutes are 5,400,000 ms, which divided by
    // 3,600,000 gives 1, and 30 minutes give 0.
    const int64_t wholeHours = duration->Milliseconds / VantDuration::FromHours(1).Milliseconds;
    const int level = selectedItem->Definition().LevelNumber;
    // Replaces the plain description that BeginToolState has just set, because this text needs the
    // hours.
    _descriptionText->SetText(LocMan::GetDescriptionForCollectable(selectedItem->ItemType(), level, wholeHours));
    ShowStoredTime("UI_TimeLeft", LocMan::GetFormattedDeltaTime(*duration));
}

void ItemInfoArea::SetChargeState(const Item& selectedItem) {
    BeginToolState(selectedItem, FeatureGroup::Amount);
    _amountGroupValueText->SetText(Format("x {0}", selectedItem->RemainingCharges()));
}

void ItemInfoArea::SetTimeStorageState(const Item& selectedItem) {
    BeginToolState(selectedItem, FeatureGroup::Timer);
    ShowStoredTime("UI_TimeAmount", LocMan::GetFormattedDeltaTime(selectedItem->RemainingTimeContained()));
}

void ItemInfoArea::ShowStandardSpawnerOrActivationItemInfo(const Item& selectedItem) {
    if (!selectedItem) return CLog::Warning("Current item is null");

    DeactivateGroups({FeatureGroup::Currency, FeatureGroup::SpeedUp});
    RefreshItemData(BeginState(selectedItem, /*hasInfoButton=*/true, MayCountDown(*selectedItem)));
    // Both countdowns use _itemTimer, so a resting producer's cooldown takes precedence and decay
    // is considered only without one.
    if (!ShowProducerCooldown()) ShowDecayCountdown();
    ShowSaleAndSpeedUp();
}

void ItemInfoArea::ShowSaleAndSpeedUp() {
    const PlayerModel& player = Player();
    const bool canBeSold = _currentItem->CanBeSold(player.Config()) && ProgressState::GetCanSellItems(player);
    SetGroupEnabled(FeatureGroup::Currency, canBeSold);
    if (canBeSold) {
        const auto board = EngineBoardController::Instance()->CurrentBoard();
        ShowPrice(*_currencyButton, board->SellPrice(*_currentItem, player.Config()));
        _currencyDescriptionText->SetText(LocMan::Get("StatusBar_Sell"));
    }

    const bool canBeSpedUp = _currentItem->CanBeSpedUp();
    SetGroupEnabled(FeatureGroup::SpeedUp, canBeSpedUp);
    if (canBeSpedUp) ShowPrice(*_speedUpButton, SpeedUpCost());
}

// Worked out anew on each call, for the button's label as well as for the check in
// SpeedUpButtonClicked, so the amount checked is that of the tap and not the one last drawn.
MergeItem::Price ItemInfoArea::SpeedUpCost() const {
    GenerationContext context(Player());
    return _currentItem->GetSpeedUpCost(context, Timer::StrictLogicTime());
}

// Tells whether a countdown is possible for the item, not whether one is running. Callers pass the
// answer to BeginState before ShowProducerCooldown or ShowDecayCountdown gets to start a timer.
bool ItemInfoArea::MayCountDown(const MergeItem& item) {
    if (!ShowsCooldownTimers(Player())) return false;
    // A producer whose charges come back at once never rests.
    const auto& cycle = item.Definition().ActivationFeatures->ActivationCycle;
    if (item.Activation().SupportsActivation() && cycle) {
        const CycleTiming timing = cycle->Timing();
        // One positive delay is enough: with no delay between steps but 30 s between cycles, the
        // producer still rests.
        if (timing.StepDelay > VantDuration::Zero || timing.DelayBetweenCycles > VantDuration::Zero) return true;
    }
    return item.Decay().IsItemDecayableWithBoosterAcceleration() || IsBoosterThatIsActive(&item.Definition());
}

// The result says whether the producer is cooling down, not whether a timer was started: with the
// cooldown feature off it still returns true, and ShowStandardSpawnerOrActivationItemInfo then
// skips the decay.
bool ItemInfoArea::ShowProducerCooldown() {
    const MergeItem& item = *_currentItem;
    if (!item.Activation().SupportsActivation() || item.Activation().CanBeActivated()) return false;

    const auto total = item.Activation().GetCurrentActivationStateDuration();
    const auto remaining = item.Activation().HowFarIsNextActivationStorageFillStep(Timer::EstimatedLogicTime());
    if (!total || !remaining || *remaining <= VantDuration::Zero) return false;

    if (ShowsCooldownTimers(Player())) _itemTimer->Initialize(total, remaining);
    return true;
}

void ItemInfoArea::ShowDecayCountdown() {
    const MergeItem& item = *_currentItem;
    if (!item.Decay().IsItemDecayableWithBoosterAcceleration() && !IsBoosterThatIsActive(&item.Definition())) return;

    const auto lifeEnd = item.Decay().GetEstimatedLifeEndTime();
    // A life end that has already been reached gets no timer, as there is nothing left to count
    // down.
    if (!lifeEnd || *lifeEnd <= Timer::StrictLogicTime() || !ShowsCooldownTimers(Player())) return;

    _itemTimer->Initialize(item.Extra().DecayState->StartTime, lifeEnd);
}

void ItemInfoArea::SetUndoState(bool commonItem) {
    _currentItem = nullptr;
    // The undo's title stands where the strip of an event's board would.
    DisableSeasonalInfo();
    // The moment is noted only when the undo first appears, and before ShowOnlyGroup makes the
    // group active, since afterwards this test would fail. Calls made while the undo is already up
    // do not lengthen the wait in UndoButtonClicked.
    if (!IsActiveSelf(_undoGroup)) _undoShownAt = Engine::Time::RealNow();
    ShowOnlyGroup(FeatureGroup::Undo);
    const UndoContent content(commonItem);
    SetTitle(content.Title(), /*animate=*/true);
    SetDescription(content.Description(), /*animate=*/true);
    SetCountsDown(false);
    _itemTimer->Hide();
}

bool ItemInfoArea::OffersUndo() const {
    // ClearSelection also leaves no current item, so the visible group is what tells an offered
    // undo from an empty bar.
    return !_currentItem && IsActiveSelf(_undoGroup);
}

// ClearSelection by itself leaves the seasonal strip in place; deselecting takes that away too.
void ItemInfoArea::DeselectItem() {
    ClearSelection();
    DisableSeasonalInfo();
}

void ItemInfoArea::ClearSelection() {
    _itemIcon->DisposeSkeleton();
    _currentItem = nullptr;
    _bubbleItemPositiveCallback = nullptr;
    _unlockItemPositiveCallback = nullptr;
    // GenericActionButtonClicked tests this callback and not the current item, so one that was
    // kept could still run for an item that is no longer selected.
    _genericActionItemPositiveCallback = nullptr;
    DeactivateGroups({});
    SetTitle("", /*animate=*/true);
    SetDescription(LocMan::Get("StatusBar_DefaultDescription"), /*animate=*/true);
    SetInfoButtonEnabled(false);
    SetCountsDown(false);
    _itemTimer->Hide();
}

void ItemInfoArea::Refresh() {
    // The scene outlasts its session by a moment.
    if (!VantorClient::PlayerModel()) return;
    // Comes before the test for an item, so that the event's countdown goes on while nothing is
    // selected.
    if (ShowsSeasonalInfo()) _seasonalEventInfoPanel->UpdateElement(Player().CurrentTime());
    if (!_currentItem) return;
    // Such an item may also be a chest or a producer, and refreshing it as one would replace the
    // offer to buy it.
    if (_currentItem->IsItemLocked() || _currentItem->Bubble().IsInsideBubble()) return;

    if (_currentItem->Chest().IsChest()) return RefreshChest();
    if (_currentItem->Activation().SupportsActivation() || _currentItem->Spawning().SupportsSpawning())
        RefreshProducer();
}

void ItemInfoArea::RefreshChest() {
    if (_chestState != ChestOpeningState::Opening) return;

    const VantTime now = Timer::StrictLogicTime();
    _currencyButton->SetAmount(_currentItem->Chest().GetFastOpenCost(now).second);
    // The ready branch of UpdateChestState applies here whatever the flag, and since it leaves
    // Opening, the next refresh returns at once.
    if (_currentItem->Chest().IsReadyForOpen(now)) UpdateChestState(/*canOpenChest=*/true);
}

void ItemInfoArea::RefreshProducer() {
    // The methods below take the item by reference, so they are given a copy and not the member,
    // which a new state may overwrite.
    const Item item = _currentItem;
    const bool canBeActivated = item->Activation().SupportsActivation() && item->Activation().CanBeActivated();
    // While both abilities match the remembered flags, only the speed-up price is renewed; the
    // full rebuild, with its texts and groups, is kept for a real change.
    if (canBeActivated == _selectedItemCanBeActivated && item->Spawning().CanSpawn() == _selectedItemCanSpawn) {
        if (item->CanBeSpedUp()) ShowPrice(*_speedUpButton, SpeedUpCost());
    } else if (IsGarageCleanupEventProducer(&item->Definition())) {
        SetGarageCleanupEventProducerState(item, _genericActionItemPositiveCallback);
    } else {
        ShowStandardSpawnerOrActivationItemInfo(item);
    }
}

} // namespace Client
