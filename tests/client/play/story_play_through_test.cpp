// A new player's story by pointer events alone, from the prologue on: each tap goes where the
// tutorial hand points, or on the line that is spoken, and where nothing points, the player plays on as anyone would.
// The model is only read, to find what the hand points at.
#include <random>
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"

#include "engine/scene/scenes.h"
#include "logic/game_logic.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/board_moves.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace BoardMoves;
using namespace Engine;
using namespace GameLogic;

constexpr int MostSteps = 900;

class StoryPlayThroughTest : public BoardTest {
protected:
    StoryPlayThroughTest() { TellsTheStory = true; }

    static bool Stored(DCGroupId group) {
        return VantorClient::PlayerModel()->ProgressState->CheckIfDirectorEventGroupIsCompleted(group);
    }
    static MenuController& Menus() { return *MenuController::Instance(); }
    static TutorialHandController& Hand() { return *TutorialHandController::Instance(); }
    static bool OnBoard() { return EngineBoardController::Instance()->BoardIsVisible({}); }
    /// A stopped gesture leaves the hand where it was, faded out: there is nothing to follow then.
    bool HandIsShown() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        const QString playing = entry && entry->Animation ? entry->Animation->Name : QString();
        return playing != u"Hide" && playing != u"Hidden";
    }

    /// Plays until the group is stored, and tells what was done on the way.
    void PlayUntil(DCGroupId group) {
        _log.clear();
        for (int step = 0; step < MostSteps && !Stored(group) && !HasFailure(); ++step) {
            const std::string done = Step1();
            _log.push_back(done);
            if (done == "waited") Advance(0.5);
        }
        if (!Stored(group)) {
            Screenshot("story_play_stalled");
            // Repeats are told once, with their number.
            std::string steps;
            for (std::size_t at = 0; at < _log.size();) {
                std::size_t next = at;
                while (next < _log.size() && _log[next] == _log[at]) ++next;
                steps += _log[at] + (next - at > 1 ? " x" + std::to_string(next - at) : "") + "\n";
                at = next;
            }
            std::string current;
            for (const DCGroupId running : Director::Instance()->Runner().CurrentEventGroupIds())
                current += ToString(running) + " ";
            ADD_FAILURE() << "The story did not reach " << ToString(group) << " with the hand "
                          << static_cast<int>(Hand().Mode()) << (OnBoard() ? " on the board" : " on the map")
                          << ", in the groups " << current << "; the steps:\n"
                          << steps;
        }
    }

