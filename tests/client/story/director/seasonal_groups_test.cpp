// The decoration groups that the first director adds to the story's table, on a scene of the test's own: a newly
// owned seasonal decoration is put into its slot with its scene, one at a time, and a decoration that no slot takes
// only leaves a warning.
#include <gmock/gmock.h>

#include "client/board/controller/board_controller.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/story/dialogue_controller.h"
#include "client/story/director/director_event_context.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/director/director_group_runner.h"
#include "logic/actions/actions_executor.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/sdk/captured_log.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;

/// The map, its popups, its dialogues and its decoration slots, as far as the decoration groups use them. Each call
/// that changes the scene is written down.
class MapScene final : public IDirectorEventContext,
                       public IActionsExecutor,
                       public IBoardController,
                       public IDialogueController,
                       public IMenuController,
                       public IDecorations {
public:
    // The player is kept by reference, so it has to outlive the scene. Here it comes from the test
    // fixture's base class, which is built before the fixture's own members and destroyed after
    // them.
    explicit MapScene(PlayerModel& player) : _player(player) {}

    // One text per recorded call, in the order made. The tests match the whole list, so an extra,
    // missing or reordered call fails them.
    std::vector<std::string> Calls;
    // Decoration id to slot number as the map gives it, counted from 1. A decoration with no entry
    // has no slot.
    std::map<std::string, int> Slots;
    bool BoardShown = false;
    // The view holds no board, as when the fair's board has gone with its weekly restart.
    bool NoBoard = false;
    // Set by the test to say that the running scene has been read through. It starts out false, so
    // a dialogue counts as shown even before the first one is played.
    bool DialogueCompleted = false;

    // IDirectorEventContext
    IBoardController& Boards() const override { return Self(); }
    IDialogueController& Dialogues() const override { return Self(); }
    // Parts of the game that these groups have no reason to touch throw, so an unexpected use
    // stops the test instead of passing on a made-up answer.
    IHotspotController& Hotspots() const override { throw Missing(); }
    IMenuController& Menus() const override { return Self(); }
    INavigationController& Navigation() const override { throw Missing(); }
    ITutorialController& Tutorial() const override { throw Missing(); }
    IMapCharacterController& MapCharacters() const override { throw Missing(); }
    IMapCamera& Camera() const override { throw Missing(); }
    IVellmoorMapHandler& VellmoorMap() const override { throw Missing(); }
    IDecorations& Decorations() const override { return Self(); }
    IPushMessagingInitializer& FirebaseInitializer() const override { throw Missing(); }
    Engine::Vector2 TopBarLevelPosition() const override { throw Missing(); }
    const ISharedBoardController& BoardController() const override { return Self(); }
    const ISharedMenuController& MenusController() const override { return Self(); }
    // This answers from a separate object that never has a dialogue open, while Dialogues()
    // reports one as shown until DialogueCompleted is set. The two views can therefore disagree
    // during a scene.
    const ISharedDialogueController& DialogueController() const override { return _dialogues; }
    IActionsExecutor& Executor() const override { return Self(); }
    const PlayerModel& Player() const override { return _player; }

    // IActionsExecutor: the stored completions are the runner's business, not this test's.
    VantActionResult ExecuteAction(Shared<PlayerActionBase>) override { return VantActionResult::Success; }
    // Success is reported without running anything, so the player's state does not change through
    // actions in these tests.
    VantActionResult ExecuteAction(MessagePtr) override { return VantActionResult::Success; }

    // IBoardController
    Vantor::Ptr<MergeBoard> CurrentBoard() const override {
        // With NoBoard set the pointer is empty, which is the case that a condition looking for
        // items on the board has to cope with.
        return NoBoard ? Vantor::Ptr<MergeBoard>{} : _player.GarageMergeBoard.Get();
    }
    Coordinate SelectedCoordinate() const override { throw Missing(); }
    MenuStatus VisualStatus() const override { throw Missing(); }
    CellGrid<Engine::Vector2> GetUISlotPositions() const override { throw Missing(); }
    Engine::Vector2 GetUISlotPosition(Coordinate) const override { throw Missing(); }
    // The board id is ignored: one flag answers for every board.
    bool BoardIsVisible(MergeBoardId) const override { return BoardShown; }
    ItemType GetSelectedItemType() const override { throw Missing(); }
    void ReconstructBoard() override { throw Missing(); }
    void Show(std::function<void()>) override { throw Missing(); }
    void Hide(bool) override { throw Missing(); }
    void StopPlay(bool) override { throw Missing(); }
    void ToggleBackground(MergeBoardId) override { throw Missing(); }
    void SelectMergeBoard(PlayerModel&, Vantor::Ptr<MergeBoard>, bool, bool, EventEndCheck, bool, bool) override {
        throw Missing();
    }
    std::pair<bool, Coordinate> TryToMoveItemFromPocketToBoard(Engine::Vector2) override { throw Missing(); }
    void OnBoardTransition() override { throw Missing(); }

    // IDialogueController
    bool IsDialogCompleted() const override { return DialogueCompleted; }
    bool IsDialogueShown() const override { return !DialogueCompleted; }
    bool IsDialogueUpOrDue() const override { return !DialogueCompleted; }
    bool IsUpOrDue(std::string_view) const override { throw Missing(); }
    bool WasReadToItsEnd(std::string_view) const override { throw Missing(); }
    void StartPlaybackOf(const StoryElementInfo& story, float startDelay) override {
        // Each new scene clears the flag, so a completion set for one scene does not carry over to
        // the next. The test has to set it again for every scene it wants finished.
        DialogueCompleted = false;
        // std::to_string writes a float with six decimals, so a delay of 0 is recorded as
        // "0.000000".
        Calls.push_back("play " + story.StoryDefinitionId.ToString() + " after " + std::to_string(startDelay));
    }
    void StartLessonOf(const StoryElementInfo&, float) override { throw Missing(); }
    void HideDialog() override { throw Missing(); }
    void NextStep() override { throw Missing(); }
    void EndIfPlaying(std::string_view) override { throw Missing(); }

    // IMenuController
    bool AnyPopupIsVisible() const override { return false; }
    bool HasMenuOpen() const override { return false; }
    std::optional<std::string> OpenMenuTag() const override { return std::nullopt; }
    HotspotId GetCurrentlyShownHotspotId() const override { throw Missing(); }
    void ShowTOSv2PopupMenu() override { throw Missing(); }
    void HoldTapsForAPopup() override { throw Missing(); }
    void ShowRatingPopupMenu() override { throw Missing(); }
    void ForceCloseAllPopups() override { Calls.push_back("close popups"); }

    // IDecorations
    bool TryGetDecorationSlot(DecorationId decoration, int& slot) const override {
        // When nothing is found, the slot argument is left unwritten and the result alone tells
        // the caller so.
        const auto found = Slots.find(decoration.ToString());
        if (found == Slots.end()) return false;
        slot = found->second;
        return true;
    }
    DecorationVisual ChangeDecorationForSlot(int zeroBasedSlotNumber, DecorationId decoration) override {
        // The number is recorded as received. A decoration in map slot 3 must arrive here as 2, so
        // the conversion is left to the code under test.
        Calls.push_back("show " + decoration.ToString() + " in " + std::to_string(zeroBasedSlotNumber));
        return {};
    }
    void SetDecorationInSlot(int slotIndex, DecorationId decoration) override {
        Calls.push_back("store " + decoration.ToString() + " in " + std::to_string(slotIndex));
    }
    void DisableAllDecorationDroplets() override { throw Missing(); }
    void EnableAllWantedDecorationDroplets() override { throw Missing(); }
    Vantor::Subscription SubscribeToDecorationSpotClicked(std::function<void(int)>) override { throw Missing(); }

private:
    struct NoDialogues final : ISharedDialogueController {
        bool DialogueIsOpen() const override { return false; }
    };

    // The context's accessors are const but hand out references that can be changed, and one
    // object plays nearly all the roles. The cast relies on the scene itself not being declared
    // const, as is the case in the fixture.
    MapScene& Self() const { return const_cast<MapScene&>(*this); }
    // The exception is returned, not thrown, so that each caller writes the throw itself and needs
    // no return value after it.
    static Vantor::InvalidOperationException Missing() {
        return Vantor::InvalidOperationException("not in this scene");
    }

    PlayerModel& _player;
    NoDialogues _dialogues;
};

