/*
 * Turns a list of acts into animations on the grid of views, and keeps that grid in step with the
 * model. Reports for the shown board pass through OnAutomaticBoardStepRun and AddAct into the
 * list, while the board's own actions append to it directly. The consistency pass belongs just
 * before ProcessActs: it adds acts for cells where model and views disagree, and ProcessActs then
 * empties the list. The handlers read the model as it is now, so they have to cope with an item or
 * a view that is gone.
 */
#include "client/board/controller/board_playback.h"

#include <algorithm>
#include <cmath>

#include "client/analytics/builders/board_analytics.h"
#include "client/app/helpers/frame_timing.h"
#include "client/app/time/timer.h"
#include "client/audio/audio_skeleton_event_handler.h"
#include "client/board/controller/act_thinning.h"
#include "client/board/controller/board_geometry.h"
#include "client/board/controller/board_status.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/flights/rewards_animations.h"
#include "client/board/items/board_item_handler.h"
#include "client/ui/navigation/title_bar.h"
#include "client/ui/sound/audio_player.h"
#include "engine/scene/component.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/board_visual_effect.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float SpawnFlightSeconds = 0.75f;

// Spawn steps do not count, so the consistency pass may queue an Added act for a cell whose spawn
// is still in the list. ProcessAddedAct drops it when the spawn has already made the view.
bool Adds(BoardStepResult step) {
    return step == BoardStepResult::Added;
}

bool Removes(BoardStepResult step) {
    using enum BoardStepResult;
    return step == AutoDecayed || step == ManualDecay || step == Removed || step == Sold || step == Collect ||
           step == SinkIn || step == Consumed;
}

// Needs the definition of an item with bubble features, because the pointer is followed directly.
// Both callers handle bubble steps.
int32_t OpenCostOf(const ItemDefinition& bubbled) {
    return bubbled.BubbleFeatures->OpenQuantity;
}

// The reward list only feeds the flight; nothing is granted here. `onLanding` may be empty, as it
// is for event progress.
void FlyToHud(const ItemDefinition& collected, Vector2 from, IRewardsAnimations::Callback onLanding) {
    const RewardList rewards{
        MakeShared<RewardItem>(MergeBoardId::Garage, collected, 1, false, CurrencySource::Unknown)};
    FindInScene<IRewardsAnimations>()->AnimateRewardsCollection(from, rewards, std::nullopt, std::move(onLanding));
}

/// Flies what the collection yields to its counter. False for a kind of collection that yields nothing to fly.
bool FlyYield(const ICollectAction* action, const ItemDefinition& collected, Vector2 from) {
    if (const auto* collectCurrency = dynamic_cast<const CollectCurrencyAction*>(action)) {
        const auto [currency, amount] = collectCurrency->ValueCalculator->CalculateCollectValue(collected);
        // Nothing flies, but true still makes the caller let the view go instead of logging an
        // unknown action.
        if (currency == Currencies::None) return true;
        // Captures copies, because the callback runs at the landing, when this call has long
        // returned. The counter changes only then.
        FlyToHud(collected, from, [=] { TitleBar::Instance()->UpdateCurrencyAmount(currency, amount); });
    } else if (dynamic_cast<const CollectEventProgressAction*>(action)) {
        FlyToHud(collected, from, {});
    } else if (dynamic_cast<const InfiniteEnergyCollectAction*>(action)) {
        FlyToHud(collected, from, [] { TitleBar::Instance()->UpdateInfiniteEnergy(true); });
    } else {
        return false;
    }
    return true;
}

} // namespace

BoardPlayback::BoardPlayback(const ShownBoard& shown, BoardViews& views, BoardStatus& status, Component& owner)
    : _shown(shown), _views(views), _status(status), _owner(owner) {}

void BoardPlayback::OnAutomaticBoardStepRun(MergeBoardId boardId, const MergeBoardActs& acts) {
    if (boardId != _shown.Id) return;
    for (const MergeBoardAct& act : acts) AddAct(act);
}

void BoardPlayback::OnVisualEffectRequest(const IBoardVisualEffect& effect) {
    // The type needs its namespace here, since the member function of the same name hides it
    // inside the class.
    if (const auto* spread = dynamic_cast<const GameLogic::SpreadMergeBoardActs*>(&effect)) {
        SpreadMergeBoardActs(*spread);
    } else {
        CLog::Warning("Unknown visual effects request [request={0}]", typeid(effect).name());
    }
}

