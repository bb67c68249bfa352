// The pointing hand of the tutorial. The story tells it where to tap or what to drag; it waits before it animates,
// steps aside while the player drags, a popup is open or a scene that the HUD makes way for is shown, and comes back a
// moment later.
#pragma once

#include <optional>

#include "client/app/singleton.h"
#include "client/story/tutorial/tutorial_controller.h"
#include "client/ui/animation/animation_runner.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "logic/board/board_query.h"
#include "logic/board/merge_board_id.h"
#include "sdk/core/events/subscription.h"

namespace Engine {
class Button;
}

namespace Client {

/// Which gesture the hand shows.
enum class HandMode : int32_t { None = 0, TapItem = 1, TapUiElement = 2, DragItem = 3 };

/// How the hand lies around its finger's tip: down and to the right of it unless turned.
struct HandPose {
    /// To the left of the tip.
    bool Mirrored = false;
    /// Above the tip, the finger pointing down at the upper part of an item.
    bool Raised = false;
    /// Turned until it lies level with the tip, on the side that `Mirrored` gives, pointing across at it: beside a
    /// button at the screen's foot, where it would else lie over the words above the button.
    bool Level = false;
    bool operator==(const HandPose&) const = default;
};

class TutorialHandController : public SceneBoundSingleton<TutorialHandController>, public ITutorialController {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, tutorialHand)
    ENGINE_PROPERTY(QEasingCurve::Type, ease, Engine::Ease::InOutQuad)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, tutorialUIElementTopDialogue)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, tutorialUIElementTopChestButton)

public:
    static constexpr float DragDuration = 0.6333333f;
    static constexpr float ResumeDelay = 1.2f;

    void StartTapAtWorldPosition(Engine::Vector2 pos, float startDelay, Caller caller = Caller::current()) override;
    void StartTapFollowing(MovingPoint point, float startDelay, Caller caller = Caller::current()) override;
    void StopUITap(bool continueLater, Caller caller = Caller::current()) override;
    void StartDragging(GameLogic::ItemType itemType1, GameLogic::ItemVisibility visibility1,
                       GameLogic::ItemType itemType2, GameLogic::ItemVisibility visibility2, float startDelay,
                       Caller caller = Caller::current()) override;
    void StopDrag(bool continueLater, Caller caller = Caller::current()) override;
    void StartTapAtItem(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility, float startDelay,
                        Caller caller = Caller::current()) override;
    void StopTapAtItem(bool continueLater, Caller caller = Caller::current()) override;
    void StartTapAtUIPosition(float x, float y, float startDelay, Caller caller = Caller::current()) override;
    void StartTapAtUIElement(TutorialUIElement uiElement, float x, float y, float startDelay,
                             Caller caller = Caller::current()) override;
    void ResetTutorialHand() override;
    bool DragHidesTheLine(GameLogic::Coordinate from, GameLogic::Coordinate to) const override;

    /// Between two local points of the hand's parent.
    void StartDragging(Engine::Vector2 from, Engine::Vector2 to, float startDelay);

    // The pauses: each pair stops the gesture that is shown and brings it back.
    void MergeItemDragStarted() { StopDragAndTaps(true); }
    void MergeItemDragEnded() { ContinueDragAndTaps(true); }
    void MergeBoardGoesHidden() { StopDragAndTaps(false); }
    void MergeBoardGoesVisible() { ContinueDragAndTaps(false); }
    void StopDragAndTaps(bool stoppedByItemDrag);
    void ContinueDragAndTaps(bool stoppedByItemDrag);
    void MenuSituationChanged(bool someMenuIsVisible);

    HandMode Mode() const { return _handMode; }
    /// Whether the hand lies to the left of the finger's tip, away from an item that it would hide on the right.
    bool IsMirrored() const { return _pose.Mirrored; }
    /// Whether the hand lies above the finger's tip, away from the marks at the foot of the item that it taps.
    bool IsRaised() const { return _pose.Raised; }
    int CommandId() const { return _commandId; }
    /// Whether the gesture of the mode is still what the story shows, though a popup or a drag may hide it for now:
    /// its stop has not come.
    bool IsInstructing() const;
    /// The point of the screen that a tap there stands at, such as a button of the HUD, while its gesture is what the
    /// story shows; none for any other gesture, and for a tap that follows a point on the map.
    std::optional<Engine::Vector2> StillTapPoint() const {
        if (_handMode != HandMode::TapUiElement || !IsInstructing() || !_uiTapIsInWorldPosition || _followedPoint)
            return std::nullopt;
        return _pointForUIElementTap;
    }

    /// What the gesture that is shown points at, for whoever follows the hand: the item of a tap, or the two of a drag.
    using ItemKind = std::pair<GameLogic::ItemType, GameLogic::ItemVisibility>;
    const ItemKind& TapTarget() const { return _itemForTap; }
    std::pair<ItemKind, ItemKind> DragTargets() const { return {_itemForDragStart, _itemForDragEnd}; }

