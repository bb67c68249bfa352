/*
 * Raises the error for following an empty `Ref`, and resolves an item or a component to the scene
 * item behind it.
 */
#include "engine/scene/ref.h"

#include "engine/scene/component.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"

namespace Engine {

// Without a property name the message gives just the type, as in "The reference (Client.Menu*) is
// not set".
void ThrowEmptyReference(const char* propertyName, const std::type_info& pointerType) {
    const std::string name = propertyName ? std::string(" '") + propertyName + "'" : "";
    throw Vantor::NullReferenceException("The reference" + name + " (" + FullTypeName(pointerType) +
                                         ") is not set, or its target was destroyed");
}

ObjectArg::ObjectArg(const QObject* itemOrComponent) {
    auto* object = const_cast<QObject*>(itemOrComponent);
    const auto* component = qobject_cast<Component*>(object);
    // Null passes through both casts as null, so it ends in the same throw.
    _item = component ? component->Object() : qobject_cast<QQuickItem*>(object);
    if (!_item) throw Vantor::NullReferenceException("A scene object is needed, but it is missing or was destroyed");
}

} // namespace Engine
