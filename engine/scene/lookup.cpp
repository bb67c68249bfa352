#include "engine/scene/lookup.h"

#include "engine/app/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

using Visitor = std::function<bool(QObject*)>;

/// False for an object of a class built without run-time type information, as the browser's own items are: its
/// virtual table has no type, and a `dynamic_cast` of it would read through a null pointer.
bool HasTypeInformation(const QObject& object) {
#if defined(__GXX_ABI_VERSION)
    // In this ABI the type's record sits just before the virtual functions.
    const void* const* virtualTable = *reinterpret_cast<const void* const* const*>(&object);
    return virtualTable[-1] != nullptr;
#else
    return true;
#endif
}

bool VisitOwn(QQuickItem& item, const Visitor& visit) {
    // Such an item is none of the engine's, and has no components.
    if (!HasTypeInformation(item)) return false;
    if (visit(&item)) return true;

    const SceneObject* record = SceneObject::Find(item);
    return record && std::ranges::any_of(record->Components,
                                         [&](const auto& component) { return component && visit(component.data()); });
}

bool VisitBelow(const QQuickItem& parent, Search search, const Visitor& visit) {
    return std::ranges::any_of(parent.childItems(), [&](QQuickItem* child) {
        if (search == Search::Active && !child->isVisible()) return false;
        return VisitOwn(*child, visit) || VisitBelow(*child, search, visit);
    });
}

} // namespace

void Detail::VisitComponents(QQuickItem* start, Scope scope, Search search, const Visitor& visit) {
    switch (scope) {
        case Scope::Self: VisitOwn(*start, visit); break;
        case Scope::Children:
            if (!VisitOwn(*start, visit)) VisitBelow(*start, search, visit);
            break;
        case Scope::Parents:
            while (start && !VisitOwn(*start, visit)) start = start->parentItem();
            break;
        case Scope::Scene:
            VisitBelow(*Screen::Canvas(), search,
                       [&](QObject* candidate) { return !IsBeingDestroyed(candidate) && visit(candidate); });
            break;
    }
}

void Detail::ThrowMissingComponent(ObjectArg object, const std::type_info& type) {
    throw Vantor::NullReferenceException("The object '" + NameOf(object) + "' has no " + ShortTypeName(type));
}

QQuickItem* FindChild(ObjectArg parent, QAnyStringView name, Search search) {
    QQuickItem* found = nullptr;
    VisitBelow(*parent, search, [&](QObject* candidate) {
        if (candidate->objectName() == name) found = qobject_cast<QQuickItem*>(candidate);
        return found != nullptr;
    });
    return found;
}

QQuickItem* FindObject(QAnyStringView name, Search search) {
    return FindChild(Screen::Canvas(), name, search);
}

} // namespace Engine
