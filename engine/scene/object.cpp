/*
 * Works on plain Qt items and keeps what Qt has no place for, such as the tag and the object's own
 * active switch, in a SceneObject record. SetActive and SetParent compare effective visibility
 * before and after, and have LifeCycle sync the subtree when it changed. The destroy functions
 * only hand requests to LifeCycle, so objects stay in the tree until it carries them out.
 */
#include "engine/scene/object.h"

#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

/// Qt tells only whether an item is effectively visible, so the hidden items above it are shown for a moment.
/// Components do not notice: they compare states after the fact.
bool ProbeActiveSelf(const QQuickItem& item) {
    std::vector<QQuickItem*> ancestors;
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) ancestors.push_back(above);

    std::vector<QQuickItem*> revealed;
    // From the top down, because isVisible also depends on the items above. If only the topmost is
    // switched off, showing it makes the rest visible and they are left alone. From the bottom up,
    // they would all count as hidden and end up switched off themselves.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        if ((*ancestor)->isVisible()) continue;
        (*ancestor)->setVisible(true);
        revealed.push_back(*ancestor);
    }
    const bool active = item.isVisible();
    for (QQuickItem* ancestor : revealed) ancestor->setVisible(false);
    return active;
}

} // namespace

QQuickItem* CreateObject(QAnyStringView name, QQuickItem* parent) {
    auto* item = new QQuickItem(parent ? parent : Screen::Canvas());
    SetName(item, name);
    return item;
}

std::string NameOf(ObjectArg object) {
    return object->objectName().toStdString();
}

void SetName(ObjectArg object, QAnyStringView name) {
    object->setObjectName(name.toString());
}

std::string TagOf(ObjectArg object) {
    const SceneObject* record = SceneObject::Find(*object);
    return record ? record->Tag.toStdString() : std::string();
}

void SetTag(ObjectArg object, QAnyStringView tag) {
    SceneObject::Of(*object).Tag = tag.toString();
}

void SetActive(ObjectArg object, bool active) {
    const bool wasActive = object->isVisible();
    SceneObject::Of(*object).ActiveSelf = active;
    object->setVisible(active);
    // Below a hidden parent the effective state stays false, so only the switch is recorded and no
    // callbacks run.
    if (object->isVisible() != wasActive) Service<LifeCycle>().SyncTree(*object);
}

bool IsActive(ObjectArg object) {
    return object->isVisible();
}

bool IsActiveSelf(ObjectArg object) {
    std::optional<bool>& known = SceneObject::Of(*object).ActiveSelf;
    const QQuickItem* parent = object->parentItem();
    // Under a visible parent, effective visibility equals the object's own switch, so the record
    // is refreshed from it. Under a hidden one the recorded value is used, and the probe runs only
    // if there is none.
    if (!parent || parent->isVisible()) {
        known = object->isVisible();
    } else if (!known) {
        known = ProbeActiveSelf(*object);
    }
    return *known;
}

void SetParent(ObjectArg object, QQuickItem* parent, Keep keep) {
    if (!parent) parent = Screen::Canvas();
    if (parent == object->parentItem()) return;
    if (IsChildOf(parent, object)) {
        throw Vantor::ArgumentException("'" + NameOf(object) + "' cannot be put below itself", "parent");
    }

    const bool wasActive = object->isVisible();
    const auto move = [&] {
        // The QObject parent decides who deletes the object, the parent item where it is drawn, so
        // both must change together.
        object->setParent(parent);
        object->setParentItem(parent);
    };
    if (LaysOutChildren(parent)) {
        // A row places its children only along itself, and would leave this one off its line.
        move();
        object->setPosition({});
    } else if (keep == Keep::Local) {
        const Vector2 position = AnchoredPosition(object);
        move();
        SetAnchoredPosition(object, position);
    } else {
        // Read before the move, while the old parents still count. Say an unscaled object is
        // anchored 50 right of a parent centred at x 100, so it stands at 150. Below a parent
        // centred at 300 it stays at 150 here, anchored at -150, while Keep::Local would put it at
        // 350.
        const Vector2 position = WorldPosition(object);
        const Vector2 scale = WorldScale(object);
        const float rotation = WorldRotation(object);
        move();
        SetWorldScale(object, scale);
        SetWorldRotation(object, rotation);
        SetWorldPosition(object, position);
    }
    if (object->isVisible() != wasActive) Service<LifeCycle>().SyncTree(*object);
}

QQuickItem* ParentOf(ObjectArg object) {
    QQuickItem* parent = object->parentItem();
    return parent == Screen::Canvas() ? nullptr : parent;
}

std::vector<QQuickItem*> ChildrenOf(ObjectArg object) {
    const QList<QQuickItem*> children = object->childItems();
    return {children.begin(), children.end()};
}

int ChildCount(ObjectArg object) {
    return static_cast<int>(object->childItems().size());
}

QQuickItem* ChildAt(ObjectArg object, int index) {
    // QList::value gives null for an index out of range, negative ones included.
    if (QQuickItem* child = object->childItems().value(index)) return child;
    throw Vantor::IndexOutOfRangeException("'" + NameOf(object) + "' has no child " + std::to_string(index));
}

bool IsChildOf(ObjectArg object, ObjectArg ancestor) {
    QQuickItem* item = object;
    return item == ancestor || ancestor->isAncestorOf(item);
}

int SiblingIndex(ObjectArg object) {
    const QQuickItem* parent = object->parentItem();
    return parent ? static_cast<int>(parent->childItems().indexOf(static_cast<QQuickItem*>(object))) : 0;
}

void SetSiblingIndex(ObjectArg object, int index) {
    const QQuickItem* parent = object->parentItem();
    if (!parent) return;

    const int current = SiblingIndex(object);
    index = std::clamp(index, 0, ChildCount(parent) - 1);
    // Taking the object out shifts later siblings down by one. Moving from 1 to 3 therefore goes
    // after the sibling now at 3, while moving from 2 to 0 goes before the one at 0.
    if (index < current) object->stackBefore(ChildAt(parent, index));
    if (index > current) object->stackAfter(ChildAt(parent, index));
}

void SetAsFirstSibling(ObjectArg object) {
    SetSiblingIndex(object, 0);
}

void SetAsLastSibling(ObjectArg object) {
    SetSiblingIndex(object, std::numeric_limits<int>::max());
}

void DestroyObject(const QObject* itemOrComponent) {
    if (itemOrComponent) Service<LifeCycle>().DestroyLater(*ObjectArg(itemOrComponent));
}

void DestroyComponent(Component* component) {
    if (component) Service<LifeCycle>().DestroyLater(*component);
}

void DestroyChildren(ObjectArg object) {
    // The children are only marked here, so ChildCount still includes them until the destroys run.
    for (QQuickItem* child : object->childItems()) DestroyObject(child);
}

bool IsBeingDestroyed(const QObject* itemOrComponent) {
    return itemOrComponent && Service<LifeCycle>().IsDoomed(*itemOrComponent);
}

} // namespace Engine
