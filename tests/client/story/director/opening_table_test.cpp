// The opening of the real table, from the first scene to the first goal's popup, on a scene of the test's own: each
// step that the player takes shows on the scene as the story's calls, written down in the order in which they come.
// The long plays walk the same road in the real game; this one sees a changed dialogue, item, delay or stop at once.
#include <gmock/gmock.h>

#include "client/board/controller/board_controller.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/dialogue_controller.h"
#include "client/story/director/director_event_context.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/director/director_group_runner.h"
#include "client/story/director/story_table.h"
#include "client/story/story_links.h"
#include "client/story/tutorial/tutorial_controller.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/navigation/hud.h"
#include "logic/actions/actions_executor.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Seconds(float seconds) {
    return Vantor::Format("{0}", seconds);
}

std::string Point(Engine::Vector2 point) {
    return Vantor::Format("({0}, {1})", point.x(), point.y());
}

std::string Item(ItemType type, ItemVisibility visibility) {
    return ToString(type) + (visibility == ItemVisibility::Visible ? "" : " " + ToString(visibility));
}

/// The house map, the garage board, the HUD, the hand, the dialogues and the popups, as far as the opening uses them.
/// Every call that changes the scene is written down.
class OpeningScene final : public IDirectorEventContext,
                           public IActionsExecutor,
                           public IBoardController,
                           public IDialogueController,
                           public IMenuController,
                           public ITutorialController,
                           public INavigationController,
                           public IHotspotController,
                           public IMapCharacterController,
                           public IMapCamera {
public:
    explicit OpeningScene(PlayerModel& player) : _player(player) {}

    std::vector<std::string> Calls;
    bool BoardShown = false;
    bool DialogueDone = false;
    /// Whether the player left the last dialogue's last line, once it is done; else another replaced it or it was cut.
    bool Read = false;
    std::string LastDialogue;
    std::optional<std::string> OpenPopup;
    std::set<HotspotId> Done;
    std::set<HotspotId> Open;
    /// The camera's scrolls wait for the test.
    std::vector<std::function<void()>> Scrolls;

    std::vector<std::string> TakeCalls() { return std::exchange(Calls, {}); }

    // IDirectorEventContext
    IBoardController& Boards() const override { return Self(); }
    IDialogueController& Dialogues() const override { return Self(); }
    IHotspotController& Hotspots() const override { return Self(); }
    IMenuController& Menus() const override { return Self(); }
    INavigationController& Navigation() const override { return Self(); }
    ITutorialController& Tutorial() const override { return Self(); }
    IMapCharacterController& MapCharacters() const override { return Self(); }
    IMapCamera& Camera() const override { return Self(); }
    IVellmoorMapHandler& VellmoorMap() const override { throw Missing(); }
    IDecorations& Decorations() const override { throw Missing(); }
    IPushMessagingInitializer& FirebaseInitializer() const override { throw Missing(); }
    Engine::Vector2 TopBarLevelPosition() const override { return {9, 9}; }
    const ISharedBoardController& BoardController() const override { return _board; }
    const ISharedMenuController& MenusController() const override { return Self(); }
    const ISharedDialogueController& DialogueController() const override { return _dialogues; }
    IActionsExecutor& Executor() const override { return Self(); }
    const PlayerModel& Player() const override { return _player; }

    // IActionsExecutor: the completions that the runner stores are its own business.
    VantActionResult ExecuteAction(Shared<PlayerActionBase> action) override {
        const PlayerActionBase& executed = *action;
        const std::string name = Vantor::CppTypeName(typeid(executed));
        if (name.find("ProgressStateSetDirectorEventGroupCompleted") == std::string::npos)
            Calls.push_back("execute " + name.substr(name.rfind(':') + 1));
        return VantActionResult::Success;
    }
    VantActionResult ExecuteAction(MessagePtr) override { return VantActionResult::Success; }

    // IBoardController
    Vantor::Ptr<MergeBoard> CurrentBoard() const override { return _player.GarageMergeBoard.Get(); }
    Coordinate SelectedCoordinate() const override { throw Missing(); }
    MenuStatus VisualStatus() const override { throw Missing(); }
    CellGrid<Engine::Vector2> GetUISlotPositions() const override { throw Missing(); }
    Engine::Vector2 GetUISlotPosition(Coordinate) const override { throw Missing(); }
    bool BoardIsVisible(MergeBoardId) const override { return BoardShown; }
    ItemType GetSelectedItemType() const override { return ItemType::None; }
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
    bool IsDialogCompleted() const override { return DialogueDone; }
    bool IsDialogueShown() const override { return !DialogueDone; }
    bool IsDialogueUpOrDue() const override { return !DialogueDone; }
    bool IsUpOrDue(std::string_view story) const override { return !DialogueDone && story == LastDialogue; }
    bool WasReadToItsEnd(std::string_view story) const override {
        return DialogueDone && Read && story == LastDialogue;
    }
    void StartPlaybackOf(const StoryElementInfo& story, float startDelay) override {
        DialogueDone = false;
        Read = false;
        LastDialogue = story.StoryDefinitionId.ToString();
        Calls.push_back("dialogue " + story.StoryDefinitionId.ToString() + " after " + Seconds(startDelay));
    }
    void StartLessonOf(const StoryElementInfo& story, float startDelay) override {
        DialogueDone = false;
        Read = false;
        LastDialogue = story.StoryDefinitionId.ToString();
        Calls.push_back("lesson " + story.StoryDefinitionId.ToString() + " after " + Seconds(startDelay));
    }
    void HideDialog() override { Calls.push_back("hide dialogue"); }
    void NextStep() override { Calls.push_back("next line"); }
    void EndIfPlaying(std::string_view story) override { Calls.push_back("end " + std::string(story)); }

    // IMenuController
    bool AnyPopupIsVisible() const override { return OpenPopup.has_value(); }
    bool HasMenuOpen() const override { return OpenPopup.has_value(); }
    std::optional<std::string> OpenMenuTag() const override { return OpenPopup; }
    HotspotId GetCurrentlyShownHotspotId() const override { return HotspotId::None; }
    void ShowTOSv2PopupMenu() override { Calls.push_back("terms"); }
    void HoldTapsForAPopup() override { Calls.push_back("hold taps"); }
    void ShowRatingPopupMenu() override { Calls.push_back("rating"); }
    void ForceCloseAllPopups() override { Calls.push_back("close popups"); }

    // ITutorialController
    void StartTapAtWorldPosition(Engine::Vector2 pos, float startDelay, Caller) override {
        Calls.push_back("hand taps at " + Point(pos) + " after " + Seconds(startDelay));
    }
    void StartTapFollowing(MovingPoint point, float startDelay, Caller caller) override {
        StartTapAtWorldPosition(point().value_or(Engine::Vector2(-1, -1)), startDelay, caller);
    }
    void StopUITap(bool continueLater, Caller) override { Stop("tap", continueLater); }
    void StartDragging(ItemType type1, ItemVisibility visibility1, ItemType type2, ItemVisibility visibility2,
                       float startDelay, Caller) override {
        Calls.push_back("hand drags " + Item(type1, visibility1) + " onto " + Item(type2, visibility2) + " after " +
                        Seconds(startDelay));
    }
    void StopDrag(bool continueLater, Caller) override { Stop("drag", continueLater); }
    void StartTapAtItem(ItemType type, ItemVisibility visibility, float startDelay, Caller) override {
        Calls.push_back("hand taps " + Item(type, visibility) + " after " + Seconds(startDelay));
    }
    void StopTapAtItem(bool continueLater, Caller) override { Stop("item tap", continueLater); }
    void StartTapAtUIPosition(float x, float y, float startDelay, Caller) override {
        Calls.push_back("hand taps at " + Point({x, y}) + " after " + Seconds(startDelay));
    }
    void StartTapAtUIElement(TutorialUIElement element, float x, float y, float startDelay, Caller) override {
        Calls.push_back("hand taps element " + std::to_string(static_cast<int>(element)) + " at " + Point({x, y}) +
                        " after " + Seconds(startDelay));
    }
    void ResetTutorialHand() override { Calls.push_back("hand reset"); }

    // INavigationController
    void SetToDoButtonVisible(bool visible) override { Button("to-do", visible); }
    void SetMergeGridShopButtonVisible(bool visible) override { Button("shop", visible); }
    void SetGarageMergeGridButtonVisible(bool visible) override { Button("garage", visible); }
    void SetMergeGridInventoryButtonVisible(bool visible) override { Button("inventory", visible); }
    void SetCodexButtonVisible(bool visible) override { Button("codex", visible); }
    Engine::Vector2 GetGarageMergeGridButtonPosition(bool applyOffset) const override {
        return applyOffset ? Engine::Vector2(1, 2) : Engine::Vector2(1, 1);
    }
    Engine::Vector2 GetToDoButtonPosition() const override { return {3, 3}; }
    Engine::Vector2 GetPocketButtonPosition() const override { return {4, 4}; }
    Engine::Vector2 GetMergeGridBackButtonPosition() const override { return {5, 5}; }
    Engine::Vector2 GetCodexButtonPosition() const override { return {6, 6}; }
    void TransitionToMergeBoard(PlayerModel&, MergeBoardId, bool) override { throw Missing(); }
    void RecheckPocketItemIcon() override {}
    void RecheckShopRedDotIndicator() override {}
    void HideUi() override { Calls.push_back("HUD hidden"); }
    void RestoreUi() override { Calls.push_back("HUD back"); }
    void ShowDecorationSelectionButtonIfNeeded() override {}
    void ShowFocusShade(Engine::Vector2 position) override { Calls.push_back("shade at " + Point(position)); }
    void HideFocusShade() override { Calls.push_back("shade gone"); }

    // IHotspotController
    bool CheckIfHotspotHasBeenCompleted(HotspotId hotspot) const override { return Done.contains(hotspot); }
    bool IsHotspotVisible(HotspotId hotspot) const override { return Open.contains(hotspot); }
    bool TryToActivateHotspot(HotspotId hotspot, bool visible) override {
        Calls.push_back("activate " + ToString(hotspot) + (visible ? "" : " hidden"));
        return Open.insert(hotspot).second;
    }
    bool HotspotCanBeCompleted(HotspotId) const override { return false; }

    // IMapCharacterController
    void ForceSpeechBubbleText(MapCharacterType character, std::string textId, int64_t delay) override {
        Calls.push_back(ToString(character) + " says " + textId + " after " + std::to_string(delay) + " ms");
    }
    void ResetSpeechBubbleText() override { Calls.push_back("bubble gone"); }

    // IMapCamera
    void ScrollToHotspot(HotspotId hotspot, std::function<void()> callback) override {
        Calls.push_back("camera to " + ToString(hotspot));
        Scrolls.push_back(std::move(callback));
    }
    std::optional<QVector3D> GetHotspotScreenPosition(HotspotId) override { return QVector3D(7, 7, 0); }
    void SetInputCheckDisabled(bool disabled) override {
        Calls.push_back(disabled ? "camera takes input" : "camera input as usual");
    }

private:
    struct NoBoard final : ISharedBoardController {
        bool BoardActive(MergeBoardId) const override { return false; }
    };
    struct NoDialogues final : ISharedDialogueController {
        bool DialogueIsOpen() const override { return false; }
    };

    void Stop(const char* gesture, bool continueLater) {
        Calls.push_back(std::string("hand stops its ") + gesture + (continueLater ? " for later" : ""));
    }
    void Button(const char* name, bool visible) {
        Calls.push_back(std::string(name) + " button " + (visible ? "shown" : "hidden"));
    }
    OpeningScene& Self() const { return const_cast<OpeningScene&>(*this); }
    static Vantor::InvalidOperationException Missing() {
        return Vantor::InvalidOperationException("not in this scene");
    }

    PlayerModel& _player;
    NoBoard _board;
    NoDialogues _dialogues;
};

