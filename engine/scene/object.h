// Scene objects: names, tags, activity, hierarchy and destruction. A scene object is any `QQuickItem`.
#pragma once

#include <QAnyStringView>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace Engine {

/// An empty object of no size. With no parent it goes to the top level of the scene.
QQuickItem* CreateObject(QAnyStringView name, QQuickItem* parent = nullptr);

/// The name is QML's `objectName`.
std::string NameOf(ObjectArg object);
void SetName(ObjectArg object, QAnyStringView name);
std::string TagOf(ObjectArg object);
void SetTag(ObjectArg object, QAnyStringView tag);

/// Shows or hides the object, and wakes, enables or disables the components below it before returning.
void SetActive(ObjectArg object, bool active);
/// True when the object and everything above it is switched on.
bool IsActive(ObjectArg object);
/// The object's own switch, whatever its parents' are.
bool IsActiveSelf(ObjectArg object);

/// Which position, scale and rotation stay as they are when an object changes parent. A row, column or layout
/// places its new child itself, and leaves the local scale and rotation alone.
enum class Keep { World, Local };

/// Makes the object the last child of `parent`, which then owns it. Null means the top level of the scene.
void SetParent(ObjectArg object, QQuickItem* parent, Keep keep = Keep::World);
/// Null at the top level of the scene.
QQuickItem* ParentOf(ObjectArg object);
/// In sibling order, which is the drawing order.
std::vector<QQuickItem*> ChildrenOf(ObjectArg object);
int ChildCount(ObjectArg object);
QQuickItem* ChildAt(ObjectArg object, int index);
/// True for `ancestor` itself and anything below it.
bool IsChildOf(ObjectArg object, ObjectArg ancestor);

int SiblingIndex(ObjectArg object);
/// An index out of range means the nearest end.
void SetSiblingIndex(ObjectArg object, int index);
void SetAsFirstSibling(ObjectArg object);
void SetAsLastSibling(ObjectArg object);

/// Destroys the whole object at the end of the frame, also when given one of its components. Null is ignored.
void DestroyObject(const QObject* itemOrComponent);
/// Destroys only the component, at the end of the frame. Null is ignored.
void DestroyComponent(class Component* component);
void DestroyChildren(ObjectArg object);
/// True from the request to destroy it, or an object above it, until that happens.
bool IsBeingDestroyed(const QObject* itemOrComponent);

} // namespace Engine
