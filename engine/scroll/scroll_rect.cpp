#include "engine/scroll/scroll_rect.h"

#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// Draws nothing. It covers the whole view above the content, and is marked changed whenever the content moves, so
// that the software renderer finds the view changed as one rectangle. Without it, the renderer gathers what changed
// from each moving image in turn, into a region of many pieces that each image below is then checked and drawn
// against, piece by piece.
class ChangedViewNode : public QSGRenderNode {
public:
    void SetRect(const QRectF& rect) {
        _rect = rect;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return _rect; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    void render(const RenderState*) override {}

private:
    QRectF _rect;
};

class ChangedViewSheet : public QQuickItem {
public:
    explicit ChangedViewSheet(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
            delete old;
            return nullptr;
        }

        auto* node = old ? static_cast<ChangedViewNode*>(old) : new ChangedViewNode;
        node->SetRect(boundingRect());
        return node;
    }
};

/// The share of its speed that a released content keeps after one second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestingSpeed = 5;
/// How quickly the measured speed follows the pointer's, per second.
constexpr float SpeedResponse = 12;
/// How quickly a stretched end springs back, per second.
constexpr float SpringRate = 14;
constexpr float SpringRestingDistance = 0.5f;
constexpr float Stiffness = 0.55f;
constexpr float UnitsPerWheelNotch = 120;

/// How far an end gives when it is pulled by `pull`: less and less, and never by a whole view.
float Give(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(pull) * Stiffness / viewLength + 1)) * viewLength, pull);
}

} // namespace

ScrollRect::ScrollRect(QQuickItem* parent)
    : QQuickItem(parent), _content(new QQuickItem(this)), _changedView(new ChangedViewSheet(this)) {
    setClip(true);
    setTransformOrigin(TopLeft);
    _content->setObjectName("Content");
    _content->setTransformOrigin(TopLeft);
    SetAnchor(_content, {0, 1});
    connect(_content, &QQuickItem::childrenRectChanged, this, &ScrollRect::FitContent);
    _changedView->setObjectName("ChangedView");
    SetIgnoresPointer(_changedView, true);
    _frameStep = FrameClock::OnPhase(FramePhase::Animation, [this] { Advance(); });
}

ScrollRect::~ScrollRect() {
    _content->disconnect(this);
    disconnect(_clippedAwayCheck);
}

QQmlListProperty<QObject> ScrollRect::ContentData() {
    return _content->property("data").value<QQmlListProperty<QObject>>();
}

void ScrollRect::SetHorizontal(bool horizontal) {
    _horizontal = horizontal;
    FitContent();
}

void ScrollRect::SetVertical(bool vertical) {
    _vertical = vertical;
    FitContent();
}

void ScrollRect::SetContentLength(int axis, float length) {
    _fixedLength.at(axis) = length;
    FitContent();
}

void ScrollRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    _changedView->setSize(size());
    FitContent();
}

void ScrollRect::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;

    disconnect(_clippedAwayCheck);
    // After the frame's layout, so that the view's place is the one about to be drawn.
    if (value.window) {
        _clippedAwayCheck = connect(value.window, &QQuickWindow::afterAnimating, this,
                                    &ScrollRect::HideContentWhileClippedAway, Qt::DirectConnection);
    }
}

bool ScrollRect::IsClippedAway() const {
    QRectF seen = mapRectToScene(boundingRect());
    for (const QQuickItem* around = parentItem(); around && !seen.isEmpty(); around = around->parentItem()) {
        if (around->clip()) seen &= around->mapRectToScene(around->clipRect());
    }
    return seen.isEmpty();
}

// Qt's software renderer takes a clip that leaves nothing for no clip at all once another clip lies inside it: that
// one then clips by itself alone, and what follows it in the view is drawn with no clip, at its place outside the view,
// over whatever lies there. A view out of sight draws nothing, so it hides its content from the renderer.
void ScrollRect::HideContentWhileClippedAway() {
    if (!isVisible()) return;
    _content->setOpacity(IsClippedAway() ? 0 : 1);
}

void ScrollRect::FitContent() {
    const QPointF reach = _content->childrenRect().bottomRight();
    _content->setWidth(_fixedLength[0].value_or(_horizontal ? reach.x() : width()));
    _content->setHeight(_fixedLength[1].value_or(_vertical ? reach.y() : height()));
}

