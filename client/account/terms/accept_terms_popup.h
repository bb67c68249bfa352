// The terms of service, which the player accepts once. Nothing else closes the popup: it has no close button, the back
// key does nothing, and a tap beside it neither.
#pragma once

#include "client/ui/popups/popup_base.h"

namespace Client {

struct AcceptTermsPopupMenuState {
    std::function<void()> PositiveAction;
};

class AcceptTermsPopup : public PopupBase<AcceptTermsPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(termsAddress, "https://vellmoor.example/terms")
    ENGINE_STRING(privacyAddress, "https://vellmoor.example/privacy")

public:
    bool DoesSupportHardwareBackButton() const override { return false; }

    Q_INVOKABLE void PositiveActionDone();
    /// Does nothing: the terms cannot be declined.
    Q_INVOKABLE void NegativeActionDone() override {}
    Q_INVOKABLE void OpenTerms() const;
    Q_INVOKABLE void OpenPrivacyPolicy() const;

protected:
    // The texts are the scene's.
    void PopulateContent() override {}
    void DisposeContent() override {}
};

} // namespace Client
