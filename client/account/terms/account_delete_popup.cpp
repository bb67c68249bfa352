/*
 * Fills the two deletion popups from their menu states and runs the state's action when a button
 * is clicked. TimeInfo words both durations: the safety delay from the server options in the
 * question, and the time left until the scheduled moment in the notice. A click counts only if
 * AcceptClick lets it through, and an action that is not set is skipped.
 */
#include "client/account/terms/account_delete_popup.h"

#include "client/account/support/help_shift_wrapper.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"

namespace Client {

using Vantor::VantDuration;

namespace {

// "7 days" with a space that no line breaks at, so that the number never ends one line and its unit begins the next.
std::string TimeInfo(VantDuration left) {
    std::string words = LocMan::GetDurationInWords(left);
    // The search does not match the no-break space it has just put in, so it can go on from the
    // same position: "7 days" is changed once, at 1.
    for (std::size_t at = words.find(' '); at != std::string::npos; at = words.find(' ', at)) {
        words.replace(at, 1, "\u00A0");
    }
    return LocMan::GetFormatted("Account_Delete_Schedule_TimeInfo_Param0", words);
}

} // namespace

void AccountDeleteConfirmPopup::PopulateContent() {
    const VantDuration delay = MenuState().Player->ServerOptions.DeletionRequestSafetyDelay;
    _deletionScheduleEstimate->SetText(TimeInfo(delay));
    _hasSupport = MenuState().ContactSupport != nullptr;
}

void AccountDeleteConfirmPopup::ClickedConfirm() {
    if (!AcceptClick()) return;

    // A copy, so that the function stays whole while it runs even if the menu state is replaced.
    const std::function<void()> confirm = MenuState().ConfirmDeletion;
    if (confirm) confirm();
    NegativeActionDone();
}

void AccountDeleteConfirmPopup::ClickedContactSupport() {
    if (!AcceptClick()) return;

    if (const std::function<void()> support = MenuState().ContactSupport) support();
}

void AccountDeleteScheduledPopup::PopulateContent() {
    const AccountDeleteScheduledMenuState& state = MenuState();
    // Negative once the moment has passed: an hour late gives the pending text, while exactly zero
    // still shows a duration.
    const VantDuration remaining = state.Player->ScheduledForDeletionAt - state.Player->CurrentTime();
    _deleteStatus->SetText(remaining < VantDuration::Zero ? LocMan::Get("Account_Delete_Pending_Text")
                                                          : TimeInfo(remaining));
    // On the loading screen a player's own deletion can be cancelled, and one scheduled by others
    // shows neither button; elsewhere only the done button shows.
    Engine::SetActive(_cancelButton, state.UserInitiated && state.FromGameLoading);
    Engine::SetActive(_doneButton, !state.FromGameLoading);
    _hasSupport = state.ContactSupportAction != nullptr;
    _closable = DoesSupportHardwareBackButton();
    HelpShiftWrapper::Init();
}

void AccountDeleteScheduledPopup::NegativeActionDone() {
    if (DoesSupportHardwareBackButton()) PopupBase::NegativeActionDone();
}

void AccountDeleteScheduledPopup::ClickedCancelDeletion() {
    if (!AcceptClick()) return;

    const std::function<void()> cancel = MenuState().CancelDeletionAction;
    if (cancel) cancel();
    // The base is called directly, since this class's override does nothing on the loading screen,
    // the one place where the cancel button is active.
    PopupBase::NegativeActionDone();
}

void AccountDeleteScheduledPopup::ClickedContactSupport() {
    if (!AcceptClick()) return;

    if (const std::function<void()> support = MenuState().ContactSupportAction) support();
}

void AccountDeleteScheduledPopup::ClickedDone() {
    if (!AcceptClick()) return;

    // The popup is not dismissed here; the action that its opener sets reloads the game.
    if (const std::function<void()> done = MenuState().DoneAction) done();
}

} // namespace Client
