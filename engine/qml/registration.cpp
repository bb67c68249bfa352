#include "engine/qml/registration.h"

#include <QDirIterator>
#include <QFile>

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
    return ElementInfoIndex(type) >= type.classInfoOffset();
}

void RegisterQmlEnumerations(const QMetaObject& owner, const char* module) {
    if (!IsQmlElement(owner)) return;

    QByteArray name = owner.classInfo(ElementInfoIndex(owner)).value();
    if (name == "anonymous") return;
    if (name == "auto") name = QByteArray(owner.className()).split(':').last();
    qmlRegisterUncreatableMetaObject(owner, module, 1, 0, name.constData(), "It only holds enumerations");
}

void RegisterQmlFiles(const char* module, const char* folder) {
    qmlRegisterModule(module, 1, 0);
    QDirIterator files(QString(Assets::EmbeddedFolder) + '/' + folder, {"*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        const QByteArray name = file.baseName().toUtf8();
        if (!QChar::isUpper(name.front())) continue;

        const QUrl url = Assets::UrlOf(file.filePath());
        if (IsSingletonFile(file.filePath())) {
            qmlRegisterSingletonType(url, module, 1, 0, name.constData());
        } else {
            qmlRegisterType(url, module, 1, 0, name.constData());
        }
    }
}

} // namespace Engine
