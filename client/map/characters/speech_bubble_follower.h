// One speech bubble on screen that follows an object of the map: it stays beside the object's screen point, inside
// the limits worked out when it was aimed, and points at the object with an arrow that slides along its edge.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace Client {

class SpeechBubbleFollower : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The visible bubble, a child of this object.
    ENGINE_REFERENCE(QQuickItem, bubbleExtents)
    ENGINE_REFERENCE(QQuickItem, arrow)
    ENGINE_PROPERTY(float, arrowLimitXMin, -250)
    ENGINE_PROPERTY(float, arrowLimitXMax, 250)
    ENGINE_REFERENCE(Engine::Label, speechBubble)
    ENGINE_PROPERTY(Engine::TweenOptions, speechBubbleAppearTweenOptions, 0.3f, Engine::Ease::OutBack)
    ENGINE_PROPERTY(Engine::TweenOptions, speechBubbleDisappearTweenOptions, 0.2f, Engine::Ease::InBack)

public:
    /// `topLeft` and `bottomRight` are the screen corners that the whole bubble must stay inside.
    void SetTarget(QQuickItem* target, Engine::Vector2 topLeft, Engine::Vector2 bottomRight);
    /// The limits of the bubble's own position, top left and bottom right, that keep the whole bubble at its full size
    /// within those corners.
    std::pair<Engine::Vector2, Engine::Vector2> LimitsWithin(Engine::Vector2 topLeft,
                                                             Engine::Vector2 bottomRight) const;
    /// Where, with the bubble at its full size within those corners, the object that it follows may stand for the
    /// bubble to stand right over it, its arrow slid along its edge as far as need be.
    Engine::Rect FollowedPointRoom(Engine::Vector2 topLeft, Engine::Vector2 bottomRight) const;
    void UpdateTextShown(const QString& text) { _speechBubble->SetText(text); }

    void TransitionIn();
    /// `callback` runs once, when the bubble has shrunk away.
    void TransitionOut(std::function<void()> callback);

    /// Parts of the screen that the bubble moves off where it can, such as the markers beside which it stands.
    void KeepClearOf(std::function<std::vector<Engine::Rect>()> areas) { _keepClearOf = std::move(areas); }
    /// How far the bubble, standing at `position` within the limits of its position, must move to overlap none of the
    /// areas and keep a gap from each: the shortest move up, down or sideways, no longer than `farthest`. None where
    /// it is clear of them or cannot leave them so.
    static std::optional<Engine::Vector2> Dodge(const Engine::Rect& bubble, const std::vector<Engine::Rect>& areas,
                                                Engine::Vector2 position, Engine::Vector2 topLeft,
                                                Engine::Vector2 bottomRight, float farthest);

    void StopFollow() { _isRunning = false; }
    void StarFollow() { _isRunning = true; }

    QQuickItem* Target() const { return _transformToFollow; }
    /// The limits of the bubble's own position.
    Engine::Vector2 TopLeftBoundary() const { return _topLeftBoundary; }
    Engine::Vector2 BottomRightBoundary() const { return _bottomRightBoundary; }

protected:
    void LateUpdate() override;
    void OnDisable() override { _tween.Kill(); }

private:
    std::optional<Engine::Vector2> DodgeAreas(Engine::Vector2 position) const;

    Engine::Ref<QQuickItem> _transformToFollow;
    Engine::Vector2 _topLeftBoundary;
    Engine::Vector2 _bottomRightBoundary;
    bool _isRunning = true;
    std::function<void()> _transitionOutCallback;
    std::function<std::vector<Engine::Rect>()> _keepClearOf;
    Engine::Tween _tween;
};

} // namespace Client
