#include "client/story/tutorial/tutorial_hand_controller.h"

#include "client/board/controller/engine_board_controller.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using GameLogic::Coordinate;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;

namespace {

constexpr const char* TapStartEvent = "Tap_Start";
constexpr const char* DragStartEvent = "Drag_Start";
constexpr const char* HideEvent = "Hide";
/// The skeleton's skin for a tap on the screen's controls.
constexpr const char* OnButtonSkin = "OnButton";

EngineBoardController* BoardView() {
    return FindInScene<EngineBoardController>();
}

/// Where the finger's tip rests on an item's cell, from its centre, in parts of the cell: on the lower right of the
/// item, so that the hand, which points up and to the left, lies below it and leaves most of it in sight, and far
/// enough from the cell's lower edge that the finger is seen to point at this item and not at the one below it. A
/// mirrored hand rests as far to the left.
constexpr Vector2 FingerOnItem{0.25f, -0.25f};

void LogCommand(std::string_view command, const std::source_location& caller) {
    Vantor::CLog::Log("Tutorial hand: {0} from {1} ({2}:{3})", command, caller.function_name(), caller.file_name(),
                      static_cast<int32_t>(caller.line()));
}

} // namespace

void TutorialHandController::OnAwake() {
    if (!_tutorialHand) return;

    _tutorialHandInitParent = ParentOf(_tutorialHand);
    _tutorialHandInitScale = LocalScale(_tutorialHand);
    _tutorialHandInitSiblingIndex = SiblingIndex(_tutorialHand);
    SetActive(_tutorialHand, false);
}

void TutorialHandController::Start() {
    if (!_tutorialHand) return;

    _tutorialHandAnimationRunner = GetComponentInChildren<AnimationRunner>(_tutorialHand, Search::All);
    if (auto* handler = GetComponentInChildren<SkeletonHandler>(_tutorialHand, Search::All))
        handler->RegisterForCustomEvent(this,
                                        [this](const TrackEntry&, const QString& name) { HandleAnimationEvent(name); });
    // A scene without popups has nothing to pause the hand for.
    if (auto* menus = FindInScene<MenuController>(Search::All))
        _menuVisibility = menus->OnMenuVisibilityChange.Subscribe(
            [this](bool someMenuIsVisible) { MenuSituationChanged(someMenuIsVisible); });
}

void TutorialHandController::Preamble(HandMode mode) {
    _handMode = mode;
    SetMirrored(false);
    // Around an item the ring frames the item's cell. On a button it keeps to the finger's tip, below the button's
    // word, where a ring of a cell's size would run over the word.
    if (_tutorialHand) _tutorialHand->setProperty("skin", mode == HandMode::TapUiElement ? OnButtonSkin : "");
    _shouldDragAnimationContinueAfterMoves = false;
    _shouldTapAnimationContinueAtItemAfterMoves = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = false;
    _uiTapLiesLeft = false;
    _followedPoint = {};
    _watchRoutine.Stop();
    // Where it is: a new gesture does not finish the old one's movement.
    _tweener.Kill();
    _tweener = {};
}

void TutorialHandController::StartTapAtWorldPosition(Vector2 pos, float startDelay, Caller caller) {
    LogCommand("tap at a world position", caller);
    Preamble(HandMode::TapUiElement);
    _uiTapIsInWorldPosition = true;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    _pointForUIElementTap = pos;
    ++_commandId;
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    SetWorldPosition(_tutorialHand, pos);
    RestartRoutine(TapStartEvent, startDelay);
}

void TutorialHandController::StartTapFollowing(MovingPoint point, float startDelay, Caller caller) {
    const std::optional<Vector2> now = point ? point() : std::nullopt;
    StartTapAtWorldPosition(now.value_or(_pointForUIElementTap), startDelay, caller);
    if (!point) return;

    _followedPoint = std::move(point);
    // A move of the camera, as the to-do list's or the pan that brings a marker clear of the HUD, carries the point
    // away after the tap was placed: the hand goes with it, also while it is paused, so that it comes back on it.
    _watchRoutine = StartRoutine([this, command = _commandId]() -> Routine {
        for (;;) {
            co_await NextFrame();
            if (_commandId != command || !_followedPoint || !_tutorialHand) co_return;
            const std::optional<Vector2> at = _followedPoint();
            if (!at) continue;
            _pointForUIElementTap = *at;
            SetWorldPosition(_tutorialHand, *at);
        }
    });
}

