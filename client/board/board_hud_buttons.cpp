#include "client/board/board_hud_buttons.h"

#include "client/app/session/vantor_client.h"
#include "client/board/controller/board_intents.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::CLog;

namespace {

void OpenInventory(QQuickItem&) {
    ShowMergeGridInventoryPopupMenu(*MenuController::Instance());
}

/// The item leaves from the pocket button, for the free cell nearest to it.
void EmptyPocket(QQuickItem& pocketButtonGroup) {
    if (!FirstItemInShownPocket()) return CLog::Log("Nothing in pocket");

    const bool placed = EngineBoardController::Instance()
                            ->TryToMoveItemFromPocketToBoard(Engine::WorldPosition(&pocketButtonGroup))
                            .first;
    if (!placed) {
        CLog::Log("Item in pocket does not fit the board");
        // The button would otherwise do nothing at all, where a producer on the same board explains itself.
        BoardIntents::TellThatTheBoardIsFull();
    }
    Surroundings::NotifyDirector();
}

constexpr HudButtonTap Buttons[] = {
    {"Inventory", HudTap::WithoutPopup, &OpenInventory},
    {"Pocket", HudTap::WithoutPopup, &EmptyPocket},
};

} // namespace

std::span<const HudButtonTap> BoardHudButtonTaps() {
    return Buttons;
}

const GameLogic::ItemDefinition* FirstItemInShownPocket() {
    using namespace GameLogic;
    PlayerModel& player = *VantorClient::PlayerModel();
    const MergeBoardId board = EngineBoardController::Instance()->GetCurrentMergeBoardIdentifier();
    return PlayerExtensions::FirstItemInPocket(player, board, PlayerExtensions::FindActiveEventOfBoard(player, board));
}

} // namespace Client
