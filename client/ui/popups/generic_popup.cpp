/*
 * Fills a popup's labels from its menu state and, if the state can supply a living error, keeps
 * the description up to date while the popup is open. The action button runs the state's action
 * first and then takes the same way out as a dismissal.
 */
#include "client/ui/popups/generic_popup.h"

namespace Client {
namespace {

constexpr int FramesBetweenErrorChecks = 30;

} // namespace

void GenericPopup::PopulateContent() {
    const GenericPopupMenuState& state = MenuState();
    _headerLabel->SetText(state.TitleText);
    _buttonPositiveLabelText->SetText(state.ButtonText);
    _showCloseButton = state.ShowCloseButton;
    _recheckError = state.GetLivingError != nullptr;
    UpdateDescription();
}

void GenericPopup::Update() {
    // At 60 frames a second this reads the error twice a second.
    if (_recheckError && Engine::Time::FrameCount() % FramesBetweenErrorChecks == 0) UpdateDescription();
}

void GenericPopup::UpdateDescription() {
    const GenericPopupMenuState& state = MenuState();
    std::string description = state.DescriptionText;
    if (state.GetLivingError) description += "\n\n" + state.GetLivingError();
    _descriptionText->SetText(description);
}

void GenericPopup::ClickedActionButton() {
    if (!AcceptClick()) return;

    // The function is copied, so it stays alive even if running it replaces the menu state.
    if (const auto action = MenuState().PositiveAction) action();
    NegativeActionDone();
}

void GenericPopup::NegativeActionDone() {
    if (DoesSupportHardwareBackButton()) PopupBase::NegativeActionDone();
}

} // namespace Client
