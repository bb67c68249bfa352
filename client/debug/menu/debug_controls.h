// The developer menu's small pieces: a button and a toggle that carry one action's text and key, a list of items to
// spawn whose filter and entries are not wired to anything yet, and a starter that runs its calls once.
#pragma once

#include <QJSValue>

#include "engine/scene/component.h"

namespace Client {

class DebugButtonAction : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(actionDescription)
    ENGINE_STRING(actionText)
    ENGINE_PROPERTY(int, keycode, 0)

public:
    Q_INVOKABLE void OnBeginDrag() {}
    Q_INVOKABLE void OnEndDrag() {}
};

class DebugToggleAction : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(actionDescription)
    ENGINE_STRING(offText)
    ENGINE_STRING(onText)
    ENGINE_PROPERTY(int, keycode, 0)
};

class DebugItemSpawn : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick() {}
};

class DebugItemListPopulator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, filterInput)
    ENGINE_PROPERTY(bool, filtering, false)
    ENGINE_PROPERTY(bool, initialized, false)

public:
    Q_INVOKABLE void OnFilterValueChanged(const QString&) {}
};

/// Runs `onStart`, a function set in QML, when its object starts.
class DebugActionStarter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue onStart READ OnStart WRITE SetOnStart)

public:
    QJSValue OnStart() const { return _onStart; }
    void SetOnStart(const QJSValue& calls) { _onStart = calls; }

protected:
    void Start() override;

private:
    QJSValue _onStart;
};

} // namespace Client