class Waits final : public IDirectorClock {
public:
    int64_t FrameCount() const override { return 1; }
    void CallAfter(float seconds, std::function<void()> call) override {
        Pending.emplace_back(seconds, std::move(call));
    }
    std::vector<std::pair<float, std::function<void()>>> Pending;
};

/// The opening's rows from the first scene to the first goal's popup.
const std::set<DCGroupId>& TheTutorial() {
    static const std::set<DCGroupId> rows{
        DCGroupId::GrannysHouse,
        DCGroupId::GateOpen,
        DCGroupId::VellmoorShowAndMoveToGarage,
        DCGroupId::StartGame,
        DCGroupId::GarageTutorialStep01,
        DCGroupId::GarageTutorialStep02,
        DCGroupId::GarageTutorialStep03,
        DCGroupId::WatchForTwoSpawnFactoryClicks,
        DCGroupId::GarageTutorialStep04,
        DCGroupId::GarageTutorialStep05,
        DCGroupId::GarageTutorialStep06,
        DCGroupId::GarageTutorialStep07,
        DCGroupId::GarageTutorialStep08,
        DCGroupId::FirstMergeGoalVisibleInMap,
        DCGroupId::FirstMergeGoalMenuOpen,
    };
    return rows;
}

class OpeningTableTest : public testing::Test, public SampleGame {
protected:
    ~OpeningTableTest() override { Table().ResetAll(); }

