/*
 * Follows story actions from their text form to the request that reaches the client. Running a
 * story action registers a scripted event on the player instead of showing anything; the event is
 * stored with the player, waits until its condition holds on the screen, and then does its work
 * when executed. Marking a director group complete skips that queue and asks the client listener
 * during the run itself. A fake director stands for both the screen and the client, so the tests
 * set obstacles and read requests on one object.
 */
#include "logic/player/story/scripted_event.h"

#include <gmock/gmock.h>

#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/scripted_event_context.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

// Plays the context, its three controllers and the client listener at once, so each controller
// getter can return the object itself. Requests records the calls in order, as a kind and an id.
struct FakeDirector final : IScriptedEventContext,
                            ISharedBoardController,
                            ISharedMenuController,
                            ISharedDialogueController,
                            IPlayerModelClientListener {
    MergeBoardId BoardOnScreen;
    bool HasPopup = false;
    bool HasDialogue = false;
    std::vector<std::string> Requests;

    const ISharedBoardController& BoardController() const override { return *this; }
    const ISharedMenuController& MenusController() const override { return *this; }
    const ISharedDialogueController& DialogueController() const override { return *this; }
    // Throwing here and in Player makes a test fail if a condition reaches beyond the screen
    // state.
    IActionsExecutor& Executor() const override { throw NotSupportedException("Conditions run no actions"); }
    const PlayerModel& Player() const override { throw NotSupportedException("Conditions ask only about the screen"); }

    bool BoardActive(MergeBoardId boardId) const override { return boardId == BoardOnScreen; }
    bool AnyPopupIsVisible() const override { return HasPopup; }
    bool DialogueIsOpen() const override { return HasDialogue; }

    void TriggerDialogue(StoryDefinitionId id) override { Requests.push_back("dialogue " + id.Value()); }
    void TriggerVideo(VideoId id) override { Requests.push_back("video " + id.Value()); }
    void TriggerSlideShow(SlideShowId id) override { Requests.push_back("slides " + id.Value()); }
    void ForceCompleteDirectorGroup(DCGroupId group) override { Requests.push_back("group " + ToString(group)); }
};

// The test framework builds a new fixture for each test, so flags and requests never carry over
// from one test to the next.
class ScriptedEventTest : public LogicTest {
protected:
    FakeDirector _director;
};

TEST_F(ScriptedEventTest, StoryWaitsForAClearScreenAndSurvivesARestart) {
    RunActions(ParseActions({"TriggerDialogue Hello", "", "None", "TriggerVideo Intro", "TriggerSlideShow Past"}),
               Player());
    // The listener is attached to the restored player, because it is the restored events that have
    // to reach it.
    StoreAndRestore().ClientListener = &_director;
    const auto& events = Player().RegisteredScriptedEvents;
    // Five actions go in but three events come out: the empty text and "None" register nothing.
    ASSERT_EQ(events.size(), 3U);

    for (const auto& event : events) {
        EXPECT_TRUE(event->CanBeExecuted(_director));
        // Each flag is raised alone and lowered again, which proves that either obstacle is enough
        // to block the event and leaves the screen clear for Execute.
        for (bool* obstacle : {&_director.HasPopup, &_director.HasDialogue}) {
            *obstacle = true;
            EXPECT_FALSE(event->CanBeExecuted(_director));
            *obstacle = false;
        }
        EXPECT_TRUE(event->Execute(Player()).IsSuccess());
    }
    EXPECT_THAT(_director.Requests, ElementsAre("dialogue Hello", "video Intro", "slides Past"));
}

TEST_F(ScriptedEventTest, AHotspotIsFinalizedOnItsBoardOnceAndOnlyWhenCompleted) {
    // The row has to be in the config before FinishedConfig is called, since the definition is
    // read from the finished one.
    AddRows<HotspotDefinitionSource>(Config().HotspotDefinitions,
                                     "Id,[CompleteAction],[FinalizeAction]\n"
                                     "DrivewayRemoveTree,DelayFinalizationToBoard Garage,TriggerDialogue Thanks",
                                     Config());
    const HotspotDefinition& tree = FinishedConfig().HotspotDefinitions[HotspotId::DrivewayRemoveTree];
    // Delaying the finalization needs to know which hotspot was completed, so a run without that
    // context throws. It registers no event either: the next run still gets id 0.
    EXPECT_THROW(RunActions(tree.CompletionActions, Player()), InvalidCastException);
    RunActions(tree.CompletionActions, Player(), HotspotCompletedContext(tree));
    // The shared pointer keeps the event alive after the player has dropped it, so that it can be
    // executed once more below.
    const Shared<const ScriptedEvent> finalization = StoreAndRestore().TryGetScriptedEvent(0);

    EXPECT_FALSE(finalization->CanBeExecuted(_director));
    _director.BoardOnScreen = MergeBoardId::Garage;
    EXPECT_TRUE(finalization->CanBeExecuted(_director));

    // The right board is not enough: until the hotspot is completed, Execute fails and the event
    // stays usable for a later try.
    EXPECT_EQ(finalization->Execute(Player()), VantActionResult::UnknownError);
    Player().ProgressState->AddCompletedHotspot(tree.Id);
    EXPECT_EQ(finalization->Execute(Player()), VantActionResult::Success);
    EXPECT_EQ(finalization->Execute(Player()), VantActionResult::UnknownError);
    ASSERT_EQ(Player().RegisteredScriptedEvents.size(), 1U);
    // Event 0 is gone, and the dialogue from the FinalizeAction column was registered in its place
    // under the next id.
    EXPECT_EQ(Player().RegisteredScriptedEvents[0]->Id, 1);
}

TEST_F(ScriptedEventTest, TheClientIsAskedOnlyForGroupsThatAreNotCompleteYet) {
    Player().ClientListener = &_director;
    Player().ProgressState->SetDirectorEventGroupCompleted(DCGroupId::GateOpen);

    RunActions(ParseActions({"MarkDirectorGroupComplete GateOpen", "MarkDirectorGroupComplete StartGame"}), Player());

    EXPECT_THAT(_director.Requests, ElementsAre("group StartGame"));
}

TEST_F(ScriptedEventTest, MalformedActionsAreRefused) {
    // Action names are case sensitive, and a missing argument is refused with the same exception
    // as an unknown name.
    for (const char* text : {"Dance", "triggerVideo Intro", "TriggerVideo", "ReplaceItems Garage Bottle_01 Dusty",
                             "ReplaceItems Garage Bottle_01 Dusty 1m 5s"}) {
        EXPECT_THROW(ParseAction(text), ArgumentOutOfRangeException) << text;
    }
}

} // namespace
} // namespace GameLogic
