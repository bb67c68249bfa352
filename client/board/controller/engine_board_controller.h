// The merge board on screen: one item view for each occupied cell of the garage or of an event board.
//
// Input and buttons only record intents. Once a frame these become player actions, in a fixed order, and the acts
// that the actions and the model's own timers report are played on the views. `BoardView` is its object.
//
// The controller is what the rest of the game knows of the board. It runs the frame and hands each job to one of its
// collaborators, which reach each other only through what they are given when they are made.
#pragma once

#include "client/app/singleton.h"
#include "client/board/controller/board_controller.h"
#include "client/board/controller/board_drops.h"
#include "client/board/controller/board_input.h"
#include "client/board/controller/board_intents.h"
#include "client/board/controller/board_playback.h"
#include "client/board/controller/board_selection.h"
#include "client/board/controller/board_showing.h"
#include "client/board/controller/board_status.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/controller/target_indicator.h"
#include "sdk/core/events/event.h"

Q_MOC_INCLUDE("client/board/merge_board_library.h")

namespace GameLogic {
class BoardEventModel;
class IBoardVisualEffect;
class SpreadMergeBoardActs;
} // namespace GameLogic

namespace Client {

class MergeBoardLibrary;
struct EventPrefab;

class EngineBoardController : public Singleton<EngineBoardController>, public IBoardController {
    Q_OBJECT
    QML_ELEMENT
    /// All that is seen of the board. It is active while the board is shown.
    ENGINE_REFERENCE(QQuickItem, boardCanvas)
    /// The parent of the item views, the markers and the indicators.
    ENGINE_REFERENCE(QQuickItem, itemCanvas)
    ENGINE_REFERENCE(QQuickItem, topLeftMarker)
    ENGINE_REFERENCE(QQuickItem, bottomRightMarker)
    ENGINE_REFERENCE(QQuickItem, selectionIndicator)
    ENGINE_REFERENCE(Client::TargetIndicator, canBeMergedIndicator)
    ENGINE_REFERENCE(Client::TargetIndicator, canBeSinkedIndicator)
    ENGINE_REFERENCE(Client::TargetIndicator, canBeConsumedIndicator)
    ENGINE_REFERENCE(QQuickItem, defaultBackground)
    /// The parent of the event boards' backgrounds.
    ENGINE_REFERENCE(QQuickItem, boardParent)
    ENGINE_REFERENCE(Client::MergeBoardLibrary, library)

public:
    using Coordinate = GameLogic::Coordinate;
    using MergeBoardAct = GameLogic::MergeBoardAct;
    using MergeBoardActs = GameLogic::MergeBoardActs;
    using MergeBoardId = GameLogic::MergeBoardId;
    using MergeItem = GameLogic::MergeItem;
    using MergeResult = GameLogic::MergeResult;

    EngineBoardController();

    // The shown board
    Vantor::Ptr<GameLogic::MergeBoard> CurrentBoard() const override { return _shown.CurrentBoard(); }
    Vantor::Ptr<GameLogic::MergeBoard> GetCurrentMergeBoard() const { return _shown.CurrentBoard(); }
    MergeBoardId GetCurrentMergeBoardIdentifier() const { return _shown.Id; }
    /// The event of the last event board that was shown, or null.
    Vantor::Ptr<GameLogic::BoardEventModel> GetCurrentBoardEventModel() const;
    MenuStatus VisualStatus() const override { return _showing.VisualStatus(); }
    bool IsMergeGridVisible() const { return VisualStatus() == MenuStatus::Visible; }
    bool BoardIsVisible(MergeBoardId boardId = {}) const override { return _showing.BoardIsVisible(boardId); }
    const MergeBoardLibrary& Library() const;
    /// The checkmark of the running board event whose task wants the item, from the event art: a template and the
    /// picture to show on it. Null for an item that no such task wants.
    static const EventPrefab* GetTaskItemCheckmark(const MergeItem& item);
    /// The same for a bare item type, wherever such items lie and however they are seen.
    static const EventPrefab* GetTaskItemCheckmark(GameLogic::ItemType itemType);
    MergeHint& Hint() { return _status.Hint(); }
    void GlobalStopPlayOfCurrentEvent() { BoardShowing::GlobalStopPlayOfCurrentEvent(); }
    void StopPlayOfEventMergeBoard() { BoardShowing::GlobalStopPlayOfCurrentEvent(); }

    /// Raised each time that the status is set.
    Vantor::Event<MenuStatus> OnTransition;

    // Showing
    void SelectMergeBoard(GameLogic::PlayerModel& playerModel, Vantor::Ptr<GameLogic::MergeBoard> board,
                          bool storyEventBoard, bool liveOpsEventBoard, EventEndCheck eventEndCheck,
                          bool eventTimeUpdate, bool forceVisualRebuild) override;
    void Show(std::function<void()> onComplete) override { _showing.Show(std::move(onComplete)); }
    void Hide(bool instantHide) override { _showing.Hide(instantHide); }
    void StopPlay(bool transitionToVellmoorView) override { _showing.StopPlay(transitionToVellmoorView); }
    void OnBoardTransition() override { _showing.OnBoardTransition(); }
    void ToggleBackground(MergeBoardId mergeBoardId) override { _showing.ToggleBackground(mergeBoardId); }