void TutorialHandController::StartTapAtUIPosition(float x, float y, float startDelay, Caller caller) {
    LogCommand("tap at a point", caller);
    Preamble(HandMode::TapUiElement);
    _pointForUIElementTap = {x, y};
    _uiTapIsInWorldPosition = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    ++_commandId;
    TapAtLocalPoint({x, y}, startDelay);
}

void TutorialHandController::StartTapAtUIElement(TutorialUIElement uiElement, float x, float y, float startDelay,
                                                 Caller caller) {
    LogCommand("tap at an element", caller);
    Preamble(HandMode::TapUiElement);
    if (_tutorialHand) {
        SetActive(_tutorialHand, true);
        QQuickItem* anchor = uiElement == TutorialUIElement::TopDialogue      ? _tutorialUIElementTopDialogue.Get()
                             : uiElement == TutorialUIElement::TopChestButton ? _tutorialUIElementTopChestButton.Get()
                                                                              : nullptr;
        // A button that has just been shown may wait for its row to place it, at the next polish: the hand is
        // placed where the button will stand, not where it stood hidden.
        for (QQuickItem* layout = anchor; layout; layout = layout->parentItem()) layout->ensurePolished();
        SetParent(_tutorialHand, anchor);
    }
    _pointForUIElementTap = {x, y};
    _uiTapIsInWorldPosition = false;
    _shouldTapAnimationContinueAtUIElementAfterMoves = true;
    ++_commandId;
    TapAtLocalPoint({x, y}, startDelay);
}

void TutorialHandController::TapAtLocalPoint(Vector2 point, float startDelay) {
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    SetLocalPosition(_tutorialHand, point);
    RestartRoutine(TapStartEvent, startDelay);
}

bool TutorialHandController::IsInstructing() const {
    switch (_handMode) {
        case HandMode::DragItem: return _shouldDragAnimationContinueAfterMoves;
        case HandMode::TapItem: return _shouldTapAnimationContinueAtItemAfterMoves;
        case HandMode::TapUiElement: return _shouldTapAnimationContinueAtUIElementAfterMoves;
        case HandMode::None: break;
    }
    return false;
}

void TutorialHandController::StartTapAtItem(ItemType itemType, ItemVisibility visibility, float startDelay,
                                            Caller caller) {
    LogCommand("tap at an item", caller);
    Preamble(HandMode::TapItem);
    ++_commandId;
    const Coordinate cell = FindItem({itemType, visibility});
    if (cell.IsInvalid()) {
        _shouldTapAnimationContinueAtItemAfterMoves = false;
        return;
    }
    _itemForTap = {itemType, visibility};
    _shouldTapAnimationContinueAtItemAfterMoves = true;
    TurnAwayFromItems(cell);
    TapAtLocalPoint(HandPointOf(cell), startDelay);
    SelectInTheNextFrame(cell);
    KeepNewItemsInSight(cell);
}

// A tap on a producer puts its item on a free cell beside it, often the one that the hand lies over, and the story
// then speaks of that item ("A trowel. …"). While the tap is shown, an item that comes under the hand turns it to the
// other side, even onto an item that was already there: the newest one is what the player is to look at.
void TutorialHandController::KeepNewItemsInSight(Coordinate cell) {
    _watchRoutine.Stop();
    _watchRoutine = StartRoutine([this, cell, command = _commandId]() -> Routine {
        std::pair<bool, bool> before = SeenBelow(cell);
        for (;;) {
            co_await NextFrame();
            if (_commandId != command || !_shouldTapAnimationContinueAtItemAfterMoves) co_return;
            const std::pair<bool, bool> now = SeenBelow(cell);
            const bool cameUnderHand = _mirrored ? now.first && !before.first : now.second && !before.second;
            const bool cameOnOtherSide = _mirrored ? now.second && !before.second : now.first && !before.first;
            before = now;
            if (!cameUnderHand || cameOnOtherSide || !_tutorialHand) continue;
            SetMirrored(!_mirrored);
            SetLocalPosition(_tutorialHand, HandPointOf(cell));
        }
    });
}

