/*
 * Lists the offered languages as buttons and turns a press into a change of language. The opening
 * function collects the names and the offered ids into the menu state, from which the buttons are
 * cloned. A button's object name carries its index into LocCommon::LanguageConfigs, and both the
 * mark on the current language and the press read it back from there. A press first tries a
 * version that the device holds, and sends a player action when there is none.
 */
#include "client/account/language/choose_language_popup.h"

#include <charconv>

#include "client/account/account_popups.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/session_rebuild.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/texts/loc_common.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/object.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/localization/localization_language.h"
#include "sdk/model/actions/account_actions.h"

namespace Client {

using namespace Vantor;

namespace {

constexpr const char* ButtonPrefix = "Language_";

// "Language_12" gives 12, while "Language_", "Language_3x" and a name without an underscore give
// nothing. The split is at the first underscore, so ButtonPrefix may hold no other before its last
// character.
std::optional<std::size_t> IndexOf(const QQuickItem& button) {
    const std::string name = button.objectName().toStdString();
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return std::nullopt;

    std::size_t index = 0;
    const char* first = name.data() + underscore + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, index);
    // from_chars stops at the first character that is no digit and reports no error for it, so the
    // end has to be compared too.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return index;
}

/// Switches to a version on the device; false when the device has none.
bool TrySwitchOnDevice(LanguageId id) {
    VantorLocalizationManager& localization = VantorSDK::LocalizationManager();
    const LanguageStatus* status = localization.Languages().TryGetValue(id);
    if (!status) return false;
    const Nullable<ContentHash> version = status->LatestVersionOnDevice();
    if (!version.HasValue()) return false;

    localization.SetCurrentLanguage(id, *version);
    // Without a manager the language is still set and the result is still true, so the caller
    // sends no action.
    if (const Ptr<MainStateManager> manager = MainStateManager::Instance()) {
        // Set before the reconnect begins, because AccountServices::Start asks the same object
        // whether the scene was rebuilt and then opens the settings again.
        SessionRebuild::Instance().Expect();
        manager->VantorClient().ReconnectAfterLocalizationChange();
    }
    Surroundings::EnableHotspotClicks();
    return true;
}

} // namespace

void ChooseLanguagePopup::PopulateContent() {
    Surroundings::NotifyDirector();
    _headerLabel->SetText(LocMan::Get("Choose_language_Topic"));
    // DisposeContent leaves the buttons in place, so without the flag a second opening of this
    // object would add them all again. The mark below is worked out anew at each opening.
    if (!_buttonsHaveBeenCloned) CloneButtons();

    // The language that is on shows as chosen.
    const Shared<const LocalizationLanguage> active = VantorClient::ActiveLanguage();
    for (QQuickItem* button : _scrollListContent->childItems()) {
        const std::optional<std::size_t> index = IndexOf(*button);
        button->setProperty("current", active && index && *index < LocCommon::LanguageConfigs.size() &&
                                           LocCommon::LanguageConfigs[*index].Id() == active->LanguageId);
    }
}

void ChooseLanguagePopup::CloneButtons() {
    const ChooseLanguagePopupMenuState& state = MenuState();
    // Names and configs are matched by position, so the shorter table ends the loop.
    for (std::size_t index = 0; index < state.LanguageNames.size() && index < LocCommon::LanguageConfigs.size();
         ++index) {
        // A language left out leaves a gap in the numbers: with the first and third offered, the
        // buttons are Language_0 and Language_2. The number stays the place in the table, not in
        // the list on screen.
        if (std::ranges::find(state.Offered, LocCommon::LanguageConfigs[index].Id()) == state.Offered.end()) continue;

        QQuickItem* button = Engine::Instantiate(_buttonToClone, _scrollListContent);
        button->setObjectName(QString::fromStdString(ButtonPrefix + std::to_string(index)));
        button->setProperty("text", QString::fromStdString(state.LanguageNames[index]));
    }
    _buttonsHaveBeenCloned = true;
}

void ChooseLanguagePopup::LanguageSelectPressed(QQuickItem* button) {
    if (!button || !AcceptClick()) return;
    const std::optional<std::size_t> index = IndexOf(*button);
    if (!index || *index >= LocCommon::LanguageConfigs.size()) {
        return CLog::Error("Not a language button: {0}", button->objectName().toStdString());
    }

    const LanguageId id = LocCommon::LanguageConfigs[*index].Id();
    if (TrySwitchOnDevice(id)) return;

    const Ptr<MainStateManager> manager = MainStateManager::Instance();
    if (!manager || !manager->PlayerModel()) return;
    const LanguageInfo* info = manager->PlayerModel()->Config().TryGetLanguageInfo(id);
    if (!info) return CLog::Error("The config offers no language {0}", id.ToString());
    // Reached when the device has no version of the language, hence no content hash to name.
    StaticActionExecutor::Instance().ExecuteAction(PlayerChangeLanguage(info, ContentHash::None));
}

void ShowChooseLanguagePopupMenu(MenuController& menus) {
    ChooseLanguagePopupMenuState state{.LanguageNames = LocMan::GetLocalLanguageNames()};
    // Without a player Offered stays empty, and CloneButtons then makes no button.
    if (const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel()) {
        for (const LanguageId id : player->Config().Languages.Keys()) state.Offered.push_back(id);
    }
    menus.Open(MenuTags::chooseLanguagePopupMenuTag, std::move(state));
}

} // namespace Client
