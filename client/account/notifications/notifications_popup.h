// The notifications popup: the master switch and one switch for each category of reminder. It edits the categories in
// memory, and stores which are off when the master switch changes and when its close button is tapped; the back key
// stores nothing.
#pragma once

#include <functional>

#include "client/account/notifications/notification_helpers.h"
#include "client/account/notifications/notification_setting_element.h"
#include "client/ui/popups/popup_base.h"
#include "engine/scene/templates.h"

namespace Client {

struct NotificationWhiteListPopupMenuState {
    bool MasterOn = false;
    std::function<void(bool on)> MasterSet;
    NotificationHelpers::CategoryStates CategoryStates;
    std::function<void(const std::vector<GameLogic::NotificationCategories>& off)> SetBlacklisted;
};

class NotificationsPopup : public PopupBase<NotificationWhiteListPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, settingTemplate)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)

public:
    Q_INVOKABLE void CloseAndUpdateSettings();
    void CloseMenuButton() override { CloseAndUpdateSettings(); }

    const std::vector<Engine::Ref<NotificationSettingElement>>& Rows() const { return _rows; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    NotificationSettingElement& AddRow();
    void OnMasterSwitchChanged(bool on);
    void OnCategoryChanged(std::size_t index, bool on);
    bool AnyCategoryOn() const;
    void SetBlackListed();

    /// The master switch first.
    std::vector<Engine::Ref<NotificationSettingElement>> _rows;
    /// This opening's, as the rows change them.
    NotificationHelpers::CategoryStates _categoryStates;
};

/// From the player's settings; each change is stored with its action.
void ShowNotificationWhitelistPopupMenu(MenuController& menus);

} // namespace Client