void BoardPlayback::SpreadMergeBoardActs(const GameLogic::SpreadMergeBoardActs& effect) {
    if (effect.BoardId() != _shown.Id) return;

    std::vector<std::function<void()>> arrivals;
    for (const MergeBoardAct& act : effect.Acts) {
        // The board's id is fixed when the effect starts. If another board is shown by the time an
        // act arrives, the act is dropped, yet the count still goes down.
        arrivals.emplace_back([this, act, boardId = _shown.Id] {
            --_outstandingSpreadActs;
            OnAutomaticBoardStepRun(boardId, {act});
        });
    }
    // Has to come before the next line: the move empties the vector, and an arrival that ran
    // before the count was raised would wrap the unsigned number below zero. Overlapping effects
    // share the one count.
    _outstandingSpreadActs += arrivals.size();
    _owner.StartRoutine(EngineExtensions::SpreadActionsOver(std::move(arrivals), effect.DurationToSpreadOver));
}

void BoardPlayback::AddAct(const MergeBoardAct& act) {
    // Only reported acts meet this test and restart the hint's wait. What actions append through
    // Acts() does neither.
    if (!_shown.ReadyForUpdates) return;

    _unprocessedActs->push_back(act);
    _status.Hint().RestartWait();
}

// The consistency pass, for items that came or went without an act.
void BoardPlayback::CreateActForAddedAndRemovedItems() {
    const BoardGrid items = _shown.CurrentBoard()->GetBoardItems();
    for (const Coordinate cell : AllCells) {
        const bool hasItem = items[cell] != nullptr;
        // Compares presence only. An item replaced by another in the same cell goes unnoticed here
        // and needs an act of its own.
        if (hasItem == (_views.AllViews()[cell] != nullptr)) continue;

        const auto explains = hasItem ? Adds : Removes;
        // Without this test a change would be played twice. For a sold item the model's cell is
        // empty while its view still stands; the Sold act in the list explains that, so no Removed
        // act is added.
        const bool isExplained = std::ranges::any_of(*_unprocessedActs, [&](const MergeBoardAct& act) {
            return act.ToCoordinate == cell && explains(act.BoardStepResult);
        });
        if (isExplained) continue;

        _unprocessedActs->emplace_back(hasItem ? BoardStepResult::Added : BoardStepResult::Removed, cell,
                                       Timer::StrictLogicTime());
    }
}

bool BoardPlayback::ProcessActs() {
    // Takes the acts out before playing them, so an act that is added during playback waits in the
    // emptied list for the next call and cannot disturb the loop.
    MergeBoardActs acts = std::exchange(*_unprocessedActs, {});
    PreprocessUnprocessedActs(acts);

    bool changed = false;
    // `|=` plays every act. A short-circuiting `||` would skip all acts after the first that
    // reports a change.
    for (const MergeBoardAct& act : acts) changed |= ProcessAct(act);
    return changed;
}

// Returns true when the step may have changed which items the task highlights should mark; steps
// that only animate a view return false.
bool BoardPlayback::ProcessAct(const MergeBoardAct& act) {
    const Coordinate cell = act.FromCoordinate;
    BoardItemHandler* view = _views.ViewAt(cell);

    switch (act.BoardStepResult) {
        using enum BoardStepResult;
        case AutoSpawned:
        case ManualSpawned: return ProcessAutoSpawnedOrManualSpawnedAct(act);
        case Added: return ProcessAddedAct(cell);
        case AutoDecayed:
        case ManualDecay:
            // `view` was looked up before the detach, which takes it out of the cell but leaves it
            // alive to play its last animation. A null from DetachView means there is nothing to
            // play.
            if (_views.DetachView(cell)) view->PlayDecay(_views.ReturnToPoolLater(view));
            return true;
        case Sold:
            if (_views.DetachView(cell)) view->PlaySell(_views.ReturnToPoolLater(view));
            return true;
        // The definition comes from the act, because the model's cell may be empty or hold another
        // item by now.
        case Collect: ProcessCollectionAct(*act.Item, cell); return true;
        case Removed: _views.RemoveView(cell); return true;
        case Merge: ProcessMergeAct(act); return true;
        case BecameVisible: ProcessBecameVisibleAct(cell); return true;
        case Transform: ProcessTransformAct(cell); return true;
        case BubbleDecay:
            MergeAnalyticsExtensions::BubbleExpired(Analytics(), *act.Item, act.Timestamp, OpenCostOf(*act.Item));
            ProcessTransformAct(cell);
            return true;
        case BubbleRemoved:
            MergeAnalyticsExtensions::BubblePurchased(Analytics(), *act.Item, act.Timestamp, OpenCostOf(*act.Item));
            return ProcessBubbleRemovedAct(cell);
        case SinkIn: ProcessSinkInAct(act); return false;
        case Consumed: ProcessConsumedAct(act); return false;
        case SpeedUpItem:
            // The same animation as in the time skip wave, with no delay.
            if (view) view->PlayTimeSkip(0);
            return false;
        case LevelUpItem:
            if (view) view->PlayLevelUp();
            return false;
        // These steps have nothing to play. They are listed instead of using a default, so that
        // the compiler can warn about a new step without a case.
        case Nothing:
        case BecamePartiallyVisible: break;
    }
    return false;
}

