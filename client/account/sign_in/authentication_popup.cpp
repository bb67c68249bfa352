/*
 * Fills the two partner account popups and answers their buttons. In the first, both buttons take
 * the same road through Run, which calls the action supplied by the opener and then pops the menu.
 * The second has no actions of its own and goes straight to the sign-in window.
 */
#include "client/account/sign_in/authentication_popup.h"

#include "client/account/account_popups.h"
#include "client/account/zelvaro_integration.h"
#include "client/ui/texts/loc_man.h"

namespace Client {

void AuthenticationPopup::PopulateContent() {
    const AuthenticationMenuState& state = MenuState();
    if (_titleText) _titleText->SetText(state.TitleText);
    if (_descriptionText) _descriptionText->SetText(state.DescriptionText);
    _closable = state.Closable;
}

void AuthenticationPopup::Run(std::function<void()> AuthenticationMenuState::* action) {
    if (!AcceptClick()) return;

    // The action may open this popup again with another state.
    const std::function<void()> chosen = MenuState().*action;
    // The copy stays alive even if the action replaces the state it came from. An empty action is
    // allowed: the button then only closes the popup.
    if (chosen) chosen();
    Menus().PopMenuAndShowPrevious();
}

void AuthenticationPopup::PositiveActionButtonClicked() {
    Run(&AuthenticationMenuState::PositiveAction);
}

void AuthenticationPopup::NegativeActionButtonClicked() {
    Run(&AuthenticationMenuState::NegativeAction);
}

void AuthenticationPopup::NegativeActionDone() {
    // When the state is not closable the request is dropped here, and the popup waits for one of
    // its buttons.
    if (MenuState().Closable) PopupBase::NegativeActionDone();
}

void AuthenticationErrorPopup::PopulateContent() {
    if (_titleText) _titleText->SetText(LocMan::Get("Zelvaro_ID_AuthErrorTopic"));
}

void AuthenticationErrorPopup::ZelvaroIDLoginClicked() {
    if (!AcceptClick()) return;

    ZelvaroIntegration::Instance().ShowZelvaroLoginWindow();
}

void ShowAuthenticationPopupMenu(MenuController& menus, AuthenticationMenuState state) {
    menus.Open(MenuTags::authenticationPopupMenuTag, std::move(state));
}

void ShowAuthenticationErrorPopupMenu(MenuController& menus) {
    if (menus.OpenMenuTag() == MenuTags::authenticationErrorPopupMenuTag) return;

    menus.Open(MenuTags::authenticationErrorPopupMenuTag, AuthenticationErrorMenuState{});
}

} // namespace Client
