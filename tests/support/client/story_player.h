// A player who follows the story by pointer events alone: each tap goes where the tutorial hand points, or on the line
// that is spoken, and where nothing points, the player plays on as anyone would. The model is only read, to find what
// the hand points at.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "tests/support/client/board_test.h"

namespace Client {

class StoryPlayTest : public BoardTest {
protected:
    StoryPlayTest() { TellsTheStory = true; }

    static bool Stored(GameLogic::DCGroupId group);
    static MenuController& Menus() { return *MenuController::Instance(); }
    static TutorialHandController& Hand() { return *TutorialHandController::Instance(); }
    static bool OnBoard();

    /// Plays until the group is stored, and tells what was done on the way if it is not.
    void PlayUntil(GameLogic::DCGroupId group, int mostSteps = 900);
    /// Plays until the condition holds, and tells what was done on the way if it does not: `what` names the aim.
    void PlayUntil(const std::function<bool()>& reached, const std::string& what, int mostSteps);

    /// One turn of the player; a meddling player does other things in between.
    virtual std::string TakeTurn() { return FollowTheStory(); }
    /// One thing, as a player who follows the hand would do it.
    std::string FollowTheStory();

private:
    /// A stopped gesture leaves the hand where it was, faded out: there is nothing to follow then.
    bool HandIsShown() const;
    /// Without a hand: what the open popup asks, or the board's next move.
    std::string PlayOn();
    /// A goal on the map whose marker shows and whose items are at hand; `None` when there is none.
    static GameLogic::HotspotId CompletableGoal();
    /// A point of the marker on the screen that a tap reaches, under no button nor another marker; none when it
    /// shows nowhere.
    static std::optional<Engine::Vector2> ShownPoint(QQuickItem* marker);
    /// The first such item after `after` in the board's order, or else before it; invalid when there is none.
    static Coordinate FindCell(const TutorialHandController::ItemKind& kind, Coordinate after = Coordinate::Invalid);

    static constexpr int IdleStepsBeforeLeaving = 8;
    static constexpr int MostUnansweredTaps = 3;
    static constexpr int MostTapsWhereTheHandShows = 3;

    std::vector<std::string> _log;
    int _tappedCommand = 0;
    int _commandLeftOnBoard = 0;
    int _tapsOfCommand = 0;
    int _idleOnBoard = 0;
    int _unansweredTaps = 0;
    /// Once the list has shown the way, the marker is looked for on the map, not in the list again.
    bool _listFollowed = false;
};

} // namespace Client