    /// Starts the director with the rows to be played; every other row of the table counts as stored.
    void Play(const std::set<DCGroupId>& played) {
        Table().ResetAll();
        // The seasonal rows join the table at the first start; they count as stored too.
        Runner.StartUp({});
        std::vector<DCGroupId> stored;
        for (const auto& [id, group] : Table().Rows())
            if (!played.contains(id)) stored.push_back(id);
        Table().ResetAll();
        Runner.StartUp(stored);
        Player().GarageMergeBoard->ClearBoard(Player().CurrentTime());
    }

    static DirectorEventGroups& Table() { return DirectorEventGroups::Instance(); }
    static constexpr const char* TutorialSpawnSequence = "TutorialGardenToolBarrelSpawn";
    int32_t TutorialSpawnIndex() { return Player().SpawnFactoryState->GetIndexOf(TutorialSpawnSequence); }
    static DirectorGroupState StateOf(DCGroupId id) { return Table().FindRow(id)->state; }

    /// Puts the items on the board, row by row from the top left, in place of what was there.
    void Lay(const std::vector<std::pair<ItemType, ItemVisibility>>& items) {
        MergeBoard& board = *Player().GarageMergeBoard;
        board.ClearBoard(Player().CurrentTime());
        GenerationContext context(Player());
        const int32_t width = board.BoardDimensions().Width;
        for (size_t index = 0; index < items.size(); ++index) {
            const auto& [type, visibility] = items[index];
            const Coordinate cell{static_cast<int32_t>(index) % width, static_cast<int32_t>(index) / width};
            ASSERT_TRUE(board.TryToPlaceRewardOrBoughtItemToBoard(cell, Player().Config().Items[type], context,
                                                                  Player().CurrentTime(), visibility, false));
        }
    }
    /// Two passes, as a change and the end of what it ended bring; the calls that they made.
    std::vector<std::string> Passes() {
        Runner.Pass();
        Runner.Pass();
        return Scene.TakeCalls();
    }

    Waits Clock;
    OpeningScene Scene{Player()};
    DirectorGroupRunner Runner{Table(), Scene, Clock};
};

constexpr auto Visible = ItemVisibility::Visible;
constexpr auto Partly = ItemVisibility::PartiallyVisible;

TEST_F(OpeningTableTest, TheThreeScenesLeadToTheGarageButtonAndItsHand) {
    Play(TheTutorial());
    EXPECT_THAT(Passes(), ElementsAre("dialogue MapFirstView after 0", "to-do button hidden", "garage button hidden",
                                      "HUD hidden"));
    Scene.DialogueDone = true;
    EXPECT_THAT(Passes(), ElementsAre("HUD back", "dialogue MapGateOpen after 0.2"));
    Scene.DialogueDone = true;
    EXPECT_THAT(Passes(), ElementsAre("dialogue MapFromVellmoorToGarage after 0.2"));
    // The garage's first step waits for the board.
    Scene.DialogueDone = true;
    EXPECT_THAT(Passes(), ElementsAre("garage button shown", "Olvyn says Dialog_MapFromVellmoorToGarage_1 after 400 ms",
                                      "hand taps at (1, 2) after 1.5"));
    EXPECT_EQ(StateOf(DCGroupId::StartGame), DirectorGroupState::Ended);
    EXPECT_EQ(StateOf(DCGroupId::GarageTutorialStep01), DirectorGroupState::Running);
    EXPECT_THAT(Passes(), IsEmpty());
}

