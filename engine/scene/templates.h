// Templates are QML documents from which objects are made: a file, found by its name, or the value of a component's
// `Template` property (`cell: RewardCell {}`).
#pragma once

#include <QAnyStringView>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "engine/scene/lookup.h"

namespace Engine {

using Template = QQmlComponent;

/// The QML file of that name, without folder and extension. A missing or faulty one is an error that names it.
Template* FindTemplate(QAnyStringView name);
bool HasTemplate(QAnyStringView name);

/// Makes an object as the last child of `parent` (null: the top level of the scene), and wakes it if it is active.
QQuickItem* Instantiate(Template* source, QQuickItem* parent = nullptr);
QQuickItem* Instantiate(QAnyStringView templateName, QQuickItem* parent = nullptr);

/// The same, giving the new object's component of class `T`.
template <class T, class Source>
T* Instantiate(const Source& source, QQuickItem* parent = nullptr) {
    return RequireComponent<T>(Instantiate(source, parent));
}

/// Makes the object without waking it, for a caller that has more to arrange. It wakes with `WakeObject`, or before
/// the next phase of the frame.
QQuickItem* InstantiateAsleep(Template* source, QQuickItem* parent);
void WakeObject(ObjectArg object);

/// Whether the template's root has a component of class `T`. Makes a trial object, which never wakes.
template <class T>
bool TemplateHasComponent(Template* source) {
    const std::unique_ptr<QQuickItem> trial(InstantiateAsleep(source, nullptr));
    return GetComponent<T>(trial.get()) != nullptr;
}

} // namespace Engine
