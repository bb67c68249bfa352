// The boost table: for each cell that a booster reaches, the factor on the timers of the item in it.
#include "logic/board/behaviours/booster.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace GameLogic {

// Rebuilds the table from nothing, then carries it over to the items. The rebuild visits the cells
// in index order and lets each booster enter its factor for the cells of its area, without
// touching an item. ApplyBoosts then sets the multipliers from the table. An entry depends on
// where the items stood at the rebuild, so after a change of the grid the rebuild has to come
// before the apply.
void MergeBoard::UpdateListOfBoostedCoordinates() {
    const auto isOnBoard = [this](Coordinate cell) { return IsValid(cell); };

    _boostOfCoordinate.Clear();
    for (int32_t index = 0; index < std::ssize(_boardItems); ++index) {
        const Shared<MergeItem>& booster = _boardItems[index];
        if (!booster || !booster->Booster().IsBooster()) continue;

        const F32 factor = booster->Booster().GetBoosterFactor();
        for (const Coordinate cell :
             booster->Booster().GetBoostArea().GetAllBoostedCoordinates(GetCoord(index), isOnBoard)) {
            // An empty cell gets its entry without a type test, so the entry does not promise that
            // an item arriving later may be boosted.
            if (At(cell) && !booster->Booster().BoosterBoostsItem(At(cell)->ItemType())) continue;

            // The larger factor wins although the smaller one is faster; the server does the same.
            const F32* existing = _boostOfCoordinate.TryGetValue(cell);
            if (!existing || *existing < factor) _boostOfCoordinate.AddOrReplace(cell, factor);
        }
    }
}

void MergeBoard::ApplyBoosts(VantTime timestamp) {
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            const Shared<MergeItem>& item = At({x, y});
            if (!item) continue;

            const F32* factor = _boostOfCoordinate.TryGetValue({x, y});
            // No entry means factor one, which ends the boost of an item that is no longer
            // reached.
            item->SetTimeMultiplier(factor ? *factor : F32::One, timestamp);
        }
    }
}

void MergeBoard::UpdateListOfBoostedCoordinatesAndApplyBoosts(VantTime timestamp) {
    UpdateListOfBoostedCoordinates();
    ApplyBoosts(timestamp);
}

// The cell must hold an item. Reads the table as it stands and does not rebuild it.
void MergeBoard::RefreshBoostOfItem(Coordinate cell, VantTime timestamp) {
    MergeItem& item = *At(cell);
    if (const F32* factor = _boostOfCoordinate.TryGetValue(cell)) {
        item.SetTimeMultiplier(*factor, timestamp);
    } else if (item.IsItemUnderBoostEffect()) {
        item.ResetTimeMultiplier(timestamp);
    }
}

} // namespace GameLogic