protected:
    void OnAwake() override;
    void Start() override;

private:
    void Preamble(HandMode mode);
    void TapAtLocalPoint(Engine::Vector2 point, float startDelay);
    /// `besideButton`: a tap on a button lies beside it.
    void TapAtWorldPosition(Engine::Vector2 pos, float startDelay, bool besideButton, Caller caller);
    /// Turns and moves the hand of a tap at the point so that it lies beside the button that holds the point, if any.
    void LayBesideButtonAt(Engine::Vector2 point);
    /// Turns the hand of a tap at a point of its layer, whose tip stays where it is or moves to the edge of the button
    /// there, so that it lies wholly in what the game draws, hiding least of the buttons, the words around it and the
    /// step's line; once the button stands still, it is weighed again.
    void KeepHandWhole();
    /// The same for a tip that the story gives at a world point; with `keepUnlessBetter` a hand that lies elsewhere
    /// already stays unless another place hides clearly less.
    void LayWholeAt(Engine::Vector2 given, bool keepUnlessBetter);
    /// A button that is switched on and not shown yet, or still has no size, that holds the point where no button that
    /// is shown does; none otherwise.
    const Engine::Button* ButtonToComeAt(Engine::Vector2 point) const;
    /// Keeps the hand of a tap at the point unseen until the button that holds the point shows, for a while at most,
    /// and has grown in.
    void WaitForButtonAt(Engine::Vector2 pos, float startDelay);
    /// Whether the hand is drawn, or is fading.
    bool HandIsShown() const;
    void RestartRoutine(const char* event, float startDelay);
    void SendToHand(const char* event);
    bool StopIfMode(HandMode mode, bool continueLater, bool& flag, Caller caller);
    void HandleAnimationEvent(const QString& eventName);
    Engine::Routine Continuation(HandMode gesture, int capturedCommandId);
    /// Whether the gesture may come back now: on the house view for a tap placed there, else on a board that is in
    /// sight and staying, and for an item's gesture only on the board whose items it points at.
    bool CanComeBack(HandMode gesture) const;
    /// Invalid when the board has no such item.
    GameLogic::Coordinate FindItem(ItemKind kind, GameLogic::Coordinate start = GameLogic::Coordinate::Zero) const;
    /// Row by row.
    std::vector<GameLogic::Coordinate> FindAll(ItemKind kind) const;
    /// Two different cells, or two invalid ones.
    std::pair<GameLogic::Coordinate, GameLogic::Coordinate> FindClosestPair(ItemKind start, ItemKind end) const;
    /// The words of the line that the story shows in its banner: the speaker's name and the text, as world rectangles;
    /// none while no banner is shown.
    std::vector<Engine::Rect> LineWords() const;
    /// The cells near the one that the hand taps whose items the player can see, where the hand may lie.
    std::vector<GameLogic::Coordinate> SeenAround(GameLogic::Coordinate cell) const;
    void KeepNewItemsInSight(GameLogic::Coordinate cell);
    /// Where the finger's tip rests on the cell for a pose, as a world point: for a tap on its item, or for a drag.
    Engine::Vector2 TipOf(GameLogic::Coordinate cell, HandPose pose, bool tap) const;
    /// The tip of a tap, moved further in on its item where lifting from it the finger would come down outside the
    /// item's cell.
    Engine::Vector2 KeepTapOnItem(GameLogic::Coordinate cell, HandPose pose, Engine::Vector2 tip) const;
    /// The same for the hand's own pose, as a point of its parent.
    Engine::Vector2 HandPointOf(GameLogic::Coordinate cell, bool tap) const;
    /// The middle of the cell, as a world point.
    Engine::Vector2 CentreOf(GameLogic::Coordinate cell) const;
    Engine::Vector2 ToHandsParent(Engine::Vector2 world) const;
    /// The pose of a tap on the cell that hides the least of the item, its marks and the items around it that the
    /// player can see, the newest of them (invalid for none) most of all.
    HandPose ChooseTapPose(GameLogic::Coordinate cell, GameLogic::Coordinate newest) const;
    /// The pose of a drag between the cells that hides the least of the two items, resting on either.
    HandPose ChooseDragPose(GameLogic::Coordinate from, GameLogic::Coordinate to) const;
    /// What the hand hides in this pose with its finger's tip at a world point on the cell, weighed; `other` is the
    /// item around it that matters most, and weighs `otherWeight`; with `kinMatters`, the items around it of the cell's
    /// own chain weigh as much.
    float HiddenBy(HandPose pose, GameLogic::Coordinate cell, Engine::Vector2 tip, GameLogic::Coordinate other,
                   float otherWeight, bool kinMatters = false) const;
    /// The same for a tap, whose finger rests where the pose puts it, with the newest item around it.
    float HiddenBy(HandPose pose, GameLogic::Coordinate cell, GameLogic::Coordinate newest) const;
    void SetPose(HandPose pose);
    void SelectInTheNextFrame(GameLogic::Coordinate cell);

    Engine::Ref<QQuickItem> _tutorialHandInitParent;
    Engine::Vector2 _tutorialHandInitScale{1, 1};
    int _tutorialHandInitSiblingIndex = 0;
    Engine::Ref<AnimationRunner> _tutorialHandAnimationRunner;
    Engine::Tween _tweener;
    bool _shouldDragAnimationContinueAfterMoves = false;
    bool _shouldTapAnimationContinueAtItemAfterMoves = false;
    bool _shouldTapAnimationContinueAtUIElementAfterMoves = false;
    ItemKind _itemForTap{};
    ItemKind _itemForDragStart{};
    ItemKind _itemForDragEnd{};
    /// The board whose items the drag or the tap at an item was last found on.
    GameLogic::MergeBoardId _gestureBoard;
    Engine::Vector2 _pointForUIElementTap;
    /// The point that the tap at a world position follows; empty for one that stands still.
    MovingPoint _followedPoint;
    bool _uiTapIsInWorldPosition = false;
    /// The tap was placed while no board was shown, on the house view.
    bool _uiTapIsOffBoard = false;
    Engine::Vector2 _dragFromPosition;
    Engine::Vector2 _dragToPosition;
    Engine::RoutineHandle _delayRoutine;
    Engine::RoutineHandle _selectRoutine;
    Engine::RoutineHandle _watchRoutine;
    /// A tap at a button that is not shown yet.
    Engine::RoutineHandle _waitRoutine;
    int _commandId = 1;
    /// The tap for which the banner's line rose clear of the hand at a button; 0 for none.
    int _lineRisenFor = 0;
    HandMode _handMode = HandMode::None;
    HandPose _pose;
    /// The element that the tap at a point is placed from, and whether the hand has since gone back to its own layer.
    std::optional<TutorialUIElement> _uiElementForTap;
    bool _uiTapHandWasReset = false;
    Vantor::Subscription _menuVisibility;
};

} // namespace Client
