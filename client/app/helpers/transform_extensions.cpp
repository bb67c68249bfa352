/*
 * Collects tagged objects below a parent and fits an object to its parent's size.
 * SetAndScaleToParentSize attaches the object before it calls FitParent, which is given no parent
 * and so fills the one that the object has by then.
 */
#include "client/app/helpers/transform_extensions.h"

namespace Client {

using namespace Engine;

std::vector<QQuickItem*> TransformExtensions::FindGameObjectsWithTagInChildren(ObjectArg parent, std::string_view tag) {
    std::vector<QQuickItem*> found = GetComponentsInChildren<QQuickItem>(parent, Search::All);
    std::erase_if(found, [&](QQuickItem* object) { return object == parent || TagOf(object) != tag; });
    return found;
}

void TransformExtensions::SetAndScaleToParentSize(ObjectArg rect, ObjectArg parent) {
    rect->setTransformOrigin(QQuickItem::Center);
    SetParent(rect, parent);
    RectTransformExtensions::FitParent(rect);
    SetLocalPosition(rect, {});
}

QQuickItem* RectTransformExtensions::FitParent(ObjectArg rect) {
    FillParent(rect);
    SetLocalScale(rect, 1);
    return rect;
}

} // namespace Client
