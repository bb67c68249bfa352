// The fixture for the item bar and the board's popups: a player for whom the shop and the inventory are open.
#pragma once

#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_test.h"

namespace Client {

class BoardPanelsTest : public BoardTest {
protected:
    using Change = std::function<void(GameLogic::PlayerModel&)>;

    void Play(const std::vector<Placed>& items, const Change& change = {}) {
        StartOnBoard(items, [&](GameLogic::PlayerModel& player) {
            player.ProgressState->SetCurrentPlayerLevel(2);
            if (change) change(player);
        });
    }

    static Change Without(GameLogic::Currencies currency) {
        return [currency](GameLogic::PlayerModel& player) {
            player.Wallet->TryToUse(currency, player.Wallet->GetCurrencyAmount(currency), {});
        };
    }

    /// Both wait for what moves afterwards.
    void Select(Coordinate cell) {
        Tap(cell);
        Settle();
    }
    void Push(Engine::ObjectArg button) {
        Click(button);
        Settle();
    }
    void Push(const char* name) { Push(Find(name)); }
    void Settle() { Advance(0.7); }

    static MenuController& Menus() { return *MenuController::Instance(); }
    bool Shows(const char* name) const { return Engine::IsActive(Find(name)); }
    std::string TextOf(const char* name) const { return Find<Engine::Label>(name)->Text().toStdString(); }
    const GameLogic::ItemDefinition& Definition(ItemType type) const { return Player().Config().Items[type]; }

    /// The active objects of that name below `root`, in the order of the tree.
    static std::vector<QQuickItem*> AllShown(QQuickItem* root, const QString& name) {
        std::vector<QQuickItem*> found;
        for (QQuickItem* child : root->childItems()) {
            if (!Engine::IsActive(child)) continue;
            if (child->objectName() == name) found.push_back(child);
            std::ranges::copy(AllShown(child, name), std::back_inserter(found));
        }
        return found;
    }
};

} // namespace Client