TEST_F(OpeningTableTest, TheGaragesStepsShowEachMergeAndTapAndThenTheWayBackToTheFirstGoal) {
    Play(TheTutorial());
    for (int scene = 0; scene < 3; ++scene) {
        Passes();
        Scene.DialogueDone = true;
    }
    Passes();

    struct Step {
        const char* Name;
        std::vector<std::pair<ItemType, ItemVisibility>> Board;
        std::vector<std::string> Calls;
        /// How often the barrel has spawned by then.
        int Spawned = 0;
    };
    const Step steps[] = {
        {"the board opens on two barrels",
         {{ItemType::GardenToolBarrel_01, Visible}, {ItemType::GardenToolBarrel_01, Visible}},
         {"hand stops its tap", "bubble gone", "lesson MergeIntroFirstMerge after 0.5",
          "hand drags GardenToolBarrel_01 onto GardenToolBarrel_01 after 1"}},
        {"the first merge",
         {{ItemType::GardenToolBarrel_02, Visible}, {ItemType::GardenToolBarrel_02, Visible}},
         {"hand stops its drag", "end MergeIntroFirstMerge", "lesson MergeIntroSecondMerge after 0.5",
          "hand drags GardenToolBarrel_02 onto GardenToolBarrel_02 after 1"}},
        {"the second merge",
         {{ItemType::GardenToolBarrel_03, Visible}, {ItemType::GardenToolBarrel_03, Partly}},
         {"hand stops its drag", "end MergeIntroSecondMerge", "lesson MergeIntroThirdMerge after 0.5",
          "hand drags GardenToolBarrel_03 onto GardenToolBarrel_03 PartiallyVisible after 1"}},
        {"the third merge makes the barrel that spawns",
         {{ItemType::GardenToolBarrel_04, Visible}},
         {"hand stops its drag", "end MergeIntroThirdMerge", "lesson MergeIntroFirstTap after 0.5",
          "hand taps GardenToolBarrel_04 after 0.5"}},
        {"its first tap brings a trowel",
         {{ItemType::GardenToolBarrel_04, Visible}, {ItemType::GardenTools_01, Visible}},
         {"hand stops its item tap", "end MergeIntroFirstTap", "lesson MergeIntroTapSpawnMore after 0.5",
          "hand taps GardenToolBarrel_04 after 1"}},
        {"the next brings gloves",
         {{ItemType::GardenToolBarrel_04, Visible},
          {ItemType::GardenTools_01, Visible},
          {ItemType::GardenGloves_01, Visible},
          {ItemType::GardenGloves_01, Partly}},
         {"execute DirectorTryToPauseMergeBoard", "hand stops its item tap", "end MergeIntroTapSpawnMore",
          "lesson MergeIntroGlovesLevel1Merge after 0.5",
          "hand drags GardenGloves_01 onto GardenGloves_01 PartiallyVisible after 1"},
         2},
        {"the gloves' first merge opens the first goal",
         {{ItemType::GardenToolBarrel_04, Visible},
          {ItemType::GardenTools_01, Visible},
          {ItemType::GardenGloves_02, Visible},
          {ItemType::GardenGloves_02, Partly}},
         {"hand stops its drag", "end MergeIntroGlovesLevel1Merge", "activate DrivewayRemoveTrash1",
          "lesson MergeIntroGlovesLevel2Merge after 0.5",
          "hand drags GardenGloves_02 onto GardenGloves_02 PartiallyVisible after 1"}},
        {"the finished gloves send the player back",
         {{ItemType::GardenToolBarrel_04, Visible},
          {ItemType::GardenTools_01, Visible},
          {ItemType::GardenGloves_03, Visible}},
         {"hand stops its drag", "end MergeIntroGlovesLevel2Merge", "lesson MergeIntroGlovesMaxLevel after 0.5",
          "hand taps at (5, 5) after 0.5"}},
    };
    Scene.BoardShown = true;
    for (const Step& step : steps) {
        Lay(step.Board);
        while (TutorialSpawnIndex() < step.Spawned) Player().SpawnFactoryState->IncreaseIndexOf(TutorialSpawnSequence);
        EXPECT_EQ(Passes(), step.Calls) << step.Name;
    }
    // The barrel pauses once, at its second spawn.
    EXPECT_EQ(StateOf(DCGroupId::WatchForTwoSpawnFactoryClicks), DirectorGroupState::Ended);

    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "end MergeIntroGlovesMaxLevel",
                                      "Olvyn says DialogText_Olvyn5_0 after 400 ms", "camera to DrivewayRemoveTrash1"));
    ASSERT_EQ(Scene.Scrolls.size(), 1u);
    Scene.Scrolls[0]();
    EXPECT_THAT(Scene.TakeCalls(), ElementsAre("hand taps at (7, -43) after 1", "camera takes input"));

    Scene.OpenPopup = std::string(MenuTags::mergeGoalsPopupMenuTag);
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "bubble gone", "camera input as usual"));
    EXPECT_EQ(StateOf(DCGroupId::FirstMergeGoalVisibleInMap), DirectorGroupState::Ended);
    EXPECT_EQ(StateOf(DCGroupId::FirstMergeGoalMenuOpen), DirectorGroupState::Running);

    // Once the gloves have gone to the goal, the first barrel may be activated.
    Lay({{ItemType::GardenToolBarrel_04, Visible}, {ItemType::GardenTools_01, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("execute DirectorTryMakeReadyForActivation"));
    EXPECT_EQ(StateOf(DCGroupId::FirstMergeGoalMenuOpen), DirectorGroupState::Ended);
}

// The story waits for a tap on the to-do button; the hand that asks for it comes back whenever the house is shown
// without a popup, after a popup and after a visit to the garage alike, and brings Olvyn's line on the list with it.
// (The story's own bubble leaves a line that it shows already alone; this scene writes down every call.)
TEST_F(OpeningTableTest, TheToDoButtonsHandComesBackWithItsLineAfterEveryPopupAndEveryVisitToTheBoard) {
    constexpr const char* Line = "Olvyn says DialogText_Olvyn_UnfoldToDoButton after 400 ms";
    Play({DCGroupId::UnfoldToDoButton});
    EXPECT_THAT(Passes(), ElementsAre(Line, "to-do button shown", "hand taps at (3, 3) after 1", Line));

    Scene.OpenPopup = "settingsPopupMenu";
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "bubble gone"));
    Scene.OpenPopup.reset();
    EXPECT_THAT(Passes(), ElementsAre("hand taps at (3, 3) after 1", Line));

    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "bubble gone"));
    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), ElementsAre("hand taps at (3, 3) after 1", Line));

    Scene.OpenPopup = std::string(MenuTags::dailyTodoPopupMenuTag);
    EXPECT_THAT(Passes(), ElementsAre("bubble gone", "hand stops its tap", "hand stops its tap", "bubble gone"));
    EXPECT_EQ(StateOf(DCGroupId::UnfoldToDoButton), DirectorGroupState::Ended);
}