// A tap acts only on the item that is selected, and the first tap on another item only selects it: the hand asks for
// the tap that acts, so the item that it points at is selected for the player. A selection is the board view's own
// state and reaches no rule. A chest is left alone, for its first tap is the selection that the story waits for before
// it points at the chest's button. The next frame keeps the board's notice of the selection out of the story's pass
// that asked for the tap.
void TutorialHandController::SelectInTheNextFrame(Coordinate cell) {
    _selectRoutine.Stop();
    _selectRoutine = StartRoutine([this, cell, command = _commandId]() -> Routine {
        co_await NextFrame();
        EngineBoardController* board = BoardView();
        if (_commandId != command || !board || !board->BoardIsVisible()) co_return;
        const Vantor::Ptr<GameLogic::MergeBoard> merge = board->CurrentBoard();
        const Vantor::Shared<GameLogic::MergeItem> item = merge ? merge->GetItemAtPosition(cell) : nullptr;
        if (!item || item->ItemType() != _itemForTap.first || item->Chest().IsChest() || item->IsItemInBox()) co_return;
        if (board->SelectedCoordinate() != cell) board->SelectItemAt(cell);
    });
}

void TutorialHandController::StartDragging(ItemType itemType1, ItemVisibility visibility1, ItemType itemType2,
                                           ItemVisibility visibility2, float startDelay, Caller caller) {
    LogCommand("drag", caller);
    SetMirrored(false);
    const auto [from, to] = FindClosestPair({itemType1, visibility1}, {itemType2, visibility2});
    ++_commandId;

    if (from.IsInvalid() || to.IsInvalid() || from == to) {
        _shouldDragAnimationContinueAfterMoves = false;
        return;
    }
    _itemForDragStart = {itemType1, visibility1};
    _itemForDragEnd = {itemType2, visibility2};
    // The hand lies down and to one side of its finger, away from the item that the drag ends on: to the left of the
    // finger when that item lies to the right, so that the hand, resting on the first item, does not cover the
    // second, and at the end of its path lies off it. The points are reckoned for that side, whichever side the
    // gesture before it lay on.
    const bool mirrored = to.X > from.X;
    SetMirrored(mirrored);
    const Vector2 fromPoint = HandPointOf(from), toPoint = HandPointOf(to);
    StartDragging(fromPoint, toPoint, startDelay);
    SetMirrored(mirrored);
}

void TutorialHandController::StartDragging(Vector2 from, Vector2 to, float startDelay) {
    Preamble(HandMode::DragItem);
    _shouldDragAnimationContinueAfterMoves = true;
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    SetLocalPosition(_tutorialHand, from);
    _dragFromPosition = from;
    _dragToPosition = to;
    RestartRoutine(DragStartEvent, startDelay);
}

void TutorialHandController::RestartRoutine(const char* event, float startDelay) {
    _delayRoutine.Stop();
    _delayRoutine = StartRoutine([this, event, startDelay]() -> Routine {
        co_await WaitSeconds(startDelay);
        SendToHand(event);
    });
}

void TutorialHandController::SendToHand(const char* event) {
    if (_tutorialHandAnimationRunner) _tutorialHandAnimationRunner->HandleManualEvent(event);
}

bool TutorialHandController::StopIfMode(HandMode mode, bool continueLater, bool& flag, Caller caller) {
    if (_handMode != mode) return false;

    LogCommand(continueLater ? "pause" : "stop", caller);
    _delayRoutine.Stop();
    if (!continueLater) flag = false;
    SendToHand(HideEvent);
    return true;
}

void TutorialHandController::StopUITap(bool continueLater, Caller caller) {
    StopIfMode(HandMode::TapUiElement, continueLater, _shouldTapAnimationContinueAtUIElementAfterMoves, caller);
}

void TutorialHandController::StopTapAtItem(bool continueLater, Caller caller) {
    StopIfMode(HandMode::TapItem, continueLater, _shouldTapAnimationContinueAtItemAfterMoves, caller);
}

