// A scroll view: a window onto a larger content item, moved by dragging or by the wheel, with inertia and elastic ends.
//
//     ScrollRect { width: 800; height: 1000; Column { ... } }
//
// What is declared inside goes into the content. Along an axis that scrolls, the content is as large as what it holds;
// along the other it is as large as the view. The view and the content both have their pivot at the top left. A view
// that the items clipping around it leave wholly out of sight draws none of its content.
#pragma once

#include <QQuickItem>

#include "engine/input/pointer.h"
#include "sdk/core/events/event.h"

namespace Engine {

class ScrollRect : public QQuickItem, public IDragHandler, public IWheelHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal READ ScrollsHorizontally WRITE SetHorizontal)
    Q_PROPERTY(bool vertical READ ScrollsVertically WRITE SetVertical)
    Q_PROPERTY(bool inertia MEMBER _inertia)
    Q_PROPERTY(bool elastic MEMBER _elastic)
    Q_PROPERTY(QQuickItem* content READ Content CONSTANT)
    Q_PROPERTY(QVector2D normalizedPosition READ NormalizedPosition NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ ContentData)
    Q_CLASSINFO("DefaultProperty", "contentData")

public:
    explicit ScrollRect(QQuickItem* parent = nullptr);
    ~ScrollRect() override;

    QQuickItem* Content() const { return _content; }
    /// The view is its own viewport.
    QQuickItem* Viewport() { return this; }

    /// Only vertical by default.
    bool ScrollsHorizontally() const { return _horizontal; }
    bool ScrollsVertically() const { return _vertical; }
    void SetHorizontal(bool horizontal);
    void SetVertical(bool vertical);

    /// Fixes the content's length along the axis (0 is x, 1 is y), for a content whose children come and go.
    void SetContentLength(int axis, float length);

    /// 0 is the left and the bottom end, 1 the right and the top; beyond them while an end is stretched. A content that
    /// fits the view rests at its left and its top. Setting a position stops the movement along that axis.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x(); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y(); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    /// Of the content, in units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    /// A view that scrolls along one axis leaves a drag that goes mostly along the other, so that a strip of pages
    /// inside a list still lets the list be scrolled from it.
    bool TakesDrag(Vector2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// Raised with the normalized position, at most once a frame, after the content moved or a size changed.
    Vantor::Event<Vector2> ValueChanged;

Q_SIGNALS:
    void valueChanged(QVector2D position);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QQmlListProperty<QObject> ContentData();
    void FitContent();
    void Advance();
    float Coast(int axis, float position, float seconds);
    void Announce();
    /// Whether the items that clip around the view leave nothing of it in sight.
    bool IsClippedAway() const;
    void HideContentWhileClippedAway();

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    /// How far the content is longer than the view; zero when it fits.
    Vector2 Travel() const;
    /// The nearest position of the content at which no end is stretched.
    Vector2 WithinEnds(Vector2 position) const;

    QQuickItem* _content;
    /// Above the content, for the software renderer.
    QQuickItem* _changedView;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _elastic = true;
    std::array<std::optional<float>, 2> _fixedLength;

    std::optional<int> _draggingPointer;
    Vector2 _dragStartPointer;
    Vector2 _dragStartContent;
    Vector2 _velocity;
    Vector2 _previousPosition;
    Vector2 _previousTravel{-1, -1};
    Vantor::Subscription _frameStep;
    /// Runs `HideContentWhileClippedAway` once the window's animations of a frame have run.
    QMetaObject::Connection _clippedAwayCheck;
};

} // namespace Engine
