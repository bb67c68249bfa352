// The fixture that plays the real game's board with the pointer, and compares the screen with the model.
//
//     TEST_F(BoardTest, …) {
//         StartOnBoard({{{0, 0}, ItemType::Wood_01}, {{1, 0}, ItemType::Wood_01}});
//         DragItem({0, 0}, {1, 0});
//         EXPECT_TRUE(SettlesOnModel());
//     }
#pragma once

#include "client/board/controller/engine_board_controller.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "tests/support/client/game_test.h"

namespace Client {

class BoardTest : public GameTest {
protected:
    using Coordinate = GameLogic::Coordinate;
    using ItemType = GameLogic::ItemType;
    using ItemVisibility = GameLogic::ItemVisibility;

    struct Placed {
        Coordinate Cell;
        ItemType Type;
        ItemVisibility Visibility = ItemVisibility::Visible;
        bool InBubble = false;
    };

    /// Starts the game with nothing but these items in the garage, and goes there. `change` may be empty.
    void StartOnBoard(const std::vector<Placed>& items,
                      const std::function<void(GameLogic::PlayerModel&)>& change = {});
    /// Both click the HUD's button and wait until the screen is uncovered. They throw if the view does not change.
    void EnterGarage();
    void LeaveBoard();

    /// The main scene's. Asking for one on demand would make a controller with none of its scene's parts, which fails
    /// as soon as it shows or hides the board, so this throws while the scene is away, as during a new session.
    static EngineBoardController& Controller();
    static GameLogic::MergeBoard& Board() { return *Controller().CurrentBoard(); }
    /// The model's item; `None` for an empty cell.
    static ItemType TypeAt(Coordinate cell);
    /// The centre of the cell on screen, moved by so many cells to the right and up.
    static Engine::Vector2 PointOf(Coordinate cell, Engine::Vector2 offset = {});

    void Tap(Coordinate cell) { Click(PointOf(cell)); }
    void DragItem(Coordinate from, Coordinate to) { Drag(PointOf(from), PointOf(to)); }
    /// Drags the item to the point, and does not let go.
    void Carry(Coordinate from, Engine::Vector2 to);
    /// Lets go of what `Carry` holds, and gives the drop its frame.
    void LetGo();
    /// Takes the item from the model without an act, as a task or a timer can.
    void Remove(Coordinate cell);
    /// The cell that the drag indicator of this name marks; `Invalid` while it is hidden.
    Coordinate Marked(const char* indicator) const;

    /// Whether each cell's view lies on its cell and shows the model's item, and no other view is on the board.
    testing::AssertionResult ShowsModel() const;
    /// Steps until that holds, for a few seconds at most.
    testing::AssertionResult SettlesOnModel();

private:
    void AwaitStatus(MenuStatus status);
};

} // namespace Client
