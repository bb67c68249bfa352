// Small faces for buttons and headers.
#pragma once

#include <functional>

#include "engine/controls/button.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class InfoButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the button for an item reward, and hides it for any other and for null.
    void Initialize(const GameLogic::PlayerReward* reward);
};

class LabeledButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Button, button)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, label)

public:
    /// The listeners of earlier calls stay.
    void Set(std::function<void()> onClick, QAnyStringView textId);
};

class ButtonWithLabel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, label)

public:
    void SetLabel(QAnyStringView text) { _label->SetText(text); }
};

/// Makes a label clickable.
class TextAsButton : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

Q_SIGNALS:
    void clicked();
};

class HeaderTextLabel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_PROPERTY(QString, localizationString)

protected:
    void Awake() override { _headerLabel->SetTextKey(_localizationString); }
};

} // namespace Client
