// One slot of a garage clean-up card: the item that it asks for, marked while that item is on the merge boards, or the
// filled look. Its animator covers the slot before the level starts and plays the reveal and the fill; while either
// plays, the slot keeps its look. `GarageCleanupSlot` is its object.
#pragma once

#include <functional>

#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "engine/skeleton/animator.h"

namespace Client {

class GarageCleanupSlotItemIndicator : public SkeletonInfoItemIndicator {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, highlight)
    ENGINE_REFERENCE(QQuickItem, highlightCheckmark)
    ENGINE_REFERENCE(QQuickItem, infoButton)
    /// Driven by the animator's keys.
    ENGINE_PROPERTY(float, itemAlpha, 1)
    ENGINE_REFERENCE(Engine::Animator, animator)

public:
    enum class State { Default = 0, Highlighted = 1, Filled = 2 };

    struct AnimatorParameters {
        static constexpr const char* IsHidden = "IsHidden";
        static constexpr const char* Reveal = "Reveal";
        static constexpr const char* IsFilled = "IsFilled";
        static constexpr const char* Fill = "Fill";
    };
    /// The animator's states whose end finishes the two animations.
    static constexpr const char* FillState = "Fill";
    static constexpr const char* RevealState = "Reveal";

    /// `item` may be null. `itemIndex` is the slot's, for the caller's records.
    void SetIndicator(Vantor::Ptr<const GameLogic::ItemDefinition> item, int itemIndex, State state,
                      std::function<void()> onItemPressedCallback);
    void SetHidden();
    void Clear();

    void TriggerFillAnimation();
    void TriggerRevealAnimation();
    void OnFillAnimationFinished();
    void OnRevealAnimationFinished();

    bool AnimationRunning() const { return _animationRunning; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void HideMarks();

    bool _animationRunning = false;
};

} // namespace Client