// The hand at the level in the top bar comes with its line wherever it is shown: Olvyn's bubble on the house view, and
// the banner on a board, where she is not in sight. Going to a board or back shows the hand again with the line of
// where it is, and a popup takes both away.
TEST_F(OpeningTableTest, TheLevelsHandComesWithItsLineOnTheHouseViewAndOnABoard) {
    constexpr const char* Bubble = "Olvyn says DialogText_Olvyn_HighlightCanLevelUp after 400 ms";
    constexpr const char* Tap = "hand taps at (9, 9) after 0.5";
    const std::string lesson = "lesson HighlightCanLevelUp after " + Seconds(DirectorEventGroups::DialogStartDelay);
    Player().ProgressState->SetCurrentPlayerLevel(1);
    Player().Wallet->SetAmountOfExperience(100);
    Play({DCGroupId::HighlightCanLevelUp});
    EXPECT_THAT(Passes(), ElementsAre(Tap, Bubble));

    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "bubble gone", Tap, lesson));
    EXPECT_THAT(Passes(), IsEmpty()) << "the line stays up beside the hand";
    Scene.OpenPopup = "settingsPopupMenu";
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "end HighlightCanLevelUp"));
    Scene.OpenPopup.reset();
    EXPECT_THAT(Passes(), ElementsAre(Tap, lesson));

    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "end HighlightCanLevelUp", Tap, Bubble));
    Scene.OpenPopup = std::string(HudFromStory::PlayerLevelPopupTag());
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "bubble gone", "hand taps at (0, -230) after 0.5"));
    Player().ProgressState->SetCurrentPlayerLevel(2);
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap"));
    EXPECT_EQ(StateOf(DCGroupId::HighlightCanLevelUp), DirectorGroupState::Ended);
}

// A lesson's line speaks of the item that it teaches; once that item has been used, the line goes with the hand.
TEST_F(OpeningTableTest, ALessonsLineEndsWithItsStepOnceItsItemIsUsed) {
    struct Lesson {
        DCGroupId Row;
        std::vector<std::pair<ItemType, ItemVisibility>> Board;
        std::vector<std::string> Starts;
        std::string Ends;
    };
    const Lesson lessons[] = {
        {DCGroupId::QuessaAndVinthaDustRemoverTutorial,
         {{ItemType::DustRemover_01, Visible}, {ItemType::TropicalFish_01, Partly}},
         {"lesson QuessaAndVinthaDustRemoverTutorial after 0.5",
          "hand drags DustRemover_01 onto TropicalFish_01 PartiallyVisible after 1"},
         "end QuessaAndVinthaDustRemoverTutorial"},
        // Found on another board, the duster is shown onto the first dusty item there.
        {DCGroupId::QuessaAndVinthaDustRemoverTutorial,
         {{ItemType::DustRemover_01, Visible}, {ItemType::Wood_02, Visible}, {ItemType::Wood_01, Partly}},
         {"lesson QuessaAndVinthaDustRemoverTutorial after 0.5",
          "hand drags DustRemover_01 onto Wood_01 PartiallyVisible after 1"},
         "end QuessaAndVinthaDustRemoverTutorial"},
        {DCGroupId::QuessaAndVinthaSinkTutorial1,
         {{ItemType::Watermelon_04, Visible}, {ItemType::FoodMixer_01, Visible}},
         {"lesson QuessaAndVinthaSinkTutorial1 after 0.5", "hand drags Watermelon_04 onto FoodMixer_01 after 1"},
         "end QuessaAndVinthaSinkTutorial1"},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.Ends);
        Play({lesson.Row});
        Scene.BoardShown = true;
        Lay(lesson.Board);
        EXPECT_EQ(Passes(), lesson.Starts);
        // The item is used up; the player has not tapped the line away.
        Lay({{ItemType::TropicalFish_01, Visible}});
        EXPECT_THAT(Passes(), ElementsAre("hand stops its drag", lesson.Ends));
    }
}