bool BoardPlayback::ProcessAutoSpawnedOrManualSpawnedAct(const MergeBoardAct& act) {
    const Shared<MergeItem> item = _shown.ItemAt(act.ToCoordinate);
    if (!item) return false;

    // An item from outside the board starts at the pocket button and has no producer to animate;
    // FromCoordinate is not used for it here.
    const Vector2 start =
        act.FromOutsideOfBoard ? _views.PocketButtonPosition() : _views.GetUISlotPosition(act.FromCoordinate);
    BoardItemHandler& view = _views.CreateItemForUI(act.ToCoordinate, *item, start, ItemSource::SpawningOrActivation);
    BoardItemHandler* producer = act.FromOutsideOfBoard ? nullptr : _views.ViewAt(act.FromCoordinate);
    const bool dragIsOngoing = _views.DraggedItem() != nullptr;
    if (act.BoardStepResult == BoardStepResult::ManualSpawned) {
        if (producer) producer->PlayManuallySpawnAnimation();
        view.PlayManuallySpawnedAnimation(dragIsOngoing);
    } else {
        if (producer) producer->PlayAutoSpawnAnimation();
        view.PlayAutoSpawnedAnimation(dragIsOngoing);
    }
    _views.MoveViewTo(&view, act.ToCoordinate, SpawnFlightSeconds);
    return _status.Highlights().Refresh(view, *item).Any;
}

bool BoardPlayback::ProcessAddedAct(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    if (!item || _views.ViewAt(cell)) return false;

    BoardItemHandler& view = _views.CreateItemForUI(cell, *item, _views.GetUISlotPosition(cell), ItemSource::Appeared);
    // Only the MergeGoal part of the refresh is reported, while a spawn reports Any.
    const bool isMergeGoal = _status.Highlights().Refresh(view, *item).MergeGoal;
    view.PlayTakenFromInventory();
    return isMergeGoal;
}

void BoardPlayback::ProcessMergeAct(const MergeBoardAct& act) {
    const Shared<MergeItem> result = _shown.ItemAt(act.ToCoordinate);
    // Set before the combine animation starts, so that the level is in place for sounds that go
    // with it.
    if (result) AudioSkeletonEventHandler::SetLastItemMergeLevel(result->Definition().LevelNumber);
    if (BoardItemHandler* target = _views.ViewAt(act.ToCoordinate); target && result) {
        target->PlayMergeCombine(result->Definition(), result->GetVisibility());
    }
    if (BoardItemHandler* source = _views.ViewAt(act.FromCoordinate)) source->PlayMergeOut();
    if (result && result->ShouldLogMergeAnalytics())
        MergeAnalyticsExtensions::ItemMerged(Analytics(), result->ItemType());

    // For a merge from (2,3) to (2,4), the view at (2,4) takes on the result and stays, the one at
    // (2,3) plays out and is removed afterwards, and the neighbours of (2,4) are revealed.
    _views.RemoveVisualItemAfterAnimation(act.FromCoordinate, act.ToCoordinate);
    RevealNeighbours(act.ToCoordinate);
    _views.UpdateItemEffectsAtCoordinate(act.ToCoordinate);
    _status.Hint().Stop();
}

void BoardPlayback::ProcessCollectionAct(const ItemDefinition& collected, Coordinate cell) {
    // The action may be null: each dynamic_cast then yields null too, and the chain ends in the
    // warning, which logs an empty name.
    const ICollectAction* action = collected.CollectableFeatures->CollectAction.Get();
    const auto letViewGo = [&] {
        if (BoardItemHandler* view = _views.DetachView(cell)) view->PlayCollect(_views.ReturnToPoolLater(view));
    };

    if (dynamic_cast<const TransformCollectAction*>(action)) {
        ProcessTransformAct(cell);
    } else if (dynamic_cast<const TimeSkipCollectAction*>(action)) {
        // The collected view leaves the grid first, so the wave does not play on it.
        letViewGo();
        PlayTimeSkipWave(cell);
    } else if (FlyYield(action, collected, _views.ScreenGeometry().CenterOf(cell))) {
        letViewGo();
    } else {
        // The view stays in its cell. This act is gone from the list by the next consistency pass,
        // which then adds a Removed act if the model's cell is empty.
        CLog::Warning("Don't know how to animate collect [action={0}]", action ? typeid(*action).name() : "");
    }
    SharedAudioPlayer()->PlayPossibleCollectSound(collected);
}