private:
    /// One thing, as a player who follows the hand would do it.
    std::string Step1() {
        if (IsActive(Find("SlideShow"))) {
            Click("SlideSkip");
            Advance(1);
            return "skipped the slides";
        }
        if (IsActive(Find("Video"))) {
            Click("Video");
            Click("Video");
            Advance(1.2);
            return "skipped the film";
        }
        DialogueRunner& dialogues = *DialogueRunner::Instance();
        if (dialogues.IsDialogueShown()) {
            const bool full = dialogues.CurrentMode() == DialogMode::GenericDialog;
            Click(full ? "DialogueTextBox" : "CompactBanner");
            Advance(0.6);
            return "tapped a line";
        }
        if (Menus().IsInTransition()) return "waited";

        switch (Hand().Mode()) {
            case HandMode::DragItem: {
                const auto [from, to] = Hand().DragTargets();
                const Coordinate start = FindCell(from);
                const Coordinate end = FindCell(to, start);
                if (!OnBoard() || start.IsInvalid() || end.IsInvalid()) break;
                DragItem(start, end);
                Advance(0.8);
                return "dragged " + ToString(from.first) + " onto " + ToString(to.first);
            }
            case HandMode::TapItem: {
                const Coordinate cell = FindCell(Hand().TapTarget());
                if (!OnBoard() || cell.IsInvalid()) break;
                Tap(cell);
                Advance(0.5);
                return "tapped " + ToString(Hand().TapTarget().first);
            }
            case HandMode::TapUiElement: {
                QQuickItem* hand = Find("TutorialHand");
                if (!IsActive(hand) || !HandIsShown()) break;
                // The finger stands a little below what it points at, by as much as the thing asks: a marker on the
                // map 50, a button 25. A player who misses taps a little higher.
                constexpr float Reaches[] = {0, 50, 25};
                // What it showed on the board is not where it will show on the map.
                if (!OnBoard() && Hand().CommandId() == _commandLeftOnBoard) break;
                _tapsOfCommand = Hand().CommandId() == _tappedCommand ? _tapsOfCommand + 1 : 0;
                _tappedCommand = Hand().CommandId();
                // What the hand shows on the map cannot be reached from a board.
                if (_tapsOfCommand >= static_cast<int>(std::size(Reaches)) && OnBoard()) {
                    _commandLeftOnBoard = Hand().CommandId();
                    Click("Back");
                    Advance(2);
                    return "went to the map";
                }
                Click(WorldPosition(hand) + Vector2(0, Reaches[_tapsOfCommand % std::size(Reaches)]));
                Advance(0.8);
                return "tapped where the hand shows";
            }
            case HandMode::None: break;
        }
        return PlayOn();
    }

    /// Without a hand: what the open popup asks, or the board's next move.
    std::string PlayOn() {
        if (Menus().OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag) {
            Click("ActionButton");
            Advance(1.5);
            return "completed the goal";
        }
        if (Menus().HasMenuOpen()) {
            // Whatever else opens, a player reads it and closes it.
            const std::string tag = Menus().OpenMenuTag().value_or("a popup");
            if (!IsActive(Find("CloseButton"))) return "waited";
            Click("CloseButton");
            Advance(0.8);
            return "closed " + tag;
        }
        // A goal on the map that can be completed is what the story waits for.
        if (OnBoard() && Board().HasAtLeastOneVisibleItem(ItemType::GardenGloves_03, false)) {
            Click("Back");
            Advance(2);
            return "went to the map";
        }
        if (!OnBoard()) {
            if (!IsActive(Find("Garage")) || Hand().CommandId() == _commandLeftOnBoard) return "waited";
            Click("Garage");
            Advance(2);
            return "went to the garage";
        }

        for (const Move merge : FindMerges(Board())) {
            if (Board()[merge.From]->IsChest()) continue;
            DragItem(merge.From, merge.To);
            Advance(0.8);
            _idleOnBoard = 0;
            return "merged on my own";
        }
        // A board where nothing is shown or left to merge for a while: what comes next is on the map.
        if (++_idleOnBoard >= IdleStepsBeforeLeaving) {
            _idleOnBoard = 0;
            Click("Back");
            Advance(2);
            return "went to the map";
        }
        return "waited";
    }

    static constexpr int IdleStepsBeforeLeaving = 8;

    /// The first such item after `after` in the board's order, or else before it; invalid when there is none.
    static Coordinate FindCell(const TutorialHandController::ItemKind& kind, Coordinate after = Coordinate::Invalid) {
        const Cells cells = FindItems(Board(), [&](const MergeItem& item) {
            return item.ItemType() == kind.first && item.GetVisibility() == kind.second;
        });
        for (const Coordinate cell : cells)
            if (cell != after) return cell;
        return Coordinate::Invalid;
    }

    std::vector<std::string> _log;
    int _tappedCommand = 0;
    int _commandLeftOnBoard = 0;
    int _tapsOfCommand = 0;
    int _idleOnBoard = 0;
};

// The opening and the garage's tutorial, and on through the first two goals on the map: the prologue, the three scenes
// on the estate, the barrel, the gloves and the merges that the hand shows, with a restart in the middle of them.
TEST_F(StoryPlayThroughTest, ANewPlayerFollowsTheHandThroughTheGaragesTutorialAcrossARestart) {
    StartGame();
    PlayUntil(DCGroupId::GarageTutorialStep03);
    ASSERT_FALSE(HasFailure());

    Restart();
    PlayUntil(DCGroupId::GarageTutorialStep08);
    ASSERT_FALSE(HasFailure());

    // Back on the map the hand leads to the first goal, then to the saw and the second goal, and back for the gloves.
    PlayUntil(DCGroupId::AnotherPairOfGlovesFound);
    for (const DCGroupId group :
         {DCGroupId::FirstBoot, DCGroupId::GrannysHouse, DCGroupId::GateOpen, DCGroupId::VellmoorShowAndMoveToGarage,
          DCGroupId::StartGame, DCGroupId::GarageTutorialStep01, DCGroupId::GarageTutorialStep04,
          DCGroupId::FirstMergeGoalMenuOpen, DCGroupId::GetSaw_05, DCGroupId::GetRidOfTheLog,
          DCGroupId::AnotherPairOfGlovesNeeded_01})
        EXPECT_TRUE(Stored(group)) << ToString(group);
}

class OnlineStoryPlayThroughTest : public OnThePeer<StoryPlayThroughTest> {
protected:
    int Mismatches() {
        return _play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; });
    }
};

TEST_F(OnlineStoryPlayThroughTest, TheServerReplaysTheStorysPlayWithoutAMismatch) {
    StartGame();
    PlayUntil(DCGroupId::GarageTutorialStep03);
    ASSERT_FALSE(HasFailure());
    Restart();
    PlayUntil(DCGroupId::GarageTutorialStep08);
    // The story's own records, the tutorial's pauses of the board and the prologue's end are replayed too.
    EXPECT_TRUE(StepUntil([this] {
        return _play.Peer().With([](PeerState& state) {
            return Cast<PlayerModel>(state.Accounts[0].Player.Model())
                .ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GarageTutorialStep08);
        });
    }));
    EXPECT_EQ(Mismatches(), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