// The item that the duster's hand points at may be freed by a merge, or cleaned, while the lesson stands: the hand goes
// on to another item that the duster can clean, the one nearest to it, and to one that comes later where none is left.
TEST_F(OpeningTableTest, TheDustersHandGoesOnToAnotherDustyItemOnceItsOwnIsFreed) {
    Play({DCGroupId::QuessaAndVinthaDustRemoverTutorial});
    Scene.BoardShown = true;
    Lay({{ItemType::DustRemover_01, Visible},
         {ItemType::Wood_01, Partly},
         {ItemType::Flowerpot_01, Visible},
         {ItemType::GardenGloves_01, Partly},
         {ItemType::Experience_01, Partly}});
    EXPECT_THAT(Passes(), ElementsAre("lesson QuessaAndVinthaDustRemoverTutorial after 0.5",
                                      "hand drags DustRemover_01 onto Wood_01 PartiallyVisible after 1"));
    EXPECT_THAT(Passes(), IsEmpty()) << "the hand stays while its item is dusty";

    // A log merged onto the dusty one frees it.
    Lay({{ItemType::DustRemover_01, Visible},
         {ItemType::Wood_02, Visible},
         {ItemType::Flowerpot_01, Visible},
         {ItemType::GardenGloves_01, Partly},
         {ItemType::Experience_01, Partly}});
    EXPECT_THAT(Passes(), ElementsAre("hand drags DustRemover_01 onto GardenGloves_01 PartiallyVisible after 1"));
    EXPECT_THAT(Passes(), IsEmpty());

    // Nothing dusty is left: the hand has nothing to point at, and the lesson waits for the duster's use.
    Lay({{ItemType::DustRemover_01, Visible}, {ItemType::Wood_02, Visible}});
    EXPECT_THAT(Passes(), IsEmpty());
    Lay({{ItemType::DustRemover_01, Visible}, {ItemType::Wood_02, Visible}, {ItemType::Flowerpot_01, Partly}});
    EXPECT_THAT(Passes(), ElementsAre("hand drags DustRemover_01 onto Flowerpot_01 PartiallyVisible after 1"));

    // Off the board the hand is not aimed anew.
    Scene.BoardShown = false;
    Lay({{ItemType::DustRemover_01, Visible}, {ItemType::Flowerpot_01, Visible}, {ItemType::Wood_01, Partly}});
    EXPECT_THAT(Passes(), IsEmpty());
    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), ElementsAre("hand drags DustRemover_01 onto Wood_01 PartiallyVisible after 1"));

    Lay({{ItemType::Wood_01, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("hand stops its drag", "end QuessaAndVinthaDustRemoverTutorial"));
    EXPECT_EQ(StateOf(DCGroupId::QuessaAndVinthaDustRemoverTutorial), DirectorGroupState::Ended);
}

// Freed for diamonds, the item that the hand drags the duster onto is clean where another of its type is still dusty:
// the hand, which keeps the cell that it chose, is aimed anew, and so goes to the other one.
TEST_F(OpeningTableTest, TheDustersHandLeavesItsItemFreedWhileAnotherOfItsTypeIsDusty) {
    Play({DCGroupId::QuessaAndVinthaDustRemoverTutorial});
    Scene.BoardShown = true;
    Lay({{ItemType::DustRemover_01, Visible},
         {ItemType::Wood_01, Partly},
         {ItemType::Flowerpot_01, Visible},
         {ItemType::Wood_01, Partly}});
    EXPECT_THAT(Passes(), ElementsAre("lesson QuessaAndVinthaDustRemoverTutorial after 0.5",
                                      "hand drags DustRemover_01 onto Wood_01 PartiallyVisible after 1"));

    MergeBoard& board = *Player().GarageMergeBoard;
    EXPECT_FALSE(board.ProcessUnlockItemForCoordinate({1, 0}, Player().CurrentTime()).empty());
    EXPECT_THAT(Passes(), ElementsAre("hand drags DustRemover_01 onto Wood_01 PartiallyVisible after 1"));
    EXPECT_THAT(Passes(), IsEmpty()) << "the other log is dusty still";

    EXPECT_FALSE(board.ProcessUnlockItemForCoordinate({3, 0}, Player().CurrentTime()).empty());
    EXPECT_THAT(Passes(), IsEmpty()) << "nothing dusty is left to point at";
}

/// The saw's and the second gloves' rows, from the first goal's popup to Kestin's first visit.
const std::set<DCGroupId>& TheSawAndTheGloves() {
    static const std::set<DCGroupId> rows{
        DCGroupId::GetSaw_01,
        DCGroupId::WatchForFourSpawnFactoryClicks,
        DCGroupId::GetSaw_02,
        DCGroupId::GetSaw_03,
        DCGroupId::GetSaw_04,
        DCGroupId::GetSaw_05,
        DCGroupId::GetRidOfTheLog,
        DCGroupId::AnotherPairOfGlovesNeeded_01,
        DCGroupId::WatchForSixSpawnFactoryClicks,
        DCGroupId::AnotherPairOfGlovesNeeded_02,
        DCGroupId::AnotherPairOfGlovesNeeded_03,
        DCGroupId::AnotherPairOfGlovesNeeded_04,
        DCGroupId::AnotherPairOfGlovesFound,
        DCGroupId::KestinAppearsFirstTime,
    };
    return rows;
}

// Back on the map after the first goal, the story sends the player to the garage for a saw, pauses the barrel at its
// fourth and sixth spawn, and then does the same for a second pair of gloves, up to Kestin's first visit.
TEST_F(OpeningTableTest, TheSawAndTheSecondGlovesLeadToTheGarageAndBackToTheirGoals) {
    Play(TheSawAndTheGloves());
    Scene.Done = {HotspotId::DrivewayRemoveTrash1};
    Scene.Open = {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayRemoveTree};
    Lay({{ItemType::GardenToolBarrel_04, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("Olvyn says DialogText_Olvyn6_0 after 400 ms", "hand taps at (1, 2) after 2.5"));

    const auto spawn = [&](int times) {
        for (int index = 0; index < times; ++index) Player().SpawnFactoryState->IncreaseIndexOf(TutorialSpawnSequence);
    };
    struct Step {
        const char* Name;
        std::vector<std::pair<ItemType, ItemVisibility>> Board;
        int Spawns = 0;
        std::vector<std::string> Calls;
    };
    const auto barrelWith = [](std::vector<std::pair<ItemType, ItemVisibility>> items) {
        items.insert(items.begin(), {ItemType::GardenToolBarrel_04, Visible});
        return items;
    };
    const Step saw[] = {
        {"the garage opens",
         barrelWith({}),
         0,
         {"hand stops its tap", "bubble gone", "execute DirectorTryToUnpauseMergeBoard",
          "lesson GetSawSpawnMoreItems after 0.5", "hand taps GardenToolBarrel_04 after 1"}},
        {"two trowels are not yet enough",
         barrelWith({{ItemType::GardenTools_01, Visible}, {ItemType::GardenTools_01, Visible}}),
         0,
         {}},
        {"the barrel's fourth spawn pauses it and makes a third trowel",
         barrelWith({{ItemType::GardenTools_01, Visible},
                     {ItemType::GardenTools_01, Visible},
                     {ItemType::GardenTools_01, Visible}}),
         4,
         {"execute DirectorTryToPauseMergeBoard", "hand stops its item tap", "end GetSawSpawnMoreItems",
          "lesson GetSawMergeTools1 after 0.5",
          "hand drags GardenTools_01 onto GardenTools_01 PartiallyVisible after 1"}},
        {"the first two trowels are merged",
         barrelWith({{ItemType::GardenTools_02, Visible},
                     {ItemType::GardenTools_01, Visible},
                     {ItemType::GardenTools_01, Visible}}),
         0,
         {"hand stops its drag", "end GetSawMergeTools1", "lesson GetSawMergeTools2 after 0.5",
          "hand drags GardenTools_01 onto GardenTools_01 after 1"}},
        {"and the next two",
         barrelWith({{ItemType::GardenTools_02, Visible}, {ItemType::GardenTools_02, Visible}}),
         0,
         {"hand stops its drag", "end GetSawMergeTools2", "lesson GetSawMergeTools3 after 0.5",
          "hand drags GardenTools_02 onto GardenTools_02 after 1"}},
        {"their merge",
         barrelWith({{ItemType::GardenTools_03, Visible}}),
         0,
         {"hand stops its drag", "end GetSawMergeTools3", "lesson GetSawMergeTools4 after 0.5",
          "hand drags GardenTools_03 onto GardenTools_03 PartiallyVisible after 1"}},
        {"the saw",
         barrelWith({{ItemType::GardenTools_04, Visible}}),
         0,
         {"hand stops its drag", "end GetSawMergeTools4", "lesson GetRidOfTheLog after 0.5",
          "hand taps at (5, 5) after 1"}},
    };
    Scene.BoardShown = true;
    for (const Step& step : saw) {
        Lay(step.Board);
        spawn(step.Spawns);
        EXPECT_EQ(Passes(), step.Calls) << step.Name;
    }

    Scene.BoardShown = false;
    EXPECT_THAT(Passes(),
                ElementsAre("hand stops its tap", "lesson GetRidOfTheLog after 0.5", "camera to DrivewayRemoveTree"));
    ASSERT_EQ(Scene.Scrolls.size(), 1u);
    Scene.Scrolls[0]();
    EXPECT_THAT(Scene.TakeCalls(), ElementsAre("hand taps at (7, -43) after 1", "camera takes input"));

    // The log is gone, and the stairs' goal opens.
    Scene.Done.insert(HotspotId::DrivewayRemoveTree);
    Scene.Open.insert(HotspotId::VellmoorStairsRemoveTrash);
    EXPECT_THAT(Passes(), ElementsAre("camera input as usual", "end GetRidOfTheLog",
                                      "Olvyn says DialogText_Olvyn7_0 after 400 ms", "hand taps at (1, 2) after 2.5"));

    const Step gloves[] = {
        {"the garage opens",
         barrelWith({}),
         0,
         {"execute DirectorTryToUnpauseMergeBoard", "hand stops its tap", "bubble gone",
          "lesson AnotherPairOfGlovesNeeded_02 after 0.5", "hand taps GardenToolBarrel_04 after 3"}},
        {"two gloves",
         barrelWith({{ItemType::GardenGloves_01, Visible}, {ItemType::GardenGloves_01, Partly}}),
         0,
         {"hand stops its item tap", "lesson AnotherPairOfGlovesNeeded_02 after 0.5",
          "hand drags GardenGloves_01 onto GardenGloves_01 PartiallyVisible after 3"}},
        {"their merge",
         barrelWith({{ItemType::GardenGloves_02, Visible}, {ItemType::GardenGloves_02, Partly}}),
         0,
         {"hand stops its drag", "lesson AnotherPairOfGlovesNeeded_02 after 0.5",
          "hand drags GardenGloves_02 onto GardenGloves_02 PartiallyVisible after 4"}},
        {"the barrel's sixth spawn pauses it, and the gloves are done",
         barrelWith({{ItemType::GardenGloves_03, Visible}}),
         2,
         {"execute DirectorTryToPauseMergeBoard", "hand stops its drag", "end AnotherPairOfGlovesNeeded_02",
          "lesson AnotherPairOfGlovesFound after 0.5", "hand taps at (5, 5) after 2.5"}},
    };
    Scene.BoardShown = true;
    for (const Step& step : gloves) {
        Lay(step.Board);
        spawn(step.Spawns);
        EXPECT_EQ(Passes(), step.Calls) << step.Name;
    }

    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), ElementsAre("hand stops its tap", "end AnotherPairOfGlovesFound"));
    Scene.Done.insert(HotspotId::VellmoorStairsRemoveTrash);
    EXPECT_THAT(Passes(),
                ElementsAre("dialogue KestinAppearsFirstTime after 0.5", "execute DirectorTryToUnpauseMergeBoard"));
    for (const DCGroupId row : TheSawAndTheGloves())
        if (row != DCGroupId::KestinAppearsFirstTime)
            EXPECT_EQ(StateOf(row), DirectorGroupState::Ended) << ToString(row);
}

// The two prompts to merge experience wait for the first and the second collected one, below level 4 only, and speak
// of a star on the shown board: with none left they wait for the next, and they end when the last one goes.
TEST_F(OpeningTableTest, TheExperiencePromptsComeWithTheCollectedStarsAndEndWithTheLastStarOnTheBoard) {
    Play({DCGroupId::PromptToMergeExperienceInsteadOfCollecting1,
          DCGroupId::PromptToMergeExperienceInsteadOfCollecting2});
    Player().ProgressState->SetCurrentPlayerLevel(3);
    Scene.BoardShown = true;
    Lay({{ItemType::Experience_01, Visible}});
    EXPECT_THAT(Passes(), IsEmpty());

    // The only star was collected: nothing on the board is left to merge.
    Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
    Lay({});
    EXPECT_THAT(Passes(), IsEmpty());
    // A star not yet uncovered is none; one on a hidden board waits for the board.
    Lay({{ItemType::Experience_01, Partly}});
    EXPECT_THAT(Passes(), IsEmpty());
    Lay({{ItemType::Experience_01, Visible}});
    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), IsEmpty());
    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), ElementsAre("dialogue PromptToMergeExperienceInsteadOfCollecting1 after 0.5"));
    EXPECT_THAT(Passes(), IsEmpty());
    Lay({});
    EXPECT_THAT(Passes(), ElementsAre("end PromptToMergeExperienceInsteadOfCollecting1"));
    EXPECT_EQ(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting1), DirectorGroupState::Ended);

    Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
    EXPECT_THAT(Passes(), IsEmpty());
    Lay({{ItemType::Experience_01, Visible}, {ItemType::Experience_01, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("dialogue PromptToMergeExperienceInsteadOfCollecting2 after 0.5"));
    // Merged, the small stars are gone and the line with them.
    Lay({{ItemType::Experience_02, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("end PromptToMergeExperienceInsteadOfCollecting2"));

    // From level 4 on neither starts, and a group that waited for a star lets it go.
    Play({DCGroupId::PromptToMergeExperienceInsteadOfCollecting1,
          DCGroupId::PromptToMergeExperienceInsteadOfCollecting2});
    Player().ProgressState->SetCurrentPlayerLevel(3);
    EXPECT_THAT(Passes(), IsEmpty());
    Player().ProgressState->SetCurrentPlayerLevel(4);
    Lay({{ItemType::Experience_01, Visible}});
    EXPECT_THAT(Passes(), IsEmpty());
    Play({DCGroupId::PromptToMergeExperienceInsteadOfCollecting1,
          DCGroupId::PromptToMergeExperienceInsteadOfCollecting2});
    EXPECT_THAT(Passes(), IsEmpty());
    EXPECT_EQ(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting1), DirectorGroupState::NotStarted);
}

// A prompt read to its end is stored as done though a star is still on the board: the next start, on the same
// player and board, does not say it again.
TEST_F(OpeningTableTest, AnExperiencePromptReadToItsEndStaysDoneAtTheNextStartWithAStarStillOnTheBoard) {
    Play({DCGroupId::PromptToMergeExperienceInsteadOfCollecting2});
    Player().ProgressState->SetCurrentPlayerLevel(3);
    Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
    Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
    Scene.BoardShown = true;
    Lay({{ItemType::Experience_01, Visible}, {ItemType::Experience_01, Visible}});
    EXPECT_THAT(Passes(), ElementsAre("dialogue PromptToMergeExperienceInsteadOfCollecting2 after 0.5"));
    Lay({{ItemType::Experience_01, Visible}});
    EXPECT_THAT(Passes(), IsEmpty());
    Scene.DialogueDone = true;
    Scene.Read = true;
    EXPECT_THAT(Passes(), ElementsAre("end PromptToMergeExperienceInsteadOfCollecting2"));
    EXPECT_EQ(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2), DirectorGroupState::Ended);

    std::vector<DCGroupId> stored;
    for (const auto& [id, group] : Table().Rows())
        if (StateOf(id) == DirectorGroupState::Ended) stored.push_back(id);
    Table().ResetAll();
    Runner.StartUp(stored);
    EXPECT_THAT(Passes(), IsEmpty());
    EXPECT_EQ(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2), DirectorGroupState::Ended);
}

