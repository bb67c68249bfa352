// The merge board on screen: one item view for each occupied cell of the garage or of an event board.
//
// Input and buttons only record intents. Once a frame these become player actions, in a fixed order, and the acts
// that the actions and the model's own timers report are played on the views. `BoardView` is its object.
#pragma once

#include <map>
#include <optional>

#include "client/app/singleton.h"
#include "client/app/time/wall_clock_time.h"
#include "client/board/controller/board_controller.h"
#include "client/board/controller/merge_hint.h"
#include "client/board/controller/target_indicator.h"
#include "client/board/controller/task_highlights.h"
#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"
#include "logic/board/merge_result.h"
#include "sdk/core/events/event.h"

Q_MOC_INCLUDE("client/board/merge_board_library.h")

namespace GameLogic {
class BoardEventModel;
class IBoardVisualEffect;
class SpreadMergeBoardActs;
} // namespace GameLogic

namespace Client {

class ItemInfoArea;
class MergeBoardLibrary;
enum class ItemSource;

enum class ProcessClickActionType { Nothing, Activation, Chest, Collectable, Bubble, UsePortal };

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

    // State (engine_board_controller.cpp)
    Vantor::Ptr<GameLogic::MergeBoard> CurrentBoard() const override;
    Vantor::Ptr<GameLogic::MergeBoard> GetCurrentMergeBoard() const { return CurrentBoard(); }
    MergeBoardId GetCurrentMergeBoardIdentifier() const { return _boardId; }
    /// The event of the last event board that was shown, or null.
    Vantor::Ptr<GameLogic::BoardEventModel> GetCurrentBoardEventModel() const;
    MenuStatus VisualStatus() const override { return _menuStatus; }
    bool IsMergeGridVisible() const { return _menuStatus == MenuStatus::Visible; }
    bool BoardIsVisible(MergeBoardId boardId = {}) const override;
    const MergeBoardLibrary& Library() const;
    MergeHint& Hint() { return _mergeHint; }
    void GlobalStopPlayOfCurrentEvent();
    void StopPlayOfEventMergeBoard() { GlobalStopPlayOfCurrentEvent(); }

    /// Raised each time that the status is set.
    Vantor::Event<MenuStatus> OnTransition;

    // Showing (board_showing.cpp)
    void SelectMergeBoard(GameLogic::PlayerModel& playerModel, Vantor::Ptr<GameLogic::MergeBoard> board,
                          bool legacyEventBoard, bool liveOpsEventBoard, EventEndCheck eventEndCheck,
                          bool eventTimeUpdate, bool forceVisualRebuild) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(bool instantHide) override;
    void StopPlay(bool transitionToVellmoorView) override;
    void OnBoardTransition() override;
    void ToggleBackground(MergeBoardId mergeBoardId) override;

    // The views and their places (board_views.cpp)
    /// In world coordinates. It is measured at each call, since the window can change its shape at any time.
    BoardGeometry ScreenGeometry() const;
    CellGrid<Engine::Vector2> GetUIDragPositions() const { return ScreenGeometry().Centers(); }
    CellGrid<Engine::Vector2> GetUISlotPositions() const override { return CanvasGeometry().Centers(); }
    Engine::Vector2 GetUISlotPosition(Coordinate cell) const override { return CanvasGeometry().CenterOf(cell); }
    /// Null for a cell without a view, and off the board.
    BoardItemHandler* ViewAt(Coordinate cell) const;
    void ReconstructBoard() override;
    void ForceBoardItemsDrawOrderUpdate() { _doBoardItemsDrawOrderUpdate = true; }
    /// To be called when the goals that want items have changed.
    void UpdateBoardItemEffects();
    void UpdateItemEffectsAtCoordinate(Coordinate cell);

    // Input (board_input.cpp)
    void ActionAttempt(Coordinate cell);
    void SelectionAttempt(Coordinate cell);
    bool IsItemUsingDragSafeArea(Coordinate cell) const;
    /// False when there is nothing to drag, or the board takes no drag just now.
    bool DraggingStarts(Coordinate cell);
    void ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(Coordinate start, Coordinate current, Coordinate near);
    void ShowPossibleItemCanBeMovedToInventoryHighlight(bool shouldShow);
    void MergeOrMoveAttempt(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton);

