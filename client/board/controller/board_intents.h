// What the player asked for since the last frame, and how it becomes player actions. Each kind of intent has one slot,
// and a newer intent replaces an older one of its kind. The order in which they are turned into actions is the order
// that the server replays.
#pragma once

#include <optional>

#include "logic/actions/return_list.h"
#include "logic/board/coordinate.h"
#include "logic/board/merge_board_act.h"

namespace GameLogic {
class IPlacement;
} // namespace GameLogic

namespace Client {

class BoardDrops;
class BoardSelection;
class BoardStatus;
class BoardViews;
class ShownBoard;

enum class ProcessClickActionType { Nothing, Activation, Chest, Collectable, Bubble, UsePortal };

class BoardIntents {
public:
    using Coordinate = GameLogic::Coordinate;

    /// The drop comes last in a frame. The actions add their acts to `acts`.
    BoardIntents(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardStatus& status,
                 BoardDrops& drops, const GameLogic::ReturnList<GameLogic::MergeBoardAct>& acts);

    void RecordClick(Coordinate cell, ProcessClickActionType action) { _tap = Tap{cell, action}; }
    void RecordSelection(Coordinate cell) { _select = cell; }
    void RecordSale(Coordinate cell) { _sale = cell; }
    void RecordSpeedUp(Coordinate cell) { _speedUp = cell; }
    void RecordPocketEmptying(Coordinate cell) { _pocketEmptying = cell; }

    /// Tap, selection, sale, speed-up, pocket, the end of the chance to undo a sale, and the drop; then the bar's offer
    /// of an undo that can no longer be done is taken back.
    void ProcessIntents();
    /// An intent names only a cell, and would otherwise hit whatever the next board holds there.
    void Abandon();
    void ForgetTapAndSelection();

    // The item bar's undo acts at once.
    /// The sale is remembered and the wallet can pay its price back.
    bool CanUndoSell() const;
    void UndoSell();
    void ClearUndoSellState();

    static void TravelThrough(const GameLogic::MergeItem& portal);

    /// What a tap on a producer, a chest or the pocket says when no cell is free for what it would give.
    static constexpr const char* NoRoomForProductKey = "Board_NoRoomForProduct";
    static void TellThatTheBoardIsFull();

private:
    struct Tap {
        Coordinate Cell;
        ProcessClickActionType Action;
    };

    void ProcessClick(Tap tap);
    void ProcessSelection(Coordinate cell);
    void ProcessSale(Coordinate cell);
    void ProcessPocketEmptying(Coordinate cell);
    void WithdrawAnUndoThatCannotBeDone();
    bool HasRoomAround(const GameLogic::IPlacement& placement, Coordinate cell) const;

    const ShownBoard& _shown;
    BoardViews& _views;
    BoardSelection& _selection;
    BoardStatus& _status;
    BoardDrops& _drops;
    const GameLogic::ReturnList<GameLogic::MergeBoardAct>& _acts;

    std::optional<Tap> _tap;
    std::optional<Coordinate> _select;
    std::optional<Coordinate> _sale;
    std::optional<Coordinate> _speedUp;
    std::optional<Coordinate> _pocketEmptying;
};

} // namespace Client
