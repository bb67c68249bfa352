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

class QmlModule;

// A library built with ENGINE_TEMPLATES_BY_MODULE lies below other QML modules, and names templates only through its
// own module, so that it cannot reach the templates of a module above it.
#ifndef ENGINE_TEMPLATES_BY_MODULE
/// The QML file of that name, without folder and extension. A missing or faulty one is an error that names it.
Template* FindTemplate(QAnyStringView name);
bool HasTemplate(QAnyStringView name);
#endif

/// The same, for the code of the module `caller`: a template of a module above it is an error that names both.
Template* FindTemplate(const QmlModule& caller, QAnyStringView name);
bool HasTemplate(const QmlModule& caller, QAnyStringView name);

/// Makes an object as the last child of `parent` (null: the top level of the scene), and wakes it if it is active.
QQuickItem* Instantiate(Template* source, QQuickItem* parent = nullptr);
#ifndef ENGINE_TEMPLATES_BY_MODULE
QQuickItem* Instantiate(QAnyStringView templateName, QQuickItem* parent = nullptr);
#endif
QQuickItem* Instantiate(const QmlModule& caller, QAnyStringView templateName, QQuickItem* parent = nullptr);

/// The same, giving the new object's component of class `T`.
template <class T, class Source>
T* Instantiate(const Source& source, QQuickItem* parent = nullptr) {
    return RequireComponent<T>(Instantiate(source, parent));
}
template <class T>
T* Instantiate(const QmlModule& caller, QAnyStringView templateName, QQuickItem* parent = nullptr) {
    return RequireComponent<T>(Instantiate(caller, templateName, parent));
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
