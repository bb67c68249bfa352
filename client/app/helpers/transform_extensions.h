// Walking over an object's children, ordering objects, and fitting one object to another.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Client {
namespace TransformExtensions {

/// The direct children that are items of class `T`.
template <class T>
std::vector<T*> Children(Engine::ObjectArg parent) {
    std::vector<T*> children;
    for (QQuickItem* child : parent->childItems()) {
        if (auto* match = dynamic_cast<T*>(child)) children.push_back(match);
    }
    return children;
}

/// The `T` of each direct child that has one.
template <class T>
std::vector<T*> ChildComponents(Engine::ObjectArg parent) {
    std::vector<T*> components;
    for (QQuickItem* child : parent->childItems()) {
        if (T* component = Engine::GetComponent<T>(child)) components.push_back(component);
    }
    return components;
}

/// At any depth, active or not, each object before those below it. The parent itself is not tested.
std::vector<QQuickItem*> FindGameObjectsWithTagInChildren(Engine::ObjectArg parent, std::string_view tag);

/// Makes the object a child of `parent`, of the same size and centred on its pivot.
void SetAndScaleToParentSize(Engine::ObjectArg rect, Engine::ObjectArg parent);

} // namespace TransformExtensions

namespace RectTransformExtensions {
/// Makes the object fill its parent, unscaled.
QQuickItem* FitParent(Engine::ObjectArg rect);
} // namespace RectTransformExtensions

/// Orders objects from the bottom of the screen to the top.
struct SortByYCoordinate {
    bool operator()(Engine::ObjectArg a, Engine::ObjectArg b) const {
        return Engine::WorldPosition(a).y() < Engine::WorldPosition(b).y();
    }
};

} // namespace Client
