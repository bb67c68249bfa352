/*
 * Keeps at most one record per item in a global map, and holds an item at an offset from an anchor
 * in its parent, with y pointing up. The setters store what is wanted, `Pin` connects the signals,
 * `FollowParent` moves the size connections to the current parent, and `Place` computes the
 * geometry. `Place` runs again when a size, the transform origin or the parent changes.
 */
#include "engine/scene/scene_object.h"

#include <QScopedValueRollback>

#include "engine/scene/component.h"

namespace Engine {
namespace {

std::unordered_map<const QQuickItem*, SceneObject*>& Records() {
    // Never deleted, so that a record destroyed during program exit still finds the map.
    static auto* records = new std::unordered_map<const QQuickItem*, SceneObject*>;
    return *records;
}

} // namespace

SceneObject::SceneObject(QQuickItem& item) : QObject(&item), _item(item) {
    Records().emplace(&item, this);
}

SceneObject::~SceneObject() {
    // Uses just the item's address: as a child object, the record may be deleted when the
    // `QQuickItem` part is already gone.
    Records().erase(&_item);
}

SceneObject& SceneObject::Of(QQuickItem& item) {
    SceneObject* record = Find(item);
    // The constructor enters the record in the map, and the item owns it.
    return record ? *record : *new SceneObject(item);
}

SceneObject* SceneObject::Find(const QQuickItem& item) {
    const auto found = Records().find(&item);
    return found == Records().end() ? nullptr : found->second;
}

SceneObject* SceneObject::qmlAttachedProperties(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? &Of(*item) : nullptr;
}

void SceneObject::SetAnchor(QVector2D anchor) {
    _anchor = anchor;
    SetAnchoredPosition(_pinnedAt.value_or(QVector2D()));
}

QPointF SceneObject::AnchorPoint() const {
    const QSizeF area = _item.parentItem() ? _item.parentItem()->size() : QSizeF(0, 0);
    // In a parent of 200 by 100, anchor (0, 1) is the top left (0, 0), and (0.5, 0.5) is (100,
    // 50).
    return {area.width() * _anchor.x(), area.height() * (1 - _anchor.y())};
}

QVector2D SceneObject::AnchoredPosition() const {
    const QPointF offset = _item.position() + _item.transformOriginPoint() - AnchorPoint();
    return QVector2D(offset.x(), -offset.y());
}

void SceneObject::SetAnchoredPosition(QVector2D position) {
    _pinnedAt = position;
    Pin();
}

void SceneObject::FillParent() {
    _pinnedAt.reset();
    _fillsParent = true;
    Pin();
}

void SceneObject::Pin() {
    if (!std::exchange(_watching, true)) {
        // Whoever else moves the item (a binding, Qt's anchors, a layout) takes over.
        const auto release = [this] {
            // Moves made by `Place` itself must not end the pin.
            if (!_placing) _pinnedAt.reset();
        };
        connect(&_item, &QQuickItem::xChanged, this, release);
        connect(&_item, &QQuickItem::yChanged, this, release);
        connect(&_item, &QQuickItem::widthChanged, this, &SceneObject::Place);
        connect(&_item, &QQuickItem::heightChanged, this, &SceneObject::Place);
        connect(&_item, &QQuickItem::transformOriginChanged, this, &SceneObject::Place);
        connect(&_item, &QQuickItem::parentChanged, this, [this] {
            // Getting a first parent keeps the fill; leaving a followed one ends it.
            if (_followedParent) _fillsParent = false;
            FollowParent();
        });
    }
    FollowParent();
}

void SceneObject::FollowParent() {
    if (QQuickItem* parent = _item.parentItem(); parent != _followedParent) {
        if (_followedParent) _followedParent->disconnect(this);
        _followedParent = parent;
        if (parent) {
            connect(parent, &QQuickItem::widthChanged, this, &SceneObject::Place);
            connect(parent, &QQuickItem::heightChanged, this, &SceneObject::Place);
        }
    }
    Place();
}

void SceneObject::Place() {
    const QQuickItem* parent = _item.parentItem();
    if (_placing || !parent || (!_pinnedAt && !_fillsParent)) return;
    if (LaysOutChildren(parent)) {
        _pinnedAt.reset();
        return;
    }

    // Setting size or position emits the signals connected in `Pin`. The flag stops `Place` from
    // re-entering itself and `release` from dropping the pin halfway.
    const QScopedValueRollback placing(_placing, true);
    if (_fillsParent) _item.setSize(parent->size());
    // With the anchor at (100, 50), a pin of (10, 20) and a transform origin of (25, 25), the item
    // goes to (85, 5).
    const QPointF position =
        _pinnedAt ? AnchorPoint() + QPointF(_pinnedAt->x(), -_pinnedAt->y()) - _item.transformOriginPoint() : QPointF();
    _item.setX(position.x());
    _item.setY(position.y());
}

} // namespace Engine