// A clock on which time passes only when the test says so: delayed calls are kept with their delay
// until RunAll.
class Waits final : public IDirectorClock {
public:
    std::vector<std::pair<float, std::function<void()>>> Pending;

    // Every pass appears to happen in the same frame.
    int64_t FrameCount() const override { return 1; }
    void CallAfter(float seconds, std::function<void()> call) override {
        Pending.emplace_back(seconds, std::move(call));
    }
    void RunAll() {
        // The list is emptied before the first call runs. A call that asks for another wait adds
        // it to the fresh list, where it stays until the next RunAll, and the loop's own list is
        // not disturbed. Calls run in the order they were added, whatever their delays.
        for (auto& [seconds, call] : std::exchange(Pending, {})) call();
    }
};

class SeasonalGroupsTest : public LogicTest {
protected:
    // Scenes are configured for two decorations only, although the table gets more groups than
    // that, such as the one for XMas2021Decoration01.
    SeasonalGroupsTest() {
        for (const char* story : {"XMas2021Decoration02", "XMas2021Decoration05"}) {
            StoryElementInfo element;
            element.StoryDefinitionId = StoryDefinitionId::FromString(story);
            Config().StoryElements.Add(std::move(element));
        }
        Table.InitializeXMasDecorationGroups();
    }

