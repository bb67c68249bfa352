// The setting of the action tests: items to define and to place, and short ways to the parts of the player.
#pragma once

#include <gmock/gmock.h>

#include "logic/actions/player_action.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/logic/board/items/item_test.h"
#include "tests/support/logic/action_checks.h"

namespace GameLogic {

class ActionTest : public ActionChecks<ItemTest> {
protected:
    static inline const MergeBoardId& Garage = MergeBoardId::Garage;

    MergeBoard& Board() { return *Player().GarageMergeBoard; }
    GameLogic::Wallet& Wallet() { return *Player().Wallet; }
    ProgressState& Progress() { return *Player().ProgressState; }
    std::vector<ItemType> Pocket() { return Wallet().GetAllItemsInPocket(Garage); }

    /// The first use ends the definitions.
    MergeItem& Place(Coordinate cell, ItemType type, ItemVisibility visibility = Visible, bool inBubble = false) {
        return *Board().AddItem(cell, Definition(type), Context, Player().CurrentTime(), visibility, inBubble);
    }

    void FillEmptyCells(ItemType type) {
        for (const Coordinate cell : Board().GetAllEmptySlots()) Place(cell, type);
    }

    ItemType TypeAt(Coordinate cell) { return Board()[cell] ? Board()[cell]->ItemType() : None; }

    void SpendAll(Currencies currency) {
        Wallet().TryToUse(currency, Wallet().GetCurrencyAmount(currency), CurrencySink::TestCase);
    }
};

} // namespace GameLogic