    // The selection, and the buttons of the item bar and the pocket (board_selection.cpp)
    Coordinate SelectedCoordinate() const override { return _selectedCoordinate; }
    GameLogic::ItemType GetSelectedItemType() const override { return _selectedItem; }
    void SelectItemAt(Coordinate cell);
    void DeselectItem();
    void SellSelectedItem() { SellAttempt(_selectedCoordinate); }
    void SellAttempt(Coordinate cell);
    void UndoSell();
    void ClearUndoSellState();
    void SpeedUpSelectedItem() { SpeedUpAttempt(_selectedCoordinate); }
    void SpeedUpAttempt(Coordinate cell);
    /// Acts like a tap on the selected item.
    void TriggerSelectedItemAction() { ActionAttempt(_selectedCoordinate); }
    std::pair<bool, Coordinate> TryToMoveItemFromPocketToBoard(Engine::Vector2 buttonPos) override;

    // The answers of the merge confirmation (board_drops.cpp). Only the first one counts.
    void OnMergeConfimationAccepted();
    void OnMergeConfirmationCancelled();

    // Acts that the controller has not asked for (board_playback.cpp)
    void OnAutomaticBoardStepRun(MergeBoardId boardId, const MergeBoardActs& acts);
    void OnVisualEffectRequest(const GameLogic::IBoardVisualEffect& effect);
    void AddAct(const MergeBoardAct& act);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    struct Tap {
        Coordinate Cell;
        ProcessClickActionType Action;
    };

    struct Drop {
        Coordinate From;
        Coordinate To;
        Coordinate Near;
        bool NearInventoryButton = false;
        /// What the player was asked to confirm; `Nothing` after a refusal.
        std::optional<MergeResult> ConfirmableResult;
        bool AwaitsConfirmation = false;
    };

    struct DropOutcome {
        MergeResult Result;
        Coordinate Target;
    };

    /// What waits for the next frame. A newer intent replaces an older one of its kind.
    struct Intents {
        std::optional<Tap> Click;
        std::optional<Coordinate> Selection;
        std::optional<Coordinate> Sale;
        std::optional<Coordinate> SpeedUp;
        std::optional<Coordinate> PocketEmptying;
        std::optional<Drop> FinishedDrag;
    };

    /// Where an indicator waits out of sight.
    static constexpr Engine::Vector2 HideLocation{-1000, -1000};
    static constexpr float MoveSeconds = 0.3f;

    // engine_board_controller.cpp
    static GameLogic::PlayerModel& Player();
    static void Log(std::string_view step);
    GameLogic::MergeBoard& Board() const { return *CurrentBoard(); }
    /// Null also off the board, and without a board.
    Vantor::Shared<MergeItem> ItemAt(Coordinate cell) const;
    bool IsEventBoard() const { return _isLegacyEvent || _isLiveOpsEventBoard; }
    bool IsWaitingForMergeConfirmation() const;
    void CheckEventBoardEnd();
    void ReactToBoardModification();
    void ShowOrDisableAnimations();

    // board_showing.cpp
    void SetMenuStatus(MenuStatus status);
    void MakeReadyToPlay();
    void AbandonIntents();

    // board_views.cpp
    BoardGeometry CanvasGeometry() const;
    void UpdateAllSlots();
    /// The new view takes the cell's slot.
    BoardItemHandler& CreateItemForUI(Coordinate cell, const MergeItem& item, Engine::Vector2 localPosition,
                                      ItemSource source);
    /// A view that still holds the slot goes back to the pool.
    void PlaceView(Coordinate cell, BoardItemHandler* view);
    /// Empties the slot, and leaves its view on screen and out of the pointer's reach. Null for an empty slot.
    BoardItemHandler* DetachView(Coordinate cell);
    void RemoveView(Coordinate cell) { ReturnBoardItemHandlerToPool(DetachView(cell)); }
    void ReturnBoardItemHandlerToPool(BoardItemHandler* view);
    std::function<void()> ReturnToPoolLater(BoardItemHandler* view);
    void MoveViewTo(BoardItemHandler* view, Coordinate cell, float seconds = MoveSeconds) const;
    void RemoveVisualItemAfterAnimation(Coordinate from, Coordinate to);
    void ReplaceOutdatedViews();
    void SortViews();

    // board_input.cpp
    ProcessClickActionType ChooseClickAction(const MergeItem& item, Coordinate cell) const;
    bool IsInventoryInReach() const;
    void CancelDrag();
    void HideTargetIndicators();

