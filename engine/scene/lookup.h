// Finding components by class or interface, and objects by name. An item counts among its own components, so the
// lookups also find pictures, labels and scroll views. The single lookups give null when there is none.
#pragma once

#include <QAnyStringView>
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace Engine {

/// Whether a search enters inactive objects. The object that it starts from is always looked at.
enum class Search { Active, All };

namespace Detail {

enum class Scope { Self, Children, Parents, Scene };

/// Calls `visit` for each candidate until it returns true.
void VisitComponents(QQuickItem* start, Scope scope, Search search, const std::function<bool(QObject*)>& visit);
[[noreturn]] void ThrowMissingComponent(ObjectArg object, const std::type_info& type);

template <class T>
T* FindFirst(QQuickItem* start, Scope scope, Search search) {
    T* found = nullptr;
    VisitComponents(start, scope, search, [&](QObject* candidate) { return (found = dynamic_cast<T*>(candidate)); });
    return found;
}

template <class T>
std::vector<T*> FindAll(QQuickItem* start, Scope scope, Search search) {
    std::vector<T*> found;
    VisitComponents(start, scope, search, [&](QObject* candidate) {
        if (auto* match = dynamic_cast<T*>(candidate)) found.push_back(match);
        return false;
    });
    return found;
}

} // namespace Detail

template <class T>
T* GetComponent(ObjectArg object) {
    return Detail::FindFirst<T>(object, Detail::Scope::Self, Search::All);
}

/// Never null: a missing component is an error that names the class and the object.
template <class T>
T* RequireComponent(ObjectArg object) {
    T* component = GetComponent<T>(object);
    if (!component) Detail::ThrowMissingComponent(object, typeid(T));
    return component;
}

template <class T>
std::vector<T*> GetComponents(ObjectArg object) {
    return Detail::FindAll<T>(object, Detail::Scope::Self, Search::All);
}

/// The object itself first, then depth first in sibling order.
template <class T>
T* GetComponentInChildren(ObjectArg object, Search search = Search::Active) {
    return Detail::FindFirst<T>(object, Detail::Scope::Children, search);
}

template <class T>
std::vector<T*> GetComponentsInChildren(ObjectArg object, Search search = Search::Active) {
    return Detail::FindAll<T>(object, Detail::Scope::Children, search);
}

/// The object itself first, then upwards, active or not.
template <class T>
T* GetComponentInParent(ObjectArg object) {
    return Detail::FindFirst<T>(object, Detail::Scope::Parents, Search::All);
}

/// Searches the scene and the persistent objects, passing over whatever is being destroyed.
template <class T>
T* FindInScene(Search search = Search::Active) {
    return Detail::FindFirst<T>(nullptr, Detail::Scope::Scene, search);
}

template <class T>
std::vector<T*> FindAllInScene(Search search = Search::Active) {
    return Detail::FindAll<T>(nullptr, Detail::Scope::Scene, search);
}

/// The first object of that name below `parent`, at any depth.
QQuickItem* FindChild(ObjectArg parent, QAnyStringView name, Search search = Search::All);
/// The first object of that name in the scene.
QQuickItem* FindObject(QAnyStringView name, Search search = Search::Active);

} // namespace Engine
