// Keeps the taps on its object from reaching what lies below, and answers them with one callback.
#pragma once

#include <QJSValue>
#include <functional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

class ClickBlocker : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The callback as a scene sets it: a function without arguments. `SetAction` replaces it.
    Q_PROPERTY(QJSValue callOnClick WRITE SetCallOnClick)

public:
    void SetAction(std::function<void()> callOnClick) { _callOnClick = std::move(callOnClick); }
    void SetCallOnClick(const QJSValue& callOnClick);
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    std::function<void()> _callOnClick;
};

} // namespace Client
