// What the generated code of a QML module calls (see cmake/qml_module.cmake).
#pragma once

#include <QtQml/qqml.h>

#include "engine/frame/guard.h"

namespace Engine {

/// Makes `import Engine` work. The build generates the definition; `Application` calls it.
void RegisterQmlModule();

/// True when the class itself, not merely a base, is marked with one of the QML_ELEMENT family.
bool IsQmlElement(const QMetaObject& type);

template <class T>
void RegisterQmlClass(const char* module) {
    if (IsQmlElement(T::staticMetaObject)) qmlRegisterTypesAndRevisions<T>(module, 1);
}

/// Lets QML name the enumerations of a namespace or gadget that is marked as an element.
void RegisterQmlEnumerations(const QMetaObject& owner, const char* module);

/// Registers as types the embedded QML files below `folder` whose names begin with a capital letter.
void RegisterQmlFiles(const char* module, const char* folder);

} // namespace Engine
