// The director's rules, on a table of the test's own: which groups start, when events and groups end, and what the
// waits and the constant end checks do.
#include "client/story/director/director_group_runner.h"

#include <gmock/gmock.h>

#include "client/board/controller/board_controller.h"
#include "client/story/director/director_event_context.h"
#include "client/story/director/director_event_groups.h"
#include "logic/actions/actions_executor.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/story/scripted_event_conditions.h"
#include "logic/player/story/serialized_actions.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/sdk/captured_log.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers the player and records the actions; a check that asks for a scene service fails.
class TestContext final : public IDirectorEventContext, public IActionsExecutor {
public:
    // Keeps a reference, so the player must outlive this context. In the fixture it does, because
    // the player comes from the base class, which is built before the members and destroyed after
    // them.
    explicit TestContext(PlayerModel& player) : _player(player) {}

    // In the order of the calls. Actions that arrive as a MessagePtr go to the other overload and
    // are not recorded here.
    std::vector<Shared<PlayerActionBase>> Executed;

    IBoardController& Boards() const override { throw Missing(); }
    IDialogueController& Dialogues() const override { throw Missing(); }
    IHotspotController& Hotspots() const override { throw Missing(); }
    IMenuController& Menus() const override { throw Missing(); }
    INavigationController& Navigation() const override { throw Missing(); }
    ITutorialController& Tutorial() const override { throw Missing(); }
    IMapCharacterController& MapCharacters() const override { throw Missing(); }
    IMapCamera& Camera() const override { throw Missing(); }
    IVellmoorMapHandler& VellmoorMap() const override { throw Missing(); }
    IDecorations& Decorations() const override { throw Missing(); }
    IPushMessagingInitializer& FirebaseInitializer() const override { throw Missing(); }
    Engine::Vector2 TopBarLevelPosition() const override { throw Missing(); }
    const ISharedBoardController& BoardController() const override { throw Missing(); }
    const ISharedMenuController& MenusController() const override { return _menus; }
    const ISharedDialogueController& DialogueController() const override { return _dialogues; }
    // The interface hands out a mutable executor from a const context, and this object plays both
    // parts. The cast is defined behaviour as long as the context itself is not declared const, as
    // with the fixture's member.
    IActionsExecutor& Executor() const override { return const_cast<TestContext&>(*this); }
    const PlayerModel& Player() const override { return _player; }

    VantActionResult ExecuteAction(Shared<PlayerActionBase> action) override {
        Executed.push_back(std::move(action));
        return VantActionResult::Success;
    }
    VantActionResult ExecuteAction(MessagePtr) override { return VantActionResult::Success; }

private:
    // With no popup visible and no dialogue open, conditions that wait for a quiet screen hold,
    // which the scripted events test relies on.
    struct NoPopups final : ISharedMenuController {
        bool AnyPopupIsVisible() const override { return false; }
    };
    struct NoDialogues final : ISharedDialogueController {
        bool DialogueIsOpen() const override { return false; }
    };

    // Returns the exception instead of throwing it, so that each accessor can end in a throw and
    // needs no object to return. The type is the one that the failing check's test expects to come
    // out of Pass.
    static Vantor::InvalidOperationException Missing() { return Vantor::InvalidOperationException("no scene"); }

    PlayerModel& _player;
    NoPopups _menus;
    NoDialogues _dialogues;
};

/// Waits run only when the test says so.
class TestClock final : public IDirectorClock {
public:
    // One requested wait. The seconds are kept for the tests to compare and play no part in when
    // the call runs.
    struct Pending {
        float Seconds;
        std::function<void()> Call;
    };

    std::vector<Pending> Waiting;

    // A fixed number, so that log lines naming the frame can be compared word for word, as in
    // "Frame: 7 - Ending group".
    int64_t FrameCount() const override { return 7; }
    void CallAfter(float seconds, std::function<void()> call) override {
        Waiting.push_back({seconds, std::move(call)});
    }

    void RunWaiting() {
        // The list is emptied before the first call runs. A call that asks for another wait then
        // adds to the new list and not to the one being walked, and that wait stays pending until
        // the next RunWaiting.
        for (Pending& pending : std::exchange(Waiting, {})) pending.Call();
    }
};

// Each test fills Table, drives Runner by hand through Pass, EveryFrame or StartUp, and then reads
// the group states, the current ids, the log or Actions. Nothing moves between those calls, so a
// test decides exactly which pass sees a changed flag.
class DirectorGroupRunnerTest : public LogicTest {
protected:
    DirectorGroupRunnerTest() : Context(Player()) {}

