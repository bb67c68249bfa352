/*
 * Fills and clears the two save-conflict popups and chains them together. Choosing a save closes
 * the first popup and opens the second; confirming there closes that one and calls the conflict's
 * Resolve. Resolve and the levels travel by value inside lambdas stored in the menu state, so
 * nothing depends on the conflict object outliving the call that opened the first popup.
 */
#include "client/account/sign_in/social_conflict_popup.h"

#include "client/account/account_popups.h"
#include "client/app/session/social_sign_in.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/object.h"

namespace Client {

using Engine::SetActive;

void ResolveSocialConflictPopup::PopulateContent() {
    const ResolveSocialAuthConflictPopupMenuState& state = MenuState();
    _headerLabel->SetText(state.TitleText);
    _descriptionText->SetText(state.DescriptionText);
    SetActive(_descriptionText, true);
    SetActive(_selectCurrentButton, true);
    SetActive(_selectRemoteButton, true);
    _currentPlayerText->SetText(LocMan::FormatPlayerSaveText(true, state.Level1));
    _remotePlayerText->SetText(LocMan::FormatPlayerSaveText(false, state.Level2));
    SetActive(_currentPlayerText, true);
    SetActive(_remotePlayerText, true);
}

// Hides what PopulateContent switched on. The header is left alone because PopulateContent does
// not switch it on either, and the texts stay set until the next PopulateContent overwrites them.
void ResolveSocialConflictPopup::DisposeContent() {
    SetActive(_descriptionText, false);
    SetActive(_selectCurrentButton, false);
    SetActive(_selectRemoteButton, false);
    SetActive(_currentPlayerText, false);
    SetActive(_remotePlayerText, false);
}

// The pointer to member picks which of the state's two actions to run, so both buttons share one
// order of steps: accept the click, copy the action, close the popup, call the copy.
void ResolveSocialConflictPopup::Select(std::function<void()> ResolveSocialAuthConflictPopupMenuState::* action) {
    if (!AcceptClick()) return;

    // The action opens the next popup, which may give this one's state away.
    const std::function<void()> chosen = MenuState().*action;
    // Closing comes before the call because the action opens the confirmation popup; a pop made
    // afterwards could take that one away instead.
    Menus().PopMenuAndShowPrevious();
    if (chosen) chosen();
}

void ResolveSocialConflictPopup::SelectLocalSave() {
    Select(&ResolveSocialAuthConflictPopupMenuState::SelectCurrentAction);
}

void ResolveSocialConflictPopup::SelectRemoteSave() {
    Select(&ResolveSocialAuthConflictPopupMenuState::SelectRemoteAction);
}

void ConfirmSocialAuthPopup::PopulateContent() {
    const ConfirmSocialAuthSelectPopupMenuState& state = MenuState();
    _headerLabel->SetText(state.TitleText);
    _descriptionText->SetText(state.DescriptionText);
    _confirmButtonText->SetText(state.ConfirmButtonText);
    SetActive(_headerLabel, true);
    SetActive(_descriptionText, true);
    SetActive(_confirmButton, true);
}

void ConfirmSocialAuthPopup::DisposeContent() {
    SetActive(_headerLabel, false);
    SetActive(_descriptionText, false);
    SetActive(_confirmButton, false);
}

void ConfirmSocialAuthPopup::PositiveActionDone() {
    if (!AcceptClick()) return;

    // Copied out for the same reason as in Select: the call happens after the pop, when the menu
    // state may no longer be this popup's.
    const std::function<void()> action = MenuState().PositiveAction;
    Menus().PopMenuAndShowPrevious();
    if (action) action();
}

void ShowSocialLoginSelectGameStateMessage(MenuController& menus, const SocialAuthConflict& conflict) {
    // These copies are what the lambdas below capture. They run on a later click, when `conflict`
    // may be gone.
    const auto resolve = conflict.Resolve;
    const int32_t local = conflict.LocalLevel;
    const int32_t remote = conflict.RemoteLevel;
    ResolveSocialAuthConflictPopupMenuState state{
        .TitleText = LocMan::Get("LoginConflict_Title"),
        .DescriptionText = LocMan::Get("LoginConflict_Description"),
        .SelectText = LocMan::Get("LoginConflict_Select_Button"),
        .SelectCurrentAction =
            [resolve, local] {
                // The controller is looked up at the time of the click rather than captured from
                // the parameter. If there is none by then, no confirmation opens and Resolve is
                // not called.
                if (MenuController* menus = MenuController::Instance()) {
                    // The two flags have opposite senses. With a local level of 12 and a remote
                    // level of 30, this save opens the confirmation with (true, 12) and ends in
                    // resolve(false), while the other opens it with (false, 30) and ends in
                    // resolve(true).
                    ShowSocialLoginConfirmStateSelectionMessage(*menus, true, local, [resolve] { resolve(false); });
                }
            },
        .SelectRemoteAction =
            [resolve, remote] {
                if (MenuController* menus = MenuController::Instance()) {
                    ShowSocialLoginConfirmStateSelectionMessage(*menus, false, remote, [resolve] { resolve(true); });
                }
            },
        .Level1 = local,
        .Level2 = remote,
    };
    menus.Open(MenuTags::socialAuthConflictPopupMenuTag, std::move(state));
}

void ShowSocialLoginConfirmStateSelectionMessage(MenuController& menus, bool local, int32_t level,
                                                 std::function<void()> confirm) {
    ConfirmSocialAuthSelectPopupMenuState state{
        .TitleText = LocMan::Get("LoginConflict_Confirmation_Title"),
        .DescriptionText = LocMan::GetSocialLoginConfirmDescription(local, level),
        .ConfirmButtonText = LocMan::Get("LoginConflict_Confirm_Button"),
        .PositiveAction = std::move(confirm),
        .PlayerLevel = level,
    };
    menus.Open(MenuTags::socialAuthConfirmPopupMenuTag, std::move(state));
}

} // namespace Client
