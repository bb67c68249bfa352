#include "engine/scene/lookup.h"

#include "engine/app/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

using Visitor = std::function<bool(QObject*)>;

bool VisitOwn(QQuickItem& item, const Visitor& visit) {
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