    /// A group of one event that ends the group, started and ended by the flags.
    DirectorEventGroup& AddGroup(DCGroupId id, bool solo, bool& start, bool& end, float startDelay = 0,
                                 float eventDelay = 0) {
        // The checks capture the flags by reference: a test flips its local variable and the next
        // pass sees the new answer. The flags must therefore live for as long as the runner may
        // still ask.
        std::vector<DirectorEvent> events;
        // The leading true makes the end of this event end the group as well. The event may always
        // start, so after the group has started only its delay can hold it back.
        events.emplace_back(
            true, Always, [&end](Ctx) { return end; }, [this, id](Ctx) { Actions.push_back("start " + Name(id)); },
            [this, id](Ctx) { Actions.push_back("end " + Name(id)); }, eventDelay);
        // The group's own end check never holds, which leaves the event as the way for the runner
        // to end this group.
        auto group = std::make_unique<DirectorEventGroup>(
            solo, [&start](Ctx) { return start; }, Never, startDelay, 0.0f, std::move(events));
        // Taken before the pointer is moved into the table. Moving a unique_ptr leaves the group
        // at its address, so the reference still names the group afterwards, and a test can set
        // its state through it.
        DirectorEventGroup& added = *group;
        Table.Add(id, std::move(group));
        return added;
    }

    std::vector<DCGroupId> Current() const { return Runner.CurrentEventGroupIds().ToVector(); }

    using Ctx = const IDirectorEventContext&;
    static std::string Name(DCGroupId id) { return ToString(id); }

    Vantor::CapturedLog Log;
    DirectorEventGroups Table{false};
    TestContext Context;
    TestClock Clock;
    // Built from the three members above, so it has to stay declared after them: members are
    // constructed in the order of their declaration, whatever the constructor's list says.
    DirectorGroupRunner Runner{Table, Context, Clock};
    // What the event callbacks did, in order across all groups, so a test can compare sequences as
    // well as counts.
    std::vector<std::string> Actions;
};

// Table order is the order of the Add calls and not that of the numbers in the ids: group 03 is
// added first and so goes before 02.
TEST_F(DirectorGroupRunnerTest, OfTwoSoloGroupsTheFirstInTableOrderStartsAndTheSecondOnlyOnceItHasEnded) {
    bool yes = true, firstEnds = false, secondEnds = false, plainEnds = false;
    AddGroup(DCGroupId::TestingEventGroup03, true, yes, firstEnds);
    AddGroup(DCGroupId::TestingEventGroup01, false, yes, plainEnds);
    AddGroup(DCGroupId::TestingEventGroup02, true, yes, secondEnds);

    Runner.Pass();
    EXPECT_THAT(Current(), ElementsAre(DCGroupId::TestingEventGroup03, DCGroupId::TestingEventGroup01));
    EXPECT_THAT(Actions, ElementsAre("start TestingEventGroup03", "start TestingEventGroup01"));

    // One pass does both steps: it ends 03 and then starts 02, which is no longer held back. 02
    // comes after 01 in the current list because it joined later.
    firstEnds = true;
    Runner.Pass();
    EXPECT_THAT(Current(), ElementsAre(DCGroupId::TestingEventGroup01, DCGroupId::TestingEventGroup02));
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup03));
    EXPECT_TRUE(Log.Contains("<color=cyan>-Director-</color> Frame: 7 - Ending group: TestingEventGroup03"));
}

TEST_F(DirectorGroupRunnerTest, ASoloGroupWaitingForItsStartBlocksTheOthersAndTheirRemoveChecks) {
    bool yes = true, no = false;
    AddGroup(DCGroupId::TestingEventGroup01, true, yes, no, 2);
    // The remove check assigns instead of comparing, so merely being asked sets the flag. It
    // staying false proves that the check was not reached, and not just that it answered no.
    bool askedToRemove = false;
    Table.Add(DCGroupId::TestingEventGroup02, std::make_unique<DirectorEventGroup>(
                                                  Always, Never, [&askedToRemove](Ctx) { return askedToRemove = true; },
                                                  0.0f, 0.0f, false, true, std::vector<DirectorEvent>{}));

    Runner.Pass();
    Runner.Pass();
    EXPECT_EQ(Table.FindRow(DCGroupId::TestingEventGroup01)->state, DirectorGroupState::WaitingForStart);
    EXPECT_FALSE(askedToRemove);
    // Two passes have run but there is one wait: a group that is already waiting does not ask the
    // clock again.
    ASSERT_EQ(Clock.Waiting.size(), 1);
    EXPECT_EQ(Clock.Waiting[0].Seconds, 2);
}

