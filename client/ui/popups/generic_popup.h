// The one popup for any short message: a title, a description and an action button.
#pragma once

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

/// The texts are already translated.
struct GenericPopupMenuState {
    std::string TitleText;
    std::string DescriptionText;
    std::string ButtonText;
    std::function<void()> PositiveAction = {};
    /// A last paragraph that is read again while the popup is open.
    std::function<std::string()> GetLivingError = {};
    /// Without it neither the action button nor a tap beside the popup closes it.
    bool DoesSupportHardwareBackButton = true;
    bool ShowCloseButton = true;
};

class GenericPopup : public PopupBase<GenericPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, buttonPositiveLabelText)
    ENGINE_OBSERVABLE(bool, showCloseButton)

public:
    Q_INVOKABLE void ClickedActionButton();

    bool DoesSupportHardwareBackButton() const override { return MenuState().DoesSupportHardwareBackButton; }
    void NegativeActionDone() override;

protected:
    void PopulateContent() override;
    void DisposeContent() override { _recheckError = false; }
    void Update() override;

private:
    void UpdateDescription();

    bool _recheckError = false;
};

} // namespace Client