    // The views and their places
    /// In world coordinates. It is measured at each call, since the window can change its shape at any time.
    BoardGeometry ScreenGeometry() const { return _views.ScreenGeometry(); }
    CellGrid<Engine::Vector2> GetUIDragPositions() const { return ScreenGeometry().Centers(); }
    CellGrid<Engine::Vector2> GetUISlotPositions() const override { return _views.CanvasGeometry().Centers(); }
    Engine::Vector2 GetUISlotPosition(Coordinate cell) const override { return _views.GetUISlotPosition(cell); }
    /// Null for a cell without a view, and off the board.
    BoardItemHandler* ViewAt(Coordinate cell) const { return _views.ViewAt(cell); }
    /// The world rectangles of the marks that the cell's view shows beside its item (badges, dials, the words of a
    /// hint); none for a cell without a view.
    std::vector<Engine::Rect> MarksAt(Coordinate cell) const;
    void ReconstructBoard() override { _views.ReconstructBoard(); }
    void ForceBoardItemsDrawOrderUpdate() { _views.ForceBoardItemsDrawOrderUpdate(); }
    /// To be called when the goals that want items have changed.
    void UpdateBoardItemEffects() { _views.UpdateBoardItemEffects(); }
    void UpdateItemEffectsAtCoordinate(Coordinate cell) { _views.UpdateItemEffectsAtCoordinate(cell); }

    // Input
    void ActionAttempt(Coordinate cell) { _input.ActionAttempt(cell); }
    void SelectionAttempt(Coordinate cell) { _input.SelectionAttempt(cell); }
    void DeselectionAttempt(Coordinate cell) { _input.DeselectionAttempt(cell); }
    bool IsItemUsingDragSafeArea(Coordinate cell) const { return _input.IsItemUsingDragSafeArea(cell); }
    /// False when there is nothing to drag, or the board takes no drag just now.
    bool DraggingStarts(Coordinate cell) { return _input.DraggingStarts(cell); }
    void ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(Coordinate start, Coordinate current,
                                                                 Coordinate near) {
        _input.ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(start, current, near);
    }
    void ShowPossibleItemCanBeMovedToInventoryHighlight(bool shouldShow) {
        _input.ShowPossibleItemCanBeMovedToInventoryHighlight(shouldShow);
    }
    void MergeOrMoveAttempt(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton) {
        _input.MergeOrMoveAttempt(from, to, near, isNearInventoryButton);
    }

    // The selection, and the buttons of the item bar and the pocket
    Coordinate SelectedCoordinate() const override { return _selection.SelectedCoordinate(); }
    GameLogic::ItemType GetSelectedItemType() const override { return _selection.GetSelectedItemType(); }
    void SelectItemAt(Coordinate cell) { _selection.SelectItemAt(cell); }
    void DeselectItem() { _selection.DeselectItem(); }
    void SellSelectedItem() { SellAttempt(SelectedCoordinate()); }
    void SellAttempt(Coordinate cell) { _input.SellAttempt(cell); }
    void UndoSell() { _intents.UndoSell(); }
    void ClearUndoSellState() { _intents.ClearUndoSellState(); }
    void SpeedUpSelectedItem() { SpeedUpAttempt(SelectedCoordinate()); }
    void SpeedUpAttempt(Coordinate cell) { _input.SpeedUpAttempt(cell); }
    /// Acts like a tap on the selected item.
    void TriggerSelectedItemAction() { ActionAttempt(SelectedCoordinate()); }
    std::pair<bool, Coordinate> TryToMoveItemFromPocketToBoard(Engine::Vector2 buttonPos) override {
        return _input.TryToMoveItemFromPocketToBoard(buttonPos);
    }

    // The answers of the merge confirmation. Only the first one counts.
    void OnMergeConfimationAccepted() { _drops.OnMergeConfimationAccepted(); }
    void OnMergeConfirmationCancelled() { _drops.OnMergeConfirmationCancelled(); }

    // Acts that the controller has not asked for
    void OnAutomaticBoardStepRun(MergeBoardId boardId, const MergeBoardActs& acts) {
        _playback.OnAutomaticBoardStepRun(boardId, acts);
    }
    void OnVisualEffectRequest(const GameLogic::IBoardVisualEffect& effect) { _playback.OnVisualEffectRequest(effect); }
    void AddAct(const MergeBoardAct& act) { _playback.AddAct(act); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    static const EventPrefab* CheckmarkOf(const GameLogic::BoardEventModel* event);

    // In the order of their dependencies: each is given only those declared before it.
    ShownBoard _shown;
    BoardStatus _status;
    BoardViews _views;
    BoardPlayback _playback;
    BoardSelection _selection;
    BoardDrops _drops;
    BoardIntents _intents;
    BoardInput _input;
    BoardShowing _showing;

    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