void TutorialHandController::StopDrag(bool continueLater, Caller caller) {
    StopIfMode(HandMode::DragItem, continueLater, _shouldDragAnimationContinueAfterMoves, caller);
}

void TutorialHandController::ResetTutorialHand() {
    if (!_tutorialHand) return;

    SetParent(_tutorialHand, _tutorialHandInitParent);
    SetLocalScale(_tutorialHand, _tutorialHandInitScale);
    SetSiblingIndex(_tutorialHand, _tutorialHandInitSiblingIndex);
}

void TutorialHandController::HandleAnimationEvent(const QString& eventName) {
    if (!_tutorialHand) return;

    SetActive(_tutorialHand, true);
    if (eventName == u"StartDragging") {
        Timing timing(DragDuration);
        timing.Curve = QEasingCurve(_ease);
        _tweener = TweenLocalPosition(_tutorialHand, _dragToPosition, timing);
    } else if (eventName == u"EndOfAnimation") {
        SetLocalPosition(_tutorialHand, _dragFromPosition);
    }
}

void TutorialHandController::StopDragAndTaps(bool) {
    if (_shouldDragAnimationContinueAfterMoves)
        StopDrag(true);
    else if (_shouldTapAnimationContinueAtItemAfterMoves)
        StopTapAtItem(true);
    else if (_shouldTapAnimationContinueAtUIElementAfterMoves)
        StopUITap(true);
}

void TutorialHandController::ContinueDragAndTaps(bool) {
    const EngineBoardController* board = BoardView();
    const bool anyFlag = _shouldDragAnimationContinueAfterMoves || _shouldTapAnimationContinueAtItemAfterMoves ||
                         _shouldTapAnimationContinueAtUIElementAfterMoves;
    if (!anyFlag || !board || !board->BoardIsVisible()) {
        Vantor::CLog::Log("Tutorial Hand not Displayed, Conditions NOT met.");
        return;
    }
    const HandMode gesture = _shouldDragAnimationContinueAfterMoves        ? HandMode::DragItem
                             : _shouldTapAnimationContinueAtItemAfterMoves ? HandMode::TapItem
                                                                           : HandMode::TapUiElement;
    StartRoutine(Continuation(gesture, _commandId));
}

// Every command raises the id, so of several resumes in one frame only the first shows anything, and a command of the
// story's own wins over a resume that is still waiting. The gesture is the one that was to come back when the resume
// was asked: a stop in the frame between, which clears the flags, must not turn it into a tap at an old point, nor
// bring back the stopped gesture itself, as when a drop that the player has just made ends the story's step.
Routine TutorialHandController::Continuation(HandMode gesture, int capturedCommandId) {
    co_await NextFrame();
    if (_commandId != capturedCommandId) co_return;
    const bool stillShown = gesture == HandMode::DragItem  ? _shouldDragAnimationContinueAfterMoves
                            : gesture == HandMode::TapItem ? _shouldTapAnimationContinueAtItemAfterMoves
                                                           : _shouldTapAnimationContinueAtUIElementAfterMoves;
    if (!stillShown) co_return;

    if (gesture == HandMode::DragItem)
        StartDragging(_itemForDragStart.first, _itemForDragStart.second, _itemForDragEnd.first, _itemForDragEnd.second,
                      ResumeDelay);
    else if (gesture == HandMode::TapItem)
        StartTapAtItem(_itemForTap.first, _itemForTap.second, ResumeDelay);
    else {
        const bool liesLeft = _uiTapLiesLeft;
        if (_followedPoint)
            StartTapFollowing(_followedPoint, ResumeDelay);
        else if (_uiTapIsInWorldPosition)
            StartTapAtWorldPosition(_pointForUIElementTap, ResumeDelay);
        else
            StartTapAtUIPosition(_pointForUIElementTap.x(), _pointForUIElementTap.y(), ResumeDelay);
        if (liesLeft) LieToTheLeft();
    }
}

void TutorialHandController::MenuSituationChanged(bool someMenuIsVisible) {
    if (someMenuIsVisible)
        StopDragAndTaps(false);
    else
        ContinueDragAndTaps(false);
}

Coordinate TutorialHandController::FindItem(ItemKind kind, Coordinate start) const {
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    if (!merge) return Coordinate::Invalid;
    return merge->FindFirstItemOfCertainType(kind.first, kind.second, start);
}