TEST_F(DirectorGroupRunnerTest, ASoloGroupCompletedFromOutsideNoLongerBlocksTheOthers) {
    bool yes = true, no = false;
    AddGroup(DCGroupId::TestingEventGroup01, true, yes, no);
    AddGroup(DCGroupId::TestingEventGroup02, true, yes, no);
    Runner.Pass();

    // As the shared logic's config action does: the group stays in the current set.
    Table.FindRow(DCGroupId::TestingEventGroup01)->state = DirectorGroupState::Ended;
    // Blocking goes by the group's state and not by its place in the current list: 01 is still
    // listed, yet 02 starts.
    Runner.Pass();
    EXPECT_THAT(Current(), ElementsAre(DCGroupId::TestingEventGroup01, DCGroupId::TestingEventGroup02));
    EXPECT_EQ(Table.FindRow(DCGroupId::TestingEventGroup02)->state, DirectorGroupState::Running);
}

TEST_F(DirectorGroupRunnerTest, DelaysBelowATenthOfASecondActAtOnce) {
    // The two sides of the limit: 0.09 seconds counts as no delay, while 0.1 itself already waits.
    // The group and its event get the same delay, so both kinds of start are covered.
    for (const auto& [delay, waits] : {std::pair{0.09f, false}, std::pair{0.1f, true}}) {
        SCOPED_TRACE(delay);
        // A new table and runner for each round, since the same group id is added again and must
        // begin unstarted. The context and the clock are shared.
        DirectorEventGroups table(false);
        DirectorGroupRunner runner(table, Context, Clock);
        bool yes = true, no = false;
        std::vector<DirectorEvent> events;
        events.emplace_back(true, Always, [&no](Ctx) { return no; }, Nothing, Nothing, delay);
        table.Add(
            DCGroupId::TestingEventGroup01,
            std::make_unique<DirectorEventGroup>([&yes](Ctx) { return yes; }, Never, delay, 0.0f, std::move(events)));

        runner.Pass();
        runner.Pass();
        const DirectorEventGroup& group = *table.FindRow(DCGroupId::TestingEventGroup01);
        EXPECT_EQ(group.state, waits ? DirectorGroupState::WaitingForStart : DirectorGroupState::Running);
        // In a later pass the event starts, also while its group waits.
        EXPECT_EQ(group.directorEvents[0].state,
                  waits ? DirectorEventState::WaitingForStart : DirectorEventState::Running);
        Clock.RunWaiting();
        EXPECT_EQ(group.state, DirectorGroupState::Running);
        EXPECT_EQ(group.directorEvents[0].state, DirectorEventState::Running);
    }
}

TEST_F(DirectorGroupRunnerTest, AGroupsEndCheckIsAskedInAPassOnlyWhenOneOfItsEventsEnded) {
    // The group's check would say yes from the beginning. That the group still runs after two
    // passes and a frame shows that the check is not consulted until an event has ended.
    bool groupEnds = true, firstEnds = false;
    std::vector<DirectorEvent> events;
    events.emplace_back(false, Always, [&firstEnds](Ctx) { return firstEnds; }, Nothing, Nothing);
    events.emplace_back(false, Always, Never, Nothing, Nothing);
    Table.Add(DCGroupId::TestingEventGroup01,
              std::make_unique<DirectorEventGroup>(
                  Always, [&groupEnds](Ctx) { return groupEnds; }, 0.0f, 0.0f, std::move(events)));

    Runner.Pass();
    Runner.Pass();
    Runner.EveryFrame();
    EXPECT_EQ(Table.FindRow(DCGroupId::TestingEventGroup01)->state, DirectorGroupState::Running);

    firstEnds = true;
    Runner.Pass();
    EXPECT_EQ(Table.FindRow(DCGroupId::TestingEventGroup01)->state, DirectorGroupState::Ended);
    // The running event ends with its group, the one already ended does not end twice.
    EXPECT_THAT(Current(), IsEmpty());
}

