/*
 * Fills the popup of one category with its translated title and its merge chains, both found
 * through the category's config key.
 */
#include "client/tasks_inbox/codex/codex_single_popup.h"

#include "client/ui/texts/loc_man.h"
#include "logic/board/chains/codex_info.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"

namespace Client {

void CodexPopup::PopulateContent() {
    const CodexMenuState& state = MenuState();
    if (!state.PlayerModel || !state.Category) return;

    // The text key is put together from the config key: a category "Abc" is looked up as
    // "CodexCategory_Abc".
    _headerLabel->SetText(QString::fromStdString(LocMan::Get("CodexCategory_" + state.Category->ConfigKey.ToString())));
    _codexItemList->Setup(state, state.PlayerModel->Config().GetMergeChainsInCategory(state.Category->ConfigKey));
}

} // namespace Client
