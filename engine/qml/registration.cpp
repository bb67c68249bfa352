/*
 * Registers enumerations and QML files with Qt's type registry, and tells which embedded files a
 * module may use. QmlModule puts the embedded folder before its file names once, in the
 * constructor; the reach checks and RegisterQmlFiles then work with those full paths.
 */
#include "engine/qml/registration.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

int ElementInfoIndex(const QMetaObject& type) {
    return type.indexOfClassInfo("QML.Element");
}

bool IsSingletonFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

} // namespace

bool IsQmlElement(const QMetaObject& type) {
    // The lookup also searches base classes, whose entries lie below this class's offset. A
    // missing entry gives -1, which is below any offset.
    return ElementInfoIndex(type) >= type.classInfoOffset();
}

void RegisterQmlEnumerations(const QMetaObject& owner, const char* module) {
    if (!IsQmlElement(owner)) return;

    QByteArray name = owner.classInfo(ElementInfoIndex(owner)).value();
    if (name == "anonymous") return;
    // The class name is qualified: "Engine::Mode" splits into "Engine", "" and "Mode", and the
    // last part is the QML name.
    if (name == "auto") name = QByteArray(owner.className()).split(':').last();
    qmlRegisterUncreatableMetaObject(owner, module, 1, 0, name.constData(), "It only holds enumerations");
}

QmlModule::QmlModule(const char* name, std::vector<const QmlModule*> below, std::initializer_list<const char*> files)
    : _name(name), _below(std::move(below)) {
    for (const char* file : files) _files.append(QString(Assets::EmbeddedFolder) + '/' + file);
}

bool QmlModule::Embeds(const QString& path) const {
    // Searches the lower modules recursively, so they must not form a circle.
    return _files.contains(path) ||
           std::ranges::any_of(_below, [&](const QmlModule* module) { return module->Embeds(path); });
}

bool QmlModule::Reaches(const QString& path) const {
    return !path.startsWith(QString(Assets::EmbeddedFolder) + '/') || Embeds(path);
}

void RegisterQmlFiles(const char* uri, const QmlModule& files) {
    // Makes the import resolve even when the loop registers no type.
    qmlRegisterModule(uri, 1, 0);
    for (const QString& path : files.Files()) {
        const QFileInfo file(path);
        const QByteArray name = file.baseName().toUtf8();
        if (file.suffix() != "qml" || !QChar::isUpper(name.front())) continue;

        const QUrl url = Assets::UrlOf(path);
        if (IsSingletonFile(path)) {
            qmlRegisterSingletonType(url, uri, 1, 0, name.constData());
        } else {
            qmlRegisterType(url, uri, 1, 0, name.constData());
        }
    }
}

} // namespace Engine
