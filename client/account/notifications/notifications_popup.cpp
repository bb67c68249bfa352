/*
 * Shows a master switch with one row for each category beneath it, and writes the player's choices
 * back to the settings. Changes are made on a copy of the category states; the callbacks in the
 * menu state turn them into player actions. The master and the categories drive each other through
 * the rows' callbacks, so a single press can run through several rows. The master row has to stay
 * first, because the handlers find it by position.
 */
#include "client/account/notifications/notifications_popup.h"

#include <algorithm>

#include "client/account/account_popups.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/object.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/player/player_model.h"

namespace Client {

using GameLogic::NotificationCategories;

NotificationSettingElement& NotificationsPopup::AddRow() {
    auto* row = Engine::Instantiate<NotificationSettingElement>(_settingTemplate, _scrollListContent);
    _rows.emplace_back(row);
    return *row;
}

bool NotificationsPopup::AnyCategoryOn() const {
    return std::ranges::any_of(_categoryStates, [](const auto& entry) { return entry.second; });
}

void NotificationsPopup::PopulateContent() {
    Surroundings::NotifyDirector();
    // Rows of an earlier opening are destroyed first, or the list would grow with each one.
    DisposeContent();
    const NotificationWhiteListPopupMenuState& state = MenuState();
    _categoryStates = state.CategoryStates;

    // The master line says whether any reminder comes: on with every category off would promise what never arrives.
    const bool masterOn = state.MasterOn && AnyCategoryOn();
    NotificationSettingElement& master = AddRow();
    master.SetState(masterOn, [this](bool on) { OnMasterSwitchChanged(on); }, LocMan::Get("Notification_Master"));
    master.SetButtonInteractable(true);
    master.Object()->setObjectName("Notification_Master");

    for (std::size_t index = 0; index < _categoryStates.size(); ++index) {
        const auto [category, on] = _categoryStates[index];
        NotificationSettingElement& row = AddRow();
        // The row captures its index into _categoryStates, which therefore must not be reordered
        // or resized while the rows exist. The row itself sits one place further on in _rows,
        // after the master.
        row.SetState(
            on, [this, index](bool now) { OnCategoryChanged(index, now); },
            LocMan::GetNotificationCategoryDescription(category));
        row.SetButtonInteractable(masterOn);
        row.Object()->setObjectName(QString::fromStdString("Notification_" + ToString(category)));
    }
}

// With just one category on, switching it off leaves none, so the master row is set to off. That
// calls OnMasterSwitchChanged, which records the master setting, disables the category rows and
// saves the blacklist at once.
void NotificationsPopup::OnCategoryChanged(std::size_t index, bool on) {
    _categoryStates[index].second = on;
    // The last category switched off switches the master off with it.
    if (!on && !AnyCategoryOn() && !_rows.empty() && _rows.front()->IsOn()) _rows.front()->SetState(false);
}

void NotificationsPopup::OnMasterSwitchChanged(bool on) {
    if (const auto masterSet = MenuState().MasterSet) masterSet(on);
    // Switched on with nothing to remind of, it brings every category back.
    const bool allOn = on && !AnyCategoryOn();
    // Starts at 1 to pass over the master. Whether all are to come on is settled before the loop,
    // because SetState calls OnCategoryChanged: after the first row came on, AnyCategoryOn would
    // be true and the rest would stay off.
    for (std::size_t index = 1; index < _rows.size(); ++index) {
        NotificationSettingElement& row = *_rows[index];
        if (!on || allOn) row.SetState(on);
        row.SetButtonInteractable(on);
    }
    // By now the rows' callbacks have brought _categoryStates up to date. Switching the master off
    // thus blacklists every category shown.
    SetBlackListed();
}

void NotificationsPopup::SetBlackListed() {
    const auto setBlacklisted = MenuState().SetBlacklisted;
    if (!setBlacklisted) return;

    std::vector<NotificationCategories> off;
    for (const auto& [category, on] : _categoryStates) {
        if (!on) off.push_back(category);
    }
    // An empty list is passed on too; it is how the last blacklisted category is taken off the
    // list.
    setBlacklisted(off);
}

void NotificationsPopup::CloseAndUpdateSettings() {
    if (!AcceptClick()) return;

    // A change to a single category is held in the popup until here, unless the master switch has
    // saved it before.
    SetBlackListed();
    Menus().PopMenuAndShowPrevious();
}

void NotificationsPopup::DisposeContent() {
    for (const Engine::Ref<NotificationSettingElement>& row : _rows) {
        // The references may have gone empty if a row was destroyed elsewhere, hence the check.
        if (row) Engine::DestroyObject(row->Object());
    }
    _rows.clear();
}

void ShowNotificationWhitelistPopupMenu(MenuController& menus) {
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    NotificationWhiteListPopupMenuState state{
        .MasterOn = player->GameSettings->GetMasterNotificationsOn(),
        .MasterSet =
            [](bool on) {
                // Asked when the switch is pressed and not when the popup opens, since the
                // session's manager may be gone by then.
                if (MainStateManager::Instance()) {
                    StaticActionExecutor::Instance().ExecuteAction(GameLogic::GameSettingsSetMasterNotificationsOn(on));
                }
            },
        .CategoryStates =
            NotificationHelpers::GetCategoryStates(player.Get()).value_or(NotificationHelpers::CategoryStates{}),
        .SetBlacklisted =
            [](const std::vector<NotificationCategories>& off) {
                if (MainStateManager::Instance()) {
                    StaticActionExecutor::Instance().ExecuteAction(
                        GameLogic::GameSettingsSetBlacklistedNotificationCategories(off));
                }
            },
    };
    menus.Open(MenuTags::notificationWhiteListPopupMenuTag, std::move(state));
}

} // namespace Client
