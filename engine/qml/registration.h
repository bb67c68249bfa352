// What the generated code of a QML module calls (see cmake/qml_module.cmake).
#pragma once

#include <QtQml/qqml.h>
#include <QStringList>
#include <initializer_list>
#include <vector>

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

/// A QML module as its templates see it: its embedded files, and the modules that it stands on. The build makes one
/// for each module, `Module()` in the module's namespace.
class QmlModule {
public:
    /// `files` are paths from the root of the tree.
    QmlModule(const char* name, std::vector<const QmlModule*> below, std::initializer_list<const char*> files);

    const char* Name() const { return _name; }
    const std::vector<const QmlModule*>& Below() const { return _below; }
    const QStringList& Files() const { return _files; }

    /// Whether the asset at `path` is the module's own or one of a module below it. An asset that no module embeds,
    /// such as a file of a content folder, is in every module's reach.
    bool Reaches(const QString& path) const;

private:
    bool Embeds(const QString& path) const;

    const char* _name;
    std::vector<const QmlModule*> _below;
    QStringList _files;
};

/// Registers in the module `uri` the QML files of `files` whose names begin with a capital letter.
void RegisterQmlFiles(const char* uri, const QmlModule& files);

} // namespace Engine