std::vector<Coordinate> TutorialHandController::FindAll(ItemKind kind) const {
    std::vector<Coordinate> cells;
    for (Coordinate cell = FindItem(kind); !cell.IsInvalid(); cell = FindItem(kind, {cell.X + 1, cell.Y}))
        cells.push_back(cell);
    return cells;
}

// The story names the kinds, and the board may hold several of each: the pair to show is the one that lies closest
// together, which the player sees as belonging together ("there is its partner"), not a far match that comes first
// row by row. Of pairs as close, the first row by row wins.
std::pair<Coordinate, Coordinate> TutorialHandController::FindClosestPair(ItemKind start, ItemKind end) const {
    // An item in a bubble or a box takes no drop and cannot be carried: a drag shown from or onto it would do nothing.
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    const auto draggable = [&](std::vector<Coordinate> cells) {
        std::erase_if(cells, [&](Coordinate cell) {
            const Vantor::Shared<GameLogic::MergeItem> item = merge ? merge->GetItemAtPosition(cell) : nullptr;
            return !item || item->Bubble().IsInsideBubble() || item->IsItemInBox();
        });
        return cells;
    };
    const std::vector<Coordinate> starts = draggable(FindAll(start));
    const std::vector<Coordinate> ends = start == end ? starts : draggable(FindAll(end));
    std::pair<Coordinate, Coordinate> best{Coordinate::Invalid, Coordinate::Invalid};
    int32_t bestDistance = INT32_MAX;
    for (const Coordinate from : starts) {
        for (const Coordinate to : ends) {
            const int32_t dx = to.X - from.X, dy = to.Y - from.Y;
            const int32_t distance = dx * dx + dy * dy;
            if (from == to || distance >= bestDistance) continue;
            best = {from, to};
            bestDistance = distance;
        }
    }
    return best;
}

std::pair<bool, bool> TutorialHandController::SeenBelow(Coordinate cell) const {
    const EngineBoardController* board = BoardView();
    const Vantor::Ptr<GameLogic::MergeBoard> merge = board ? board->CurrentBoard() : nullptr;
    if (!merge) return {false, false};
    const auto seen = [&merge](Coordinate at) {
        const Vantor::Shared<GameLogic::MergeItem> item = merge->IsValid(at) ? merge->GetItemAtPosition(at) : nullptr;
        return item && (item->IsItemVisible() || item->GetVisibility() == ItemVisibility::PartiallyVisible);
    };
    return {seen({cell.X - 1, cell.Y + 1}), seen({cell.X + 1, cell.Y + 1})};
}

// The hand lies below its tip and to its right, over the cell below the item and the one beside that. A tap often
// puts what the story then speaks of there (the trowel from the barrel), so the hand turns to the left when an item
// that the player can see lies down to the right and none lies down to the left.
void TutorialHandController::TurnAwayFromItems(Coordinate cell) {
    const auto [left, right] = SeenBelow(cell);
    SetMirrored(right && !left);
}

void TutorialHandController::LieToTheLeft() {
    if (_handMode != HandMode::TapUiElement) return;
    _uiTapLiesLeft = true;
    SetMirrored(true);
}

void TutorialHandController::SetMirrored(bool mirrored) {
    _mirrored = mirrored;
    if (_tutorialHand) _tutorialHand->setProperty("mirrored", mirrored);
}

// The board gives the centres of its cells in the space of its items.
Vector2 TutorialHandController::HandPointOf(Coordinate cell) const {
    const EngineBoardController& board = *BoardView();
    const Vector2 local = board.GetUISlotPosition(cell);
    QQuickItem* items = FindObject("BoardItems", Search::All);
    const Vector2 finger = _mirrored ? Vector2(-FingerOnItem.x(), FingerOnItem.y()) : FingerOnItem;
    const Vector2 world = (items ? LocalToWorld(items, local) : local) + board.ScreenGeometry().CellSize() * finger;
    QQuickItem* parent = _tutorialHand ? ParentOf(_tutorialHand) : nullptr;
    return parent ? WorldToLocal(parent, world) : world;
}

} // namespace Client
