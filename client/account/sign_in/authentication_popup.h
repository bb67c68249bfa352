// The two popups about the partner account that the loading screen can show before a session begins: one asks a
// player whose device knows partner accounts, none of them signed in, to sign in again or to play as a guest; the
// other says that the partner account could not be used and offers its sign-in window.
#pragma once

#include <functional>
#include <string>

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

/// The texts are already translated.
struct AuthenticationMenuState {
    std::string TitleText;
    std::string DescriptionText;
    std::function<void()> PositiveAction;
    std::function<void()> NegativeAction;
    /// Without it neither the back key nor a tap beside the popup closes it: one of its buttons must lead on.
    bool Closable = true;
};

class AuthenticationPopup : public PopupBase<AuthenticationMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, titleText)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, descriptionText)
    ENGINE_OBSERVABLE(bool, closable, true)

public:
    Q_INVOKABLE void PositiveActionButtonClicked();
    Q_INVOKABLE void NegativeActionButtonClicked();

    bool DoesSupportHardwareBackButton() const override { return MenuState().Closable; }
    void NegativeActionDone() override;

protected:
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    void Run(std::function<void()> AuthenticationMenuState::* action);
};

struct AuthenticationErrorMenuState {};

class AuthenticationErrorPopup : public PopupBase<AuthenticationErrorMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, titleText)

public:
    Q_INVOKABLE void ZelvaroIDLoginClicked();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

void ShowAuthenticationPopupMenu(MenuController& menus, AuthenticationMenuState state);
/// Does nothing while this popup is the one on top.
void ShowAuthenticationErrorPopupMenu(MenuController& menus);

} // namespace Client
