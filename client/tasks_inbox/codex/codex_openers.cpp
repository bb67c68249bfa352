/*
 * Opens the three codex popups, each with a state built from the current player. Without a player
 * CategoryState yields nothing and no popup opens.
 */
#include "client/tasks_inbox/codex/codex_openers.h"

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"

namespace Client {

using namespace GameLogic;

namespace {

std::optional<CodexCategoryMenuState> CategoryState() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return std::nullopt;
    // The player and the animations are fetched anew for each opening, so no popup starts with
    // those of an earlier one.
    return CodexCategoryMenuState{.PlayerModel = player, .RewardsAnimations = RewardAnimationController::Instance()};
}

} // namespace

void ShowCodexCombinedPopupMenu(MenuController& menus) {
    if (std::optional<CodexCategoryMenuState> state = CategoryState()) {
        menus.Open(MenuTags::codexCombinedPopup, *state);
    }
}

void ShowCodexCategoryPopupMenu(MenuController& menus) {
    if (std::optional<CodexCategoryMenuState> state = CategoryState()) {
        menus.Open(MenuTags::codexCategoryPopup, *state);
    }
}

void ShowCodexPopupMenu(MenuController& menus, Ptr<const CodexCategoryInfo> category) {
    std::optional<CodexCategoryMenuState> state = CategoryState();
    // The chains popup needs a category besides the player; with either missing, nothing opens.
    if (!state || !category) return;

    CodexMenuState chains;
    // Assigns only the base part, the player and the animations. Category lies in the derived
    // struct and must be set separately, or CodexPopup::PopulateContent returns without filling
    // anything.
    static_cast<CodexCategoryMenuState&>(chains) = *state;
    chains.Category = category;
    menus.Open(MenuTags::codexPopup, chains, CurrentPopup::HidesFirst);
}

} // namespace Client
