/*
 * Fills one codex entry from the player's progress and handles its tap. Setup counts the
 * discovered items in the category's chains and shows either the locked or the discovered look. It
 * also stores the category and callback, which later decide whether a tap selects the entry or
 * opens a popup.
 */
#include "client/tasks_inbox/codex/codex_category_entry.h"

#include "client/app/session/player_data_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/tasks_inbox/codex/codex_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/chains/codex_info.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void CodexCategoryEntry::Setup(Ptr<const CodexCategoryInfo> category, SelectCallback selectCallback) {
    _onSelectCallback = std::move(selectCallback);
    if (!category) return;
    _codexCategory = category;
    Object()->setObjectName(QString::fromStdString("CodexCategory_" + category->ConfigKey.ToString()));
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // The category is already stored at this point, so a tap still works, but the visuals stay as
    // they were.
    if (!player) return;

    const bool isDebug = Codex::IsDebugCategory(*category);
    const MergeChains chains = Codex::ChainsIn(player->Config(), *category);
    const CodexCount count = Codex::CountDiscovered(chains, *player->ProgressState);
    // Leaves early, so name, count and slider are not updated while their parent is hidden.
    if (count.Discovered == 0) {
        SetActive(_undiscoveredCategory, true);
        if (!isDebug) _undiscoveredIcon->SetIndicator(*category, false);
        _button->SetInteractable(false);
        SetActive(_discoveredCategory, false);
        _redDotIndicator->SetOn(false);
        return;
    }

    SetActive(_undiscoveredCategory, false);
    SetActive(_discoveredCategory, true);
    _button->SetInteractable(true);
    _nameLabel->SetText(QString::fromStdString(
        isDebug ? std::string("DEBUG") : LocMan::Get("CodexCategory_" + category->ConfigKey.ToString())));
    _countLabel->SetText(QStringLiteral("%1/%2").arg(count.Discovered).arg(count.Total));
    if (_slider) _slider->SetValue(count.Fraction());
    // Debug categories get no icon in either look, and their name bypasses localisation.
    if (!isDebug) _icon->SetIndicator(*category, true);
    _redDotIndicator->SetOn(CodexMenuState::IsAnyChainHighlighted(chains, *player->ProgressState));
    if (_fullyDiscoveredCategoryIcon) SetActive(_fullyDiscoveredCategoryIcon, count.Discovered >= count.Total);
}

void CodexCategoryEntry::Tapped() {
    if (!_codexCategory) return;
    if (_onSelectCallback) return SelectCategory();
    OpenCategory();
}

void CodexCategoryEntry::OpenCategory() {
    if (MenuController* menus = MenuController::Instance(); menus && _codexCategory) {
        ShowCodexPopupMenu(*menus, _codexCategory);
    }
}

void CodexCategoryEntry::SelectCategory() {
    // Calls a copy, because the callback may lead to Setup on this entry, which would replace the
    // stored function while it is running.
    const SelectCallback select = _onSelectCallback;
    if (select) select(_codexCategory, false);
}

} // namespace Client
