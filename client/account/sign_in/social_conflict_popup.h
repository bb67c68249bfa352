// The two popups in which a player chooses between two saves: the outside account that was just signed in with
// belongs to another player already. The first shows both saves, the second asks to confirm the choice; only the
// confirmation tells the server.
#pragma once

#include <functional>
#include <string>

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

struct SocialAuthConflict;

struct ResolveSocialAuthConflictPopupMenuState {
    std::string TitleText;
    std::string DescriptionText;
    std::string SelectText;
    std::function<void()> SelectCurrentAction;
    std::function<void()> SelectRemoteAction;
    /// This device's save, then the other one.
    int32_t Level1 = 0;
    int32_t Level2 = 0;
};

class ResolveSocialConflictPopup : public PopupBase<ResolveSocialAuthConflictPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, currentPlayerText)
    ENGINE_REFERENCE(Engine::Label, remotePlayerText)
    ENGINE_REFERENCE(QQuickItem, selectCurrentButton)
    ENGINE_REFERENCE(QQuickItem, selectRemoteButton)

public:
    Q_INVOKABLE void SelectLocalSave();
    Q_INVOKABLE void SelectRemoteSave();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void Select(std::function<void()> ResolveSocialAuthConflictPopupMenuState::* action);
};

struct ConfirmSocialAuthSelectPopupMenuState {
    std::string TitleText;
    std::string DescriptionText;
    std::string ConfirmButtonText;
    std::function<void()> PositiveAction;
    int32_t PlayerLevel = 0;
};

class ConfirmSocialAuthPopup : public PopupBase<ConfirmSocialAuthSelectPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(QQuickItem, confirmButton)
    ENGINE_REFERENCE(Engine::Label, confirmButtonText)

public:
    Q_INVOKABLE void PositiveActionDone();

protected:
    void PopulateContent() override;
    void DisposeContent() override;
};

/// Both saves, and on a choice its confirmation; the confirmation tells the server through `conflict.Resolve`.
void ShowSocialLoginSelectGameStateMessage(MenuController& menus, const SocialAuthConflict& conflict);
void ShowSocialLoginConfirmStateSelectionMessage(MenuController& menus, bool local, int32_t level,
                                                 std::function<void()> confirm);

} // namespace Client