// The wave would take a second to cross the whole diagonal.
void BoardPlayback::PlayTimeSkipWave(Coordinate origin) {
    using VisualBoardConstants::VisibleSize;
    const double diagonal = std::hypot(VisibleSize.Width, VisibleSize.Height);
    for (const Coordinate cell : AllCells) {
        // Distance becomes a delay in seconds. With a diagonal of 10, a cell 3 across and 4 down
        // from the origin is 5 away and starts after 0.5 s.
        const double distance = std::hypot(cell.X - origin.X, cell.Y - origin.Y);
        if (BoardItemHandler* view = _views.AllViews()[cell])
            view->PlayTimeSkip(static_cast<float>(distance / diagonal));
    }
}

void BoardPlayback::ProcessTransformAct(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    BoardItemHandler* view = _views.ViewAt(cell);
    if (!item || !view) return;

    // The same view is kept and given the new definition, so the cell is never without a view
    // during the change.
    view->PlayTransformOutAndAppear(item->Definition(), item->GetVisibility());
    _status.Highlights().Refresh(*view, *item);
    _status.Hint().StopIfShownOn(view);
}

bool BoardPlayback::ProcessBubbleRemovedAct(Coordinate cell) {
    BoardItemHandler* view = _views.ViewAt(cell);
    if (!view) return false;

    view->RemoveFromBubble();
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    return item && _status.Highlights().Refresh(*view, *item).MergeGoal;
}

void BoardPlayback::ProcessBecameVisibleAct(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    BoardItemHandler* view = _views.ViewAt(cell);
    // Only a view that still looks partially visible plays this change. The neighbours are
    // revealed in any case, even if the item or the view is gone.
    if (item && view && view->GetItemVisibility() == ItemVisibility::PartiallyVisible) {
        view->StartFromPartialVisibleToVisibleProcess(item->Definition(), item->GetVisibility());
    }
    RevealNeighbours(cell);
    _views.UpdateItemEffectsAtCoordinate(cell);
    if (view) view->PlayRemoveDust();
}

void BoardPlayback::ProcessSinkInAct(const MergeBoardAct& act) {
    if (BoardItemHandler* view = _views.ViewAt(act.FromCoordinate)) view->PlayTransformOut();
    _views.RemoveVisualItemAfterAnimation(act.FromCoordinate, act.ToCoordinate);
}

void BoardPlayback::ProcessConsumedAct(const MergeBoardAct& act) {
    const Coordinate cell = act.FromCoordinate;
    const Shared<MergeItem> tool = _shown.ItemAt(cell);
    // A tool that is gone or used up sinks into its target. One with uses left is still in its own
    // cell in the model, so its view goes back there from where it was dropped.
    if (!tool || tool->IsFullyConsumed()) return ProcessSinkInAct(act);

    BoardItemHandler* view = _views.ViewAt(cell);
    if (!view) return;
    CLog::Log("[Board] Moving item back to original position [item={0}][x={1}][y={2}]",
              view->Object()->objectName().toStdString(), cell.X, cell.Y);
    _views.MoveViewTo(view, cell);
}

void BoardPlayback::RevealNeighbours(Coordinate cell) {
    // Only the four sides are revealed, not the diagonals. At the edge a side lies off the board,
    // and the null tests in StartRevealIfHidden end the matter there.
    for (const Offset side : {Offset::Left, Offset::Right, Offset::Top, Offset::Bot}) StartRevealIfHidden(cell + side);
}

void BoardPlayback::StartRevealIfHidden(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    BoardItemHandler* view = _views.ViewAt(cell);
    if (!item || !view || item->ItemType() == ItemType::None) return;

    // The view's own visibility decides, not the model's, which may already have moved on. A
    // neighbour that is already rendered is left alone, so repeated reveals do not restart the
    // animation.
    if (!MergeBoardVisualExtensions::ShouldBeRendered(view->GetItemVisibility())) {
        view->StartFromHiddenToPartialVisibleProcess(item->Definition(), item->GetVisibility());
    }
}

} // namespace Client
