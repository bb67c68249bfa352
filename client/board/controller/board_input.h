// What presses, drags and the buttons of the item bar and the pocket tell the board. Nothing here executes an action:
// it records intents for the next frame, and shows where a dragged item would go.
#pragma once

#include <utility>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "logic/board/coordinate.h"
#include "logic/vocabulary.h"

namespace Client {

class BoardDrops;
class BoardIntents;
class BoardSelection;
class BoardViews;
class ShownBoard;
class TargetIndicator;
enum class ProcessClickActionType;

class BoardInput {
public:
    using Coordinate = GameLogic::Coordinate;

    struct Indicators {
        const Engine::Ref<TargetIndicator>& CanBeMerged;
        const Engine::Ref<TargetIndicator>& CanBeSunk;
        const Engine::Ref<TargetIndicator>& CanBeConsumed;
    };

    BoardInput(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardIntents& intents,
               BoardDrops& drops, Indicators indicators);

    void ActionAttempt(Coordinate cell);
    void SelectionAttempt(Coordinate cell);
    /// A tap on a cell without an item: the bar shows no item again, and an event's board its strip. The undo of a
    /// sale, which stands in the bar without a selection, stays.
    void DeselectionAttempt(Coordinate cell);

    bool IsItemUsingDragSafeArea(Coordinate cell) const;
    /// False when there is nothing to drag, or the board takes no drag just now.
    bool DraggingStarts(Coordinate cell);
    void ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(Coordinate start, Coordinate current, Coordinate near);
    void ShowPossibleItemCanBeMovedToInventoryHighlight(bool shouldShow);
    void MergeOrMoveAttempt(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton);
    /// Puts the indicators out of sight, where they wait to be shown.
    void ParkTargetIndicators();

    // The buttons of the item bar and of the pocket.
    void SellAttempt(Coordinate cell);
    void SpeedUpAttempt(Coordinate cell);
    std::pair<bool, Coordinate> TryToMoveItemFromPocketToBoard(Engine::Vector2 buttonPos);

private:
    ProcessClickActionType ChooseClickAction(const GameLogic::MergeItem& item, Coordinate cell) const;
    void HideTargetIndicators();

    const ShownBoard& _shown;
    BoardViews& _views;
    BoardSelection& _selection;
    BoardIntents& _intents;
    BoardDrops& _drops;
    Indicators _indicators;

    bool _nearInventoryEffectShowing = false;
};

} // namespace Client