    // board_selection.cpp
    void FollowSelection();
    void ShowSelectionIndicator(Coordinate cell);
    void HideSelectionIndicator();
    void SetSelectionText(const Vantor::Shared<MergeItem>& item, Coordinate cell);

    // board_intents.cpp
    void ProcessIntents();
    void ProcessClick(Tap tap);
    void ProcessSelection(Coordinate cell);
    void ProcessSale(Coordinate cell);
    void ProcessPocketEmptying(Coordinate cell);
    static void TravelThrough(const MergeItem& portal);

    // board_drops.cpp
    void ResolveDrop();
    DropOutcome ChooseDropOutcome(const Drop& drop) const;
    bool CheckConsumptionPossibility(Coordinate from, Coordinate to) const;
    void EnableMergeConfirmation(MergeResult result, Coordinate from, Coordinate to);
    bool CanMoveToInventory(Coordinate cell) const;
    void MoveToInventory(Coordinate cell);
    /// Returns the cell to select.
    Coordinate PerformDrop(MergeResult result, Coordinate from, Coordinate to);
    /// Both return the cell that the dragged item is in afterwards.
    Coordinate PerformMove(Coordinate from, Coordinate to);
    Coordinate PerformSwap(Coordinate from, Coordinate to);

    // board_playback.cpp. Those that return a bool say whether the task highlights may be out of date.
    void SpreadMergeBoardActs(const GameLogic::SpreadMergeBoardActs& effect);
    void CreateActForAddedAndRemovedItems();
    bool ProcessActs();
    bool ProcessAct(const MergeBoardAct& act);
    bool ProcessAutoSpawnedOrManualSpawnedAct(const MergeBoardAct& act);
    void ProcessMergeAct(const MergeBoardAct& act);
    void ProcessCollectionAct(const GameLogic::ItemDefinition& collected, Coordinate cell);
    void PlayTimeSkipWave(Coordinate origin);
    void ProcessTransformAct(Coordinate cell);
    bool ProcessBubbleRemovedAct(Coordinate cell);
    bool ProcessAddedAct(Coordinate cell);
    void ProcessBecameVisibleAct(Coordinate cell);
    void ProcessSinkInAct(const MergeBoardAct& act);
    void ProcessConsumedAct(const MergeBoardAct& act);
    void RevealNeighbours(Coordinate cell);
    void StartRevealIfHidden(Coordinate cell);

    // The model owns its boards and may drop them at any tick, so they are kept by their ids.
    MergeBoardId _boardId = MergeBoardId::Garage;
    GameLogic::EventId _currentBoardEventId;
    bool _isLegacyEvent = false;
    bool _isLiveOpsEventBoard = false;
    EventEndCheck _shouldEventEndCheck;
    bool _updateEventTimeLeft = false;
    int _updateEventTimeLeftCounter = 0;

    MenuStatus _menuStatus = MenuStatus::Initializing;
    /// From `MakeReadyToPlay` to `StopPlay`.
    bool _readyForUpdates = false;
    bool _boardNeedsVisualRebuild = false;
    /// The board's last modification that the views have followed.
    Vantor::VantTime _lastBoardUpdateTime;
    std::map<MergeBoardId, Engine::Ref<QQuickItem>> _dynamicBackgrounds;

    CellGrid<Engine::Ref<BoardItemHandler>> _slots;
    bool _doBoardItemsDrawOrderUpdate = false;
    /// Actions append to it.
    const GameLogic::ReturnList<MergeBoardAct> _unprocessedActs = GameLogic::MakeReturnList<MergeBoardAct>();
    /// Acts of spread effects that are still to come. The views lag behind the model on purpose meanwhile.
    std::size_t _outstandingSpreadActs = 0;
    TaskHighlights _highlights;
    MergeHint _mergeHint;

    Intents _intents;
    /// Inside the canvas.
    Engine::Vector2 _pocketButtonPosition;
    GameLogic::ItemType _selectedItem = GameLogic::ItemType::None;
    Coordinate _selectedCoordinate = Coordinate::Invalid;
    /// Set only while a drag is going on.
    Engine::Ref<BoardItemHandler> _draggedItem;
    bool _nearInventoryEffectShowing = false;

    /// The board can be played without it.
    Engine::Ref<ItemInfoArea> _itemInfoArea;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
