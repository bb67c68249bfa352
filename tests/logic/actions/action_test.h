// The setting of the action tests: a player who is online, a record of the events that the actions report, and checks
// for a refusal.
#pragma once

#include <gmock/gmock.h>

#include "logic/actions/player_action.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/value_ref.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {

class ActionTest : public ItemTest {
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

    testing::AssertionResult Succeeds(const ModelAction& action) { return Gives(action, ActionResult::Success); }

    /// The dry run and the committed run both answer `result`, and nothing is changed or reported.
    testing::AssertionResult Refuses(const ModelAction& action, VantActionResult result) {
        return ChangesNothing(action, result, result);
    }

    testing::AssertionResult RefusesOnCommit(const ModelAction& action, VantActionResult result) {
        return ChangesNothing(action, ActionResult::Success, result);
    }

    testing::AssertionResult SucceedsIdly(const ModelAction& action) { return Refuses(action, ActionResult::Success); }

    /// The events of the last action of the checks above.
    std::vector<std::string> ReportedNames() const {
        std::vector<std::string> names;
        for (const auto& event : _reported) names.emplace_back(DynamicTypeOf(*event).Name);
        return names;
    }

    /// Throws unless the last action reported such an event.
    template <class TEvent>
    const TEvent& Reported() const {
        for (const auto& event : _reported) {
            if (const TEvent* found = event.template As<TEvent>()) return *found;
        }
        throw std::logic_error("The event was not reported");
    }

private:
    testing::AssertionResult Gives(const ModelAction& action, VantActionResult expected) {
        Listen();
        const VantActionResult result = Execute(action);
        if (result == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << action.TypeName() << " gave " << result.Name();
    }

    testing::AssertionResult ChangesNothing(const ModelAction& action, VantActionResult dry, VantActionResult wet) {
        Listen();
        const VantActionResult dryResult = ModelUtil::DryRunAction(Player(), action);
        if (dryResult != dry) {
            return testing::AssertionFailure()
                   << "The dry run of " << action.TypeName() << " gave " << dryResult.Name();
        }

        const uint32_t before = Checksum();
        if (testing::AssertionResult given = Gives(action, wet); !given) return given;
        if (Checksum() != before) return testing::AssertionFailure() << action.TypeName() << " changed the player";
        if (!_reported.empty()) return testing::AssertionFailure() << action.TypeName() << " reported an event";
        return testing::AssertionSuccess();
    }

    void Listen() {
        _reported.clear();
        Player().IsOnline = true;
        Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler(
            [this](const auto&, const PlayerEventBase& event) { _reported.push_back(DeepClone(event)); });
    }

    std::vector<Owned<PlayerEventBase>> _reported;
};

} // namespace GameLogic