    static DecorationId Decoration(const char* id) { return DecorationId::FromString(id); }
    // The row is read straight away, so ask only for groups that have already been added to the
    // table.
    DirectorGroupState StateOf(DCGroupId id) const { return Table.FindRow(id)->state; }

    Vantor::CapturedLog Log;
    DirectorEventGroups Table{false};
    MapScene Scene{Player()};
    Waits Clock;
    // Declared last because it is built from the table, the scene and the clock, and members are
    // constructed in the order of their declaration.
    DirectorGroupRunner Runner{Table, Scene, Clock};
};

// The decorations are added with 05 before 02, so that 02 going first shows the table's order to
// decide and not the order in which they were gained.
TEST_F(SeasonalGroupsTest, ANewDecorationIsShownInItsSlotWithItsSceneAndTheNextWaitsForItsEnd) {
    Player().ProgressState->AddNewDecoration(Decoration("Christmas2021_Decoration_05"));
    Player().ProgressState->AddNewDecoration(Decoration("Christmas2021_Decoration_02"));
    Scene.Slots = {{"Christmas2021_Decoration_02", 3}, {"Christmas2021_Decoration_05", 7}};
    Runner.StartUp({});

    // On the board the groups begin, one at a time in the table's order, and the scene waits for the map.
    Scene.BoardShown = true;
    // The group is taken up while the board is shown, but its event is held back: the state is
    // Running and no call has been recorded.
    Runner.Pass();
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration02), DirectorGroupState::Running);
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration05), DirectorGroupState::NotStarted);
    EXPECT_THAT(Scene.Calls, IsEmpty());

    Scene.BoardShown = false;
    // With the board gone, a single pass does all four steps. Slot 3 on the map becomes index 2
    // for both showing and storing.
    Runner.Pass();
    // Slots count from 1 on the map, and from 0 where they are shown and stored.
    EXPECT_THAT(Scene.Calls,
                ElementsAre("close popups", "play XMas2021Decoration02 after 0.000000",
                            "show Christmas2021_Decoration_02 in 2", "store Christmas2021_Decoration_02 in 2"));

    // The group ends half a second after its scene, and only then may the next begin.
    Scene.DialogueCompleted = true;
    Runner.Pass();
    EXPECT_EQ(Table.FindRow(DCGroupId::XMas2021Decoration02)->directorEvents[0].state,
              DirectorEventState::WaitingForEnd);
    // A further pass during the wait must neither begin the next group nor queue a second wait,
    // hence exactly one pending call below.
    Runner.Pass();
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration05), DirectorGroupState::NotStarted);
    // An assertion that stops the test, because the next line reads the first element. 0.5 is
    // exact in a float, so plain equality works there.
    ASSERT_EQ(Clock.Pending.size(), 1u);
    EXPECT_EQ(Clock.Pending[0].first, 0.5f);
    // The delayed call alone ends the group; no pass is needed in between.
    Clock.RunAll();
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration02), DirectorGroupState::Ended);

    // Cleared so that the list below holds the second group's calls alone.
    Scene.Calls.clear();
    // The board is still hidden, so this time one pass both begins the group and plays its scene.
    // Slot 7 becomes index 6.
    Runner.Pass();
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration05), DirectorGroupState::Running);
    EXPECT_THAT(Scene.Calls,
                ElementsAre("close popups", "play XMas2021Decoration05 after 0.000000",
                            "show Christmas2021_Decoration_05 in 6", "store Christmas2021_Decoration_05 in 6"));
    // The player was never given this decoration, so its group has no cause to begin.
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration01), DirectorGroupState::NotStarted);
    EXPECT_THAT(Log.Warnings(), IsEmpty());
}

