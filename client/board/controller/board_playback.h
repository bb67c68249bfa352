// Plays the board's acts on the views: those of the actions that the board asked for, and those that the model's
// timers and spread effects report on their own.
//
// A playback shows what the board holds now, not what it held when the act happened. A later change of the same frame
// may have removed that item; then its part is skipped, and the next frame's consistency pass repairs the grid.
#pragma once

#include <cstddef>

#include "logic/actions/return_list.h"
#include "logic/board/merge_board_act.h"
#include "logic/board/merge_board_id.h"

namespace Engine {
class Component;
}

namespace GameLogic {
class IBoardVisualEffect;
class SpreadMergeBoardActs;
} // namespace GameLogic

namespace Client {

class BoardStatus;
class BoardViews;
class ShownBoard;

class BoardPlayback {
public:
    using Coordinate = GameLogic::Coordinate;
    using MergeBoardAct = GameLogic::MergeBoardAct;
    using MergeBoardActs = GameLogic::MergeBoardActs;

    /// The routines that spread acts over time run on `owner`, and end with it.
    BoardPlayback(const ShownBoard& shown, BoardViews& views, BoardStatus& status, Engine::Component& owner);

    /// The list that the board's actions fill.
    const GameLogic::ReturnList<MergeBoardAct>& Acts() const { return _unprocessedActs; }
    /// For a board that becomes playable: what was reported before is already in its views.
    void ClearActs() { _unprocessedActs->clear(); }
    /// While the acts of a spread effect are still to come, the views lag behind the model on purpose.
    bool IsSpreadingActs() const { return _outstandingSpreadActs > 0; }

    /// Acts of any board but the shown one are dropped.
    void OnAutomaticBoardStepRun(GameLogic::MergeBoardId boardId, const MergeBoardActs& acts);
    void OnVisualEffectRequest(const GameLogic::IBoardVisualEffect& effect);
    /// Only while the board can be played.
    void AddAct(const MergeBoardAct& act);

    /// The consistency pass, for items that came or went without an act.
    void CreateActForAddedAndRemovedItems();
    /// Plays and clears the list. True when the task highlights may be out of date.
    bool ProcessActs();

private:
    void SpreadMergeBoardActs(const GameLogic::SpreadMergeBoardActs& effect);
    bool ProcessAct(const MergeBoardAct& act);
    bool ProcessAutoSpawnedOrManualSpawnedAct(const MergeBoardAct& act);
    void ProcessMergeAct(const MergeBoardAct& act);
    void ProcessCollectionAct(const GameLogic::ItemDefinition& collected, Coordinate cell);
    void PlayTimeSkipWave(Coordinate origin);
    void ProcessTransformAct(Coordinate cell);
    bool ProcessBubbleRemovedAct(Coordinate cell);
    bool ProcessAddedAct(Coordinate cell);
    void ProcessBecameVisibleAct(Coordinate cell);
    void ProcessSinkInAct(const MergeBoardAct& act);
    void ProcessConsumedAct(const MergeBoardAct& act);
    void RevealNeighbours(Coordinate cell);
    void StartRevealIfHidden(Coordinate cell);

    const ShownBoard& _shown;
    BoardViews& _views;
    BoardStatus& _status;
    Engine::Component& _owner;

    /// Actions append to it.
    const GameLogic::ReturnList<MergeBoardAct> _unprocessedActs = GameLogic::MakeReturnList<MergeBoardAct>();
    std::size_t _outstandingSpreadActs = 0;
};

} // namespace Client
