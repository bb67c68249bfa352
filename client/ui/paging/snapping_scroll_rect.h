// Makes a horizontal `ScrollRect` of equal pages come to rest on a page. After a swipe it only announces the page;
// whoever listens calls `SnapTo` (see Pager.qml).
#pragma once

#include "engine/scene/component.h"
#include "engine/scroll/scroll_rect.h"
#include "engine/tween/tween.h"

namespace Client {

class SnappingScrollRect : public Engine::Component,
                           public Engine::IPointerHandler,
                           public Engine::IDragHandler,
                           public Engine::IWheelHandler {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, contentContainer)
    ENGINE_PROPERTY(float, snappingDuration, 0.1f)
    /// The share of a page's width from which a swipe turns the page.
    ENGINE_PROPERTY(float, snapThreshold, 0.2f)

public:
    Q_INVOKABLE void SnapTo(int elementPosition);

    int ElementCount() const;
    /// The normalized distance from one page to the next.
    float PositionDelta() const;
    float AverageChildWidth() const;
    /// The scroll position in pages.
    float ApproximateElement() const;
    int NearestElement() const;
    int NearestNext() const;
    int NearestPrevious() const;
    bool BeingInteracted() const { return _startDragPosition.has_value(); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    // A swipe that begins on a button of a page arrives only as a drag.
    void OnBeginDrag(const Engine::PointerEvent& event) override { OnPointerDown(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { OnPointerUp(event); }
    /// The wheel turns the page, where it would otherwise leave the view between two.
    void OnWheel(const Engine::PointerEvent& event) override;

    Vantor::Event<int> AboutToSnap;

Q_SIGNALS:
    void aboutToSnap(int page);

protected:
    void OnDisable() override { _startDragPosition.reset(); }

private:
    Engine::ScrollRect* ScrollRect() const { return Engine::RequireComponent<Engine::ScrollRect>(this); }
    void Announce(int page);

    Engine::Tween _snappingTweener;
    std::optional<Engine::Vector2> _startDragPosition;
};

} // namespace Client