// Slots stays empty here, so the lookup fails for the one decoration owned. The board is hidden
// from the start, so the first pass already reaches the scene.
TEST_F(SeasonalGroupsTest, ADecorationThatNoSlotTakesOnlyLeavesAWarningAndItsGroupStillEnds) {
    Player().ProgressState->AddNewDecoration(Decoration("Christmas2021_Decoration_05"));
    Runner.StartUp({});
    Runner.Pass();

    // The list is empty altogether: no popup is closed, no scene is played and nothing is stored
    // for a decoration without a slot.
    EXPECT_THAT(Scene.Calls, IsEmpty());
    EXPECT_THAT(Log.Warnings(),
                ElementsAre(testing::HasSubstr("Failed to find slot for [decoration=Christmas2021_Decoration_05]")));
    // The scene's end is asked as for any other: here the last dialogue has long been completed.
    Scene.DialogueCompleted = true;
    Runner.Pass();
    Clock.RunAll();
    // Reaching Ended matters because groups run one at a time: one left Running would hold up
    // those after it.
    EXPECT_EQ(StateOf(DCGroupId::XMas2021Decoration05), DirectorGroupState::Ended);
}

TEST_F(SeasonalGroupsTest, WithNoBoardTheBonusItemsAreNotOnItAndTheGroupsAfterThemAreStillTried) {
    // The fixture configures Christmas scenes only, so this test adds the one it needs.
    StoryElementInfo element;
    element.StoryDefinitionId = StoryDefinitionId::FromString("Sunquill2022Decoration01");
    Config().StoryElements.Add(std::move(element));
    // The bonus groups are added before the decoration groups, so a pass comes to them first and
    // has to get past them.
    Table.InitializeBonusItemGroups();
    Table.InitializeSunquillDecorationGroups();
    Player().ProgressState->AddNewDecoration(Decoration("SunquillFestival2022_Decoration_14"));
    // The lowest slot on the map, 1, which must come out as index 0.
    Scene.Slots = {{"SunquillFestival2022_Decoration_14", 1}};
    Scene.NoBoard = true;
    Runner.StartUp({});

    // An exception from a condition that meets the empty board, or from a scene part that throws,
    // stops the test here, since the states below would then say nothing.
    ASSERT_NO_THROW(Runner.Pass());
    // The number of the group is added to the message, as the loop would otherwise not tell which
    // one failed.
    for (const DCGroupId bonus :
         {DCGroupId::BlackCard, DCGroupId::BlueCard, DCGroupId::Scissors, DCGroupId::UnlimitedEnergy})
        EXPECT_EQ(StateOf(bonus), DirectorGroupState::NotStarted) << static_cast<int>(bonus);
    // Running shows that the pass went on beyond the bonus groups instead of stopping at the first
    // one that could not begin.
    EXPECT_EQ(StateOf(DCGroupId::Sunquill2022Decoration01), DirectorGroupState::Running);
    EXPECT_THAT(Scene.Calls, ElementsAre("close popups", "play Sunquill2022Decoration01 after 0.000000",
                                         "show SunquillFestival2022_Decoration_14 in 0",
                                         "store SunquillFestival2022_Decoration_14 in 0"));
}

} // namespace
} // namespace Client