// A prompt that the player did not read to its end is not done: replaced by another line, or cut as the board went,
// it waits with the star still there, and comes again once that line is closed, or the board is back.
TEST_F(OpeningTableTest, AnExperiencePromptThatWasNotReadToItsEndComesAgain) {
    constexpr const char* Prompt = "PromptToMergeExperienceInsteadOfCollecting2";
    const std::string shown = std::string("dialogue ") + Prompt + " after 0.5";
    struct Loss {
        const char* Way;
        std::function<void(OpeningScene&)> Lose, Restore;
    };
    const Loss losses[] = {
        {"replaced by another line",
         [](OpeningScene& scene) { scene.LastDialogue = "QuessaAndVinthaDustRemoverTutorial"; },
         [](OpeningScene& scene) {
             scene.DialogueDone = true;
             scene.Read = true;
         }},
        {"cut as the board goes",
         [](OpeningScene& scene) {
             scene.BoardShown = false;
             scene.DialogueDone = true;
         },
         [](OpeningScene& scene) { scene.BoardShown = true; }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.Way);
        Play({DCGroupId::PromptToMergeExperienceInsteadOfCollecting2});
        Player().ProgressState->SetCurrentPlayerLevel(3);
        Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
        Player().Statistics->IncreaseCollectedLevel1ExperienceAmount();
        Scene.BoardShown = true;
        Lay({{ItemType::Experience_01, Visible}, {ItemType::Experience_01, Visible}});
        EXPECT_THAT(Passes(), ElementsAre(shown));

        loss.Lose(Scene);
        EXPECT_THAT(Passes(), ElementsAre(std::string("end ") + Prompt));
        EXPECT_NE(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2), DirectorGroupState::Ended);
        EXPECT_THAT(Passes(), IsEmpty()) << "it waits while the other line is up or the board is away";

        loss.Restore(Scene);
        EXPECT_THAT(Passes(), ElementsAre(shown));
        Scene.DialogueDone = true;
        Scene.Read = true;
        EXPECT_THAT(Passes(), ElementsAre(std::string("end ") + Prompt));
        EXPECT_EQ(StateOf(DCGroupId::PromptToMergeExperienceInsteadOfCollecting2), DirectorGroupState::Ended);
        Scene.Read = false;
    }
}

// The shop's and the inventory's buttons unfold on a board that is shown once the player's level has opened them.
TEST_F(OpeningTableTest, TheShopsAndTheInventorysButtonsUnfoldOnTheBoardOnceTheirLevelHasOpenedThem) {
    Play({DCGroupId::UnfoldShopButton, DCGroupId::UnfoldInventoryButton});
    Player().ProgressState->SetCurrentPlayerLevel(1);
    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), IsEmpty());
    Player().ProgressState->SetCurrentPlayerLevel(2);
    Scene.BoardShown = false;
    EXPECT_THAT(Passes(), IsEmpty());
    Scene.BoardShown = true;
    EXPECT_THAT(Passes(), ElementsAre("dialogue UnfoldShopButton after 0.5", "shop button shown",
                                      "dialogue UnfoldInventoryButton after 0.5", "inventory button shown"));
    EXPECT_EQ(StateOf(DCGroupId::UnfoldShopButton), DirectorGroupState::Ended);
    EXPECT_EQ(StateOf(DCGroupId::UnfoldInventoryButton), DirectorGroupState::Ended);
}

} // namespace
} // namespace Client
