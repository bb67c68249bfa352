// How every popup comes and goes. Both tweens are transitions of the stack.
#pragma once

#include <functional>

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Client {

class MenuController;

/// The tweens of one panel and of the background that dims the screen behind it. Each call replaces what is running,
/// so that a popup which is opened while it closes stays open.
class PopupTweens {
public:
    static constexpr float DurationShow = 0.3f;
    static constexpr float DurationHide = 0.075f;
    /// Over in the next tween update.
    static constexpr float DurationImmediate = 0.0001f;
    static constexpr Engine::Ease ShowEase = Engine::Ease::OutBack;
    static constexpr Engine::Ease HideEase = Engine::Ease::OutSine;
    static constexpr float ScaleFromShow = 0.7f;
    static constexpr float ScaleToHide = 1;
    static constexpr float VisibleScale = 1;
    static constexpr float ShowPopupFadeAlpha = 0.8f;
    static constexpr float HidePopupFadeAlpha = 0;

    using Callback = std::function<void()>;

    /// `owner` holds this object, and is what the callbacks may use.
    PopupTweens(QObject* owner, QQuickItem* panel, Engine::Graphic* background, MenuController& stack);

    /// `onShow` runs when the tween begins.
    void ShowPopup(float duration, bool fadePanelBackground, const Callback& onShow = {});
    /// `onHide` runs after the stack's transition is complete, unless that has shown this popup again.
    void HidePopup(float duration, bool fadePanelBackground, Callback onHide = {});
    /// Leaves the popup closed, with no tween and no word to the stack.
    void SwitchOff();

private:
    void Begin(bool showing, float scale);

    QObject* _owner;
    Engine::Ref<QQuickItem> _panel;
    Engine::Ref<Engine::Graphic> _background;
    MenuController& _stack;
    Engine::Tween _scaling;
    Engine::Tween _fading;
    bool _showing = false;
};

/// A panel outside the stack that moves like a popup. The stack is in transition meanwhile, and otherwise untouched.
class DynamicPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, overlayImage)
    ENGINE_REFERENCE(QQuickItem, targetPopup)
    ENGINE_PROPERTY(float, fastDuration, PopupTweens::DurationImmediate)
    ENGINE_PROPERTY(float, standardDuration, 0.25f)

public:
    enum OperationMode { Fast, Standard };
    Q_ENUM(OperationMode)

    void ShowPopup(OperationMode mode, const PopupTweens::Callback& onShow);
    Q_INVOKABLE void ShowPopup(OperationMode mode) { ShowPopup(mode, {}); }
    Q_INVOKABLE void HidePopup(OperationMode mode);

private:
    float DurationOf(OperationMode mode) const { return mode == Standard ? _standardDuration : _fastDuration; }
    PopupTweens& Tweens();

    std::optional<PopupTweens> _tweens;
};

} // namespace Client
