// The badges of the HUD's picture buttons.
#pragma once

#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/items/item_indicator.h"

namespace Client {

/// Shows one of its three badges at a time.
class IconButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::RedDotIndicator, redDotIndicator)
    ENGINE_REFERENCE(Client::RedDotNumberIndicator, redDotNumberIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::ItemIndicator, itemIndicator)

public:
    void ShowRedDot(bool state);
    /// No badge at all for a value of zero or less.
    void ShowRedDotAndNumber(int value);
    void ShowItemIndicator(IndicatorType type);
    void ShowItemIndicator(const GameLogic::PlayerReward* item);

protected:
    void Awake() override;

private:
    enum class Badge { None, Dot, Number, Item };

    void HideAllBut(Badge badge);

    /// A hidden button can be given a badge before it wakes.
    bool _badgeChosen = false;
};

/// A button with a label and a red dot, which pops in and out.
class IconLabelButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, labelText)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDotIndicator)
    ENGINE_PROPERTY(float, tweenDuration, 0.25f)

public:
    /// Animated, it does nothing to a button that is already active or inactive.
    void SetVisible(bool visible, bool instant);
    void SetLabelText(QAnyStringView text);
    void ShowRedDot(bool show);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Tween TweenScale(float from, float to);

    Engine::Tween _tween;
    bool _badgeChosen = false;
};

} // namespace Client