Vector2 ScrollRect::Travel() const {
    const Vector2 excess = SizeOf(_content) - SizeOf(this);
    return {std::max(excess.x(), 0.0f), std::max(excess.y(), 0.0f)};
}

Vector2 ScrollRect::WithinEnds(Vector2 position) const {
    const Vector2 travel = Travel();
    return {std::clamp(position.x(), -travel.x(), 0.0f), std::clamp(position.y(), 0.0f, travel.y())};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Vector2 position = AnchoredPosition(_content);
    const Vector2 travel = Travel();
    return {travel.x() > 0 ? -position.x() / travel.x() : 0, travel.y() > 0 ? 1 - position.y() / travel.y() : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // The content is often filled and scrolled within one frame.
    UpdateLayout(_content);

    Vector2 position = AnchoredPosition(_content);
    position[axis] = (axis == 0 ? -value : 1 - value) * Travel()[axis];
    _velocity[axis] = 0;
    SetAnchoredPosition(_content, position);
}

bool ScrollRect::TakesDrag(Vector2 direction) const {
    if (_horizontal == _vertical) return true;

    const float along = std::abs(_horizontal ? direction.x() : direction.y());
    const float across = std::abs(_horizontal ? direction.y() : direction.x());
    return along >= across;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (_draggingPointer) return;

    _draggingPointer = event.PointerId;
    _dragStartPointer = WorldToLocal(this, event.Position - event.Delta);
    _dragStartContent = AnchoredPosition(_content);
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (_draggingPointer != event.PointerId) return;

    const Vector2 wanted = _dragStartContent + WorldToLocal(this, event.Position) - _dragStartPointer;
    const Vector2 allowed = WithinEnds(wanted);
    Vector2 position = AnchoredPosition(_content);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis] + (_elastic ? Give(wanted[axis] - allowed[axis], SizeOf(this)[axis]) : 0);
    }
    SetAnchoredPosition(_content, position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (_draggingPointer != event.PointerId) return;

    _draggingPointer.reset();
    if (!_inertia) StopMovement();
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (_draggingPointer) return;

    // An ordinary wheel also moves a view that only scrolls sideways.
    const float sideways = _vertical ? event.Delta.x() : event.Delta.x() + event.Delta.y();
    const Vector2 notches(_horizontal ? sideways : 0, _vertical ? -event.Delta.y() : 0);
    StopMovement();
    SetAnchoredPosition(_content, WithinEnds(AnchoredPosition(_content) + notches * UnitsPerWheelNotch));
}

void ScrollRect::Advance() {
    if (!isVisible()) {
        _draggingPointer.reset();
        StopMovement();
        return;
    }

    const float seconds = Time::RealDelta();
    const Vector2 position = AnchoredPosition(_content);
    if (!_draggingPointer) {
        SetAnchoredPosition(_content, {Coast(0, position.x(), seconds), Coast(1, position.y(), seconds)});
    } else if (seconds > 0) {
        const Vector2 measured = (position - _previousPosition) / seconds;
        _velocity += (measured - _velocity) * std::min(SpeedResponse * seconds, 1.0f);
    }
    Announce();
}

float ScrollRect::Coast(int axis, float position, float seconds) {
    float& speed = _velocity[axis];
    position += speed * seconds;
    speed *= std::pow(SpeedKeptPerSecond, seconds);

    const float end = WithinEnds({position, position})[axis];
    if (position != end) {
        const float kept = _elastic ? std::exp(-SpringRate * seconds) : 0;
        const float stretch = (position - end) * kept;
        position = std::abs(stretch) < SpringRestingDistance ? end : end + stretch;
        speed *= kept * kept;
    }
    if (std::abs(speed) < RestingSpeed) speed = 0;
    return position;
}

void ScrollRect::Announce() {
    const Vector2 position = AnchoredPosition(_content);
    if (position == _previousPosition && Travel() == _previousTravel) return;

    if (position != _previousPosition) _changedView->update();
    _previousPosition = position;
    _previousTravel = Travel();
    Q_EMIT valueChanged(NormalizedPosition());
    ValueChanged.Invoke(NormalizedPosition());
}

} // namespace Engine