TEST_F(DirectorGroupRunnerTest, ConstantEndChecksEndAGroupOrAnEventInTheNextFrame) {
    bool groupEnds = false, eventEnds = false;
    std::vector<DirectorEvent> groupEvents;
    // This event never ends by its own check, so its entry in Actions can come only from the group
    // ending it.
    groupEvents.emplace_back(false, Always, Never, Nothing, [this](Ctx) { Actions.push_back("group's event"); });
    Table.Add(DCGroupId::TestingEventGroup01, std::make_unique<DirectorEventGroup>(
                                                  Always, [&groupEnds](Ctx) { return groupEnds; }, nullptr, 0.0f, 0.0f,
                                                  true, false, std::move(groupEvents)));
    std::vector<DirectorEvent> events;
    events.emplace_back(
        false, Always, [&eventEnds](Ctx) { return eventEnds; }, Nothing, [this](Ctx) { Actions.push_back("event"); }, 0,
        0, true);
    Table.Add(DCGroupId::TestingEventGroup02,
              std::make_unique<DirectorEventGroup>(Always, Never, 0.0f, 0.0f, std::move(events)));
    Runner.Pass();
    Runner.EveryFrame();
    EXPECT_THAT(Actions, IsEmpty());

    groupEnds = eventEnds = true;
    // No Pass follows the change of the flags, so both endings are the work of EveryFrame alone.
    Runner.EveryFrame();
    EXPECT_THAT(Actions, ElementsAre("group's event", "event"));
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup01));
    // The event was the group's last, though the group's own end check never holds.
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup02));
    // The checks of what has ended are asserted to be gone after one further frame, not directly
    // after the frame that ended them.
    Runner.EveryFrame();
    EXPECT_FALSE(Runner.HasConstantEndChecks());
}

TEST_F(DirectorGroupRunnerTest, AnEventThatEndsItsGroupEndsItOnce) {
    bool yes = true, ends = false;
    AddGroup(DCGroupId::TestingEventGroup01, false, yes, ends);
    Runner.Pass();
    // The flag stays true for both of the following passes, so the second would end the group
    // again if ended groups were still examined.
    ends = true;
    Runner.Pass();
    Runner.Pass();

    EXPECT_THAT(Actions, ElementsAre("start TestingEventGroup01", "end TestingEventGroup01"));
    // The log is counted too, because Actions records the event's end and would not show a group
    // that was ended twice.
    const auto lines = Log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Ending group") != std::string::npos; }),
              1);
}

TEST_F(DirectorGroupRunnerTest, AnEventWaitingForItsStartWhenItsGroupEndsNeverStarts) {
    bool yes = true, ends = false;
    std::vector<DirectorEvent> events;
    events.emplace_back(true, Always, [&ends](Ctx) { return ends; }, Nothing, Nothing);
    events.emplace_back(false, Always, Never, [this](Ctx) { Actions.push_back("late"); }, Nothing, 1.0f);
    Table.Add(DCGroupId::TestingEventGroup01,
              std::make_unique<DirectorEventGroup>([&yes](Ctx) { return yes; }, Never, 0.0f, 0.0f, std::move(events)));
    Runner.Pass();
    ends = true;
    Runner.Pass();
    // The test clock cannot cancel a wait, so the call for the one-second delay still arrives
    // after the group has ended. It must then leave the event as it is.
    Clock.RunWaiting();

    EXPECT_THAT(Actions, IsEmpty());
    EXPECT_EQ(Table.FindRow(DCGroupId::TestingEventGroup01)->directorEvents[1].state,
              DirectorEventState::WaitingForStart);
}

TEST_F(DirectorGroupRunnerTest, ARecurringEventStartsAgainInTheSamePassUntilItsGroupEnds) {
    bool eventEnds = true, groupEnds = false;
    std::vector<DirectorEvent> events;
    events.emplace_back(
        false, Always, [&eventEnds](Ctx) { return eventEnds; }, [this](Ctx) { Actions.push_back("start"); },
        [this](Ctx) { Actions.push_back("end"); }, 0, 0, false, true);
    Table.Add(DCGroupId::TestingEventGroup01,
              std::make_unique<DirectorEventGroup>(
                  Always, [&groupEnds](Ctx) { return groupEnds; }, 0.0f, 0.0f, std::move(events)));

    Runner.Pass();
    Runner.Pass();
    // The first pass gives "start". The second finds the event ended and the group not, so it
    // gives "end" and at once "start" again.
    EXPECT_THAT(Actions, ElementsAre("start", "end", "start"));
    EXPECT_TRUE(Log.Contains("Recurring event end is skipped: TestingEventGroup01"));

    // Now the event's end finds the group's check holding: one more "end" follows, with no new
    // start, and the last pass adds nothing.
    groupEnds = true;
    Runner.Pass();
    Runner.Pass();
    EXPECT_THAT(Actions, ElementsAre("start", "end", "start", "end"));
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup01));
}

