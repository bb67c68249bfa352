// The base of every popup. A popup is made once and opened many times: each opening gives it a new state, of which
// `PopulateContent` makes the view. It is declared inside a `PopupFrame`, whose panel and overlay are what is switched
// on and off, and whose close button goes back; its own object stays active.
#pragma once

#include <optional>

#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/popup_tweens.h"
#include "engine/scroll/scroll_rect.h"

namespace Client {

/// The part of `PopupBase<T>` that does not depend on the state, and that QML sees.
class PopupSection : public Engine::Component, public IMenuSection {
    Q_OBJECT
    QML_ANONYMOUS
    /// Goes back to its top whenever the popup is shown.
    ENGINE_OPTIONAL_REFERENCE(Engine::ScrollRect, scrollRect)
    /// Only a popup that is part of the scene sets this. The others get the tag under which they were asked for.
    ENGINE_STRING(menuTag)
    /// For a popup that is a menu of others, such as the settings: its title and close button would show around a
    /// smaller popup opened from it, and a larger one would cover it only by chance.
    ENGINE_PROPERTY(bool, hidesUnderPopupsAbove)

public:
    /// Throws when the popup is not inside a `PopupFrame`.
    void Install(MenuController& stack, std::string tag) final;
    const std::string& MenuTag() const final { return _menuTag; }
    QQuickItem* GetGameObject() const final { return Object(); }
    void ShowMenu(bool showImmediately, bool fadePanelBackground) final;
    void HideMenu(bool hideImmediately, bool fadePanelBackground) final;

    bool NeedsBlockingLayer() const override { return true; }
    bool DoesSupportHardwareBackButton() const override { return true; }
    bool HidesUnderPopupsAbove() const final { return _hidesUnderPopupsAbove; }

    /// Both go back, unless the stack is in transition. The close button also clicks.
    Q_INVOKABLE void NegativeActionDone() override;
    Q_INVOKABLE virtual void CloseMenuButton();

protected:
    /// Also runs when the popup above this one closes, and then `DisposeContent` may not have run in between.
    virtual void PopulateContent() = 0;
    /// Runs when the popup has gone, and again when all popups are closed at once.
    virtual void DisposeContent() = 0;
    /// Runs when the show tween begins, before `PopulateContent`.
    virtual void OnShowFinished();
    virtual void OnHideStarted() {}

    MenuController& Menus() const { return *_stack; }
    /// The first line of a click handler: false during a transition; else true, with the sound of a click.
    bool AcceptClick() const;

    /// Two frames later, when the content is laid out. With no function the position is the top.
    void ResetContentScrollRect(std::function<float()> verticalNormalizedPosition = {}, bool tweenPosition = false);

    [[noreturn]] void ThrowWrongState(const AnyMenuState& state) const;
    [[noreturn]] void ThrowNoState() const;

    /// Counts the states given: a popup shown again under the same number comes back to the same opening.
    int64_t Openings() const { return _openings; }
    void CountOpening() { ++_openings; }

private:
    PopupTweens& Tweens() { return _tweens.value(); }

    Engine::Ref<MenuController> _stack;
    std::optional<PopupTweens> _tweens;
    int64_t _openings = 0;
};

template <class T>
class PopupBase : public PopupSection {
public:
    void SetMenuState(const AnyMenuState& state) final {
        if (!state.has_value()) return _menuState.reset();

        const T* own = std::any_cast<T>(&state);
        if (!own) ThrowWrongState(state);
        _menuState.emplace(*own);
        CountOpening();
    }

    bool HasMenuState() const final { return _menuState.has_value(); }

    /// Opening this popup again replaces the state, so copy a callback out of it before calling it.
    const T& MenuState() const {
        if (!_menuState) ThrowNoState();
        return *_menuState;
    }

private:
    std::optional<T> _menuState;
};

} // namespace Client
