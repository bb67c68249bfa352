/*
 * Finds QML templates by name, compiles each on first use and makes items from them. An item is
 * made in two steps: `InstantiateAsleep` builds and parents it, and `WakeObject` hands it to the
 * life cycle. The overloads that take a module first check that it reaches the template's file.
 */
#include "engine/scene/templates.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "engine/qml/registration.h"
#include "engine/scene/life_cycle.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

struct LoadedTemplates {
    /// The QML engine owns them.
    QHash<QString, QPointer<Template>> ByName;
};

[[noreturn]] void ThrowFaulty(const Template& source, const QString& reason) {
    throw Vantor::InvalidDataException(
        QString("The template '%1' cannot be used: %2").arg(source.url().fileName(), reason.trimmed()).toStdString());
}

} // namespace

Template* FindTemplate(QAnyStringView name) {
    // Adds an empty entry for a new name. If `Require` throws, the entry stays empty and the next
    // call tries again.
    QPointer<Template>& source = Service<LoadedTemplates>().ByName[name.toString()];
    if (!source) {
        QQmlEngine& qml = Application::Instance().Qml();
        source = new Template(&qml, Assets::UrlOf(Assets::Require(name, {"qml"})), &qml);
        source->setObjectName(QFileInfo(name.toString()).baseName());
    }
    // A faulty template stays stored, so later requests throw the same error without compiling it
    // again.
    if (!source->isReady()) ThrowFaulty(*source, source->errorString());
    return source;
}

bool HasTemplate(QAnyStringView name) {
    return Assets::Locate(name, {"qml"}).has_value();
}

Template* FindTemplate(const QmlModule& caller, QAnyStringView name) {
    const QString path = Assets::Require(name, {"qml"});
    if (!caller.Reaches(path)) {
        throw Vantor::InvalidOperationException(QString("The template '%1' lies above the QML module %2")
                                                    .arg(name.toString(), caller.Name())
                                                    .toStdString());
    }
    return FindTemplate(name);
}

bool HasTemplate(const QmlModule& caller, QAnyStringView name) {
    const auto path = Assets::Locate(name, {"qml"});
    // A missing file and one out of the module's reach both give false, where `FindTemplate`
    // throws.
    return path && caller.Reaches(*path);
}

QQuickItem* InstantiateAsleep(Template* source, QQuickItem* parent) {
    if (!source) throw Vantor::ArgumentNullException("source", "There is no template to instantiate");
    if (!parent) parent = Screen::Canvas();

    QQmlContext* context = source->creationContext();
    // Holds the object until it is handed over, so that a throw below deletes it. A template
    // declared inside a document is created in that document's context, where its bindings find
    // their names; one without a context gets the root context.
    std::unique_ptr<QObject> object(
        source->beginCreate(context ? context : Application::Instance().Qml().rootContext()));
    if (!object) ThrowFaulty(*source, source->errorString());

    // Parented before its bindings run, so that they can use `parent`.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) item->setParentItem(parent);
    // Has to follow `beginCreate` even when the root is not an item, so that check waits until
    // afterwards.
    source->completeCreate();
    if (source->isError()) ThrowFaulty(*source, source->errorString());
    if (!item) ThrowFaulty(*source, "its root is not an item");

    // A root that names itself keeps its name; another takes the template's.
    if (item->objectName().isEmpty()) item->setObjectName(source->objectName());
    // `setParentItem` set only the visual parent. This makes `parent` the owner as well.
    object.release()->setParent(parent);
    return item;
}

void WakeObject(ObjectArg object) {
    Service<LifeCycle>().SyncTree(*object);
}

QQuickItem* Instantiate(Template* source, QQuickItem* parent) {
    QQuickItem* item = InstantiateAsleep(source, parent);
    WakeObject(item);
    return item;
}

QQuickItem* Instantiate(QAnyStringView templateName, QQuickItem* parent) {
    return Instantiate(FindTemplate(templateName), parent);
}

QQuickItem* Instantiate(const QmlModule& caller, QAnyStringView templateName, QQuickItem* parent) {
    return Instantiate(FindTemplate(caller, templateName), parent);
}

} // namespace Engine