TEST_F(DirectorGroupRunnerTest, ARemoveCheckEndsAGroupWithoutRunningIt) {
    std::vector<DirectorEvent> events;
    events.emplace_back(true, Always, Never, [this](Ctx) { Actions.push_back("ran"); }, Nothing);
    // The start check and the remove check both hold here, and removal wins: the group counts as
    // completed although its event never ran.
    Table.Add(DCGroupId::TestingEventGroup01,
              std::make_unique<DirectorEventGroup>(Always, Never, Always, 0.0f, 0.0f, false, false, std::move(events)));
    Runner.Pass();

    EXPECT_THAT(Actions, IsEmpty());
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup01));
    EXPECT_TRUE(Log.Contains("Removing group: TestingEventGroup01"));
}

TEST_F(DirectorGroupRunnerTest, StartingUpEndsStoredGroupsAndTakesOverRunningOnes) {
    bool no = false;
    AddGroup(DCGroupId::TestingEventGroup01, false, no, no);
    // Set to running by hand, as if an earlier session had started it. StartUp must list it as
    // current without any pass.
    AddGroup(DCGroupId::TestingEventGroup02, false, no, no).state = DirectorGroupState::Running;
    const int32_t rowsBefore = static_cast<int32_t>(Table.Rows().size());

    Runner.StartUp({DCGroupId::TestingEventGroup01, DCGroupId::Halloween2021InitialDialog,
                    DCGroupId::XMas2021InitialDialog, static_cast<DCGroupId>(424242)});
    EXPECT_TRUE(Table.IsGroupCompleted(DCGroupId::TestingEventGroup01));
    EXPECT_THAT(Current(), ElementsAre(DCGroupId::TestingEventGroup02));
    EXPECT_THAT(Log.Errors(),
                ElementsAre("Trying to end group XMas2021InitialDialog but it cannot be found from groups definition!",
                            "Trying to end group 424242 but it cannot be found from groups definition!"));
    // The seasonal rows join behind, once.
    EXPECT_EQ(Table.Rows().size(), rowsBefore + 88);
    // A second runner on the same table adds no rows, so whether they have joined depends on the
    // table and not on the runner.
    DirectorGroupRunner(Table, Context, Clock).StartUp({});
    EXPECT_EQ(Table.Rows().size(), rowsBefore + 88);
}

TEST_F(DirectorGroupRunnerTest, ScriptedEventsThatCanRunGoTogetherInOneAction) {
    Player().AddScriptedEvent(MakeShared<NoPopupsOpen>(),
                              MakeShared<TriggerDialogueSerializedAction>(StoryDefinitionId::FromString("A")));
    Player().AddScriptedEvent(MakeShared<NoPopupsOpen>(),
                              MakeShared<TriggerDialogueSerializedAction>(StoryDefinitionId::FromString("B")));
    // No group is added in this test: a pass also looks after the player's scripted events.
    Runner.Pass();

    ASSERT_EQ(Context.Executed.size(), 1);
    // The cast gives null for any other kind of action, and the assertion after it stops the test
    // before the ids are read.
    const auto* invoked = dynamic_cast<const InvokeScriptedEvents*>(Context.Executed[0].Get());
    ASSERT_TRUE(invoked);
    EXPECT_THAT(*invoked->EventIds,
                ElementsAre(Player().RegisteredScriptedEvents[0]->Id, Player().RegisteredScriptedEvents[1]->Id));
}

TEST_F(DirectorGroupRunnerTest, ACheckThatFailsEndsThePassWhereItFailed) {
    bool yes = true, no = false;
    AddGroup(DCGroupId::TestingEventGroup01, false, yes, no);
    Table.Add(DCGroupId::TestingEventGroup02,
              std::make_unique<DirectorEventGroup>([](Ctx c) { return c.Boards().BoardIsVisible({}); }, Never, 0.0f,
                                                   0.0f, std::vector<DirectorEvent>{}));
    AddGroup(DCGroupId::TestingEventGroup03, false, yes, no);

    // The exception leaves Pass itself. Group 01, started before the failing check, stays current,
    // and group 03 behind it is not reached although its start check would hold.
    EXPECT_THROW(Runner.Pass(), Vantor::InvalidOperationException);
    EXPECT_THAT(Current(), ElementsAre(DCGroupId::TestingEventGroup01));
}

} // namespace
} // namespace Client
