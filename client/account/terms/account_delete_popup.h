// The two popups of an account's deletion: the question before the server is asked to schedule it, and the notice of
// when the scheduled deletion will happen.
#pragma once

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

struct AccountDeleteConfirmMenuState {
    const GameLogic::PlayerModel* Player = nullptr;
    std::function<void()> ConfirmDeletion;
    /// Empty where the game has no way to support.
    std::function<void()> ContactSupport;
};

class AccountDeleteConfirmPopup : public PopupBase<AccountDeleteConfirmMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, deletionScheduleEstimate)
    ENGINE_OBSERVABLE(bool, hasSupport, false)

public:
    Q_INVOKABLE void ClickedConfirm();
    Q_INVOKABLE void ClickedContactSupport();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

struct AccountDeleteScheduledMenuState {
    const GameLogic::PlayerModel* Player = nullptr;
    /// The player asked for the deletion, rather than an administrator or the system.
    bool UserInitiated = false;
    bool FromGameLoading = false;
    std::function<void()> CancelDeletionAction;
    std::function<void()> ContactSupportAction;
    std::function<void()> DoneAction;
};

class AccountDeleteScheduledPopup : public PopupBase<AccountDeleteScheduledMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, deleteStatus)
    ENGINE_REFERENCE(QQuickItem, cancelButton)
    ENGINE_REFERENCE(QQuickItem, doneButton)
    ENGINE_OBSERVABLE(bool, hasSupport, false)
    ENGINE_OBSERVABLE(bool, closable, false)

public:
    /// A deletion that somebody else scheduled leaves the player no way back. Nor does the loading screen's, which
    /// waits behind it for as long as the deletion stands.
    bool DoesSupportHardwareBackButton() const override {
        return HasMenuState() && MenuState().UserInitiated && !MenuState().FromGameLoading;
    }
    void NegativeActionDone() override;

    Q_INVOKABLE void ClickedCancelDeletion();
    Q_INVOKABLE void ClickedContactSupport();
    Q_INVOKABLE void ClickedDone();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

} // namespace Client
