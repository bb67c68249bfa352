/*
 * Exercises the actions behind the story: finished playbacks, the director's hold on the board,
 * recorded progress, decorations and settings. A finished playback does not run its follow-up
 * actions but registers them on the player as a scripted event, which InvokeScriptedEvents later
 * runs by id and removes. DialogueLog listens as the client and shows which follow-ups ran and in
 * what order, and GameExecutor lets the ActionExtensions helpers run their actions on the test
 * game.
 */
#include "logic/actions/actions_executor.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/actions/story/map_actions.h"
#include "logic/actions/story/playback_actions.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/session_analytics.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/placements/placement.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/story/director_actions.h"
#include "logic/player/story/scripted_event.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using StoryActions = ActionTest;
using Barrel = DirectorTryMakeReadyForActivation::DirectorActivationEventId;

// Wraps one dialogue trigger in a list, so that the dialogue's name in the log tells which list of
// actions was run.
DirectorActionList Trigger(const char* dialogue) {
    return {MakeShared<TriggerDialogue>(StoryDefinitionId::FromString(dialogue))};
}

// Keeps the triggered dialogues in the order they arrive. The player holds a plain pointer to it,
// so it must live as long as actions are run.
struct DialogueLog : IPlayerModelClientListener {
    void TriggerDialogue(StoryDefinitionId dialogue) override { Played.push_back(dialogue.ToString()); }
    std::vector<std::string> Played;
};

// Runs actions at once on the game it refers to and does not own. Messages have no receiver here
// and fail with UnknownError.
struct GameExecutor : IActionsExecutor {
    explicit GameExecutor(TestGame& game) : Game(game) {}
    VantActionResult ExecuteAction(Shared<PlayerActionBase> action) override { return Game.Execute(*action); }
    VantActionResult ExecuteAction(MessagePtr) override { return VantActionResult::UnknownError; }
    TestGame& Game;
};

TEST_F(StoryActions, WhatAPlaybackTriggersWaitsToBeInvokedOnce) {
    Video video;
    video.ConfigKey = VideoId::FromString("Intro");
    video.CompleteActions = Trigger("AfterVideo");
    SlideShow slideShow;
    slideShow.ConfigKey = SlideShowId::FromString("Album");
    slideShow.CompleteActions = Trigger("AfterSlides");
    StoryElementInfo dialogue;
    dialogue.StoryDefinitionId = StoryDefinitionId::FromString("Hello");
    dialogue.CompleteActions = Trigger("AfterDialogue");
    Config().SharedGlobals.Edit().StartupActions = Trigger("AtStart");
    DialogueLog log;
    Player().ClientListener = &log;

    // The four sources finish in a fixed order, so the registered events are 0 for the video, 1
    // for the slides, 2 for the dialogue and 3 for the startup.
    EXPECT_TRUE(Succeeds(VideoPlaybackFinished(video)));
    EXPECT_EQ(Reported<AnalyticsEventVideoPlaybackFinished>().Key, "Intro");
    GameExecutor executor(*this);
    ActionExtensions::SlideShowPlaybackFinished(executor, slideShow);
    ActionExtensions::DialoguePlaybackFinished(executor, dialogue);
    ActionExtensions::StartupInitiated(executor);

    // The ids are copied out first, because invoking an event removes it from the player's list.
    std::vector<int32_t> ids;
    for (const auto& event : Player().RegisteredScriptedEvents) ids.push_back(event->Id);
    ASSERT_EQ(ids.size(), 4U);
    // Event 1 runs and is removed, so its second mention is not found and the call stops there.
    // Event 0 comes after the failure and is not run, which leaves it for the next call.
    EXPECT_EQ(Execute(InvokeScriptedEvents(std::vector{ids[1], ids[1], ids[0]})), ActionResult::ScriptedEventNotFound);
    EXPECT_THAT(log.Played, ElementsAre("AfterSlides")) << "What ran before the missing event stays run";
    // Events run in the order of the ids passed in, not in the order they were registered: 3, 0, 2
    // gives startup, video, dialogue.
    EXPECT_TRUE(Succeeds(InvokeScriptedEvents(std::vector{ids[3], ids[0], ids[2]})));
    EXPECT_THAT(log.Played, ElementsAre("AfterSlides", "AtStart", "AfterVideo", "AfterDialogue"));
    EXPECT_TRUE(Player().RegisteredScriptedEvents.empty());
}

TEST_F(StoryActions, TheDirectorRechargesTheVisibleBarrelAndKeepsItPausedTheFirstTime) {
    ActivationFeatures activation;
    activation.ActivationSpawn = ActivationFeatures::CreateProducer(BronzeCoin_03);
    activation.Placement = MakeShared<SpiralPlacement>();
    activation.ActivationCycle = MakeShared<ActivationCycle>(60'000, 1, 1, 0, 60'000, CycleTiming::Unlimited);
    activation.StorageMax = 1;
    Define(GardenToolBarrel_04, {.Activation = MakeShared<ActivationFeatures>(activation)});
    const DirectorTryMakeReadyForActivation first(Barrel::FirstToolBarrelActivation);

    // A barrel that is only partially visible does not count, so the director finds nothing to
    // make ready.
    Place({0, 0}, GardenToolBarrel_04, PartiallyVisible);
    EXPECT_TRUE(Refuses(first, ActionResult::InvalidDirectorEventId));
    // Positions are column, then row. {2, 1} is in row 1 and {1, 2} in row 2, so a search row by
    // row meets this barrel first, while one column by column would pick the other.
    MergeItem& barrel = Place({2, 1}, GardenToolBarrel_04);
    MergeItem& other = Place({1, 2}, GardenToolBarrel_04);
    EXPECT_TRUE(Refuses(DirectorTryMakeReadyForActivation(Barrel{2}), ActionResult::InvalidDirectorEventId));

    Player().ActiveMergeBoardId = Garage;
    // The board is paused before the barrel is made ready, and the barrel must stay paused
    // although it was recharged. It can be used only after the board is released below.
    EXPECT_TRUE(Succeeds(DirectorTryToPauseMergeBoard()));
    EXPECT_TRUE(Succeeds(first));
    EXPECT_TRUE(barrel.Activation().ActivationPaused());

    EXPECT_TRUE(Succeeds(DirectorTryToUnpauseMergeBoard()));
    Advance(Seconds(1));
    EXPECT_TRUE(barrel.Activation().CanBeActivated());
    EXPECT_FALSE(other.Activation().CanBeActivated()) << "The first one row by row is meant";
}

TEST_F(StoryActions, TheStoryProgressIsRecorded) {
    // Group 3 is completed twice and both calls succeed, but it is stored once. The result is in
    // ascending order, not in the order of completion.
    for (const int32_t group : {3, 1, 3})
        EXPECT_TRUE(Succeeds(ProgressStateSetDirectorEventGroupCompleted(DCGroupId{group})));
    EXPECT_THAT(Progress().GetAllCompletedDirectorEventGroups(), ElementsAre(DCGroupId{1}, DCGroupId{3}));

    // A null step is still reported; its name is empty, so only the suffix remains in the id.
    EXPECT_TRUE(Succeeds(ReportCurrentTutorialStep(nullptr)));
    EXPECT_EQ(Reported<AnalyticsEventTutorialStepCompleted>().Id, "_reached");
    EXPECT_TRUE(Succeeds(ReportCurrentTutorialStep(StoryDefinitionId::FromString("Merge"))));
    EXPECT_EQ(Reported<AnalyticsEventTutorialStepCompleted>().Id, "Merge_reached");
    EXPECT_EQ(Progress().LastCompletedStory.ToString(), "Merge");

    EXPECT_TRUE(Succeeds(ProgressStateUpdateStoredAnimationState("Gate", "Hinge", "Open")));
    EXPECT_TRUE(Succeeds(ProgressStateUpdateStoredEngineAnimationState("Fountain", "Flowing")));
    EXPECT_EQ(Progress().GetStoredAnimationState("Gate", "Hinge"), "Open");
    EXPECT_EQ(Progress().GetStoredEngineAnimationState("Fountain"), "Flowing");
}

TEST_F(StoryActions, OnlyAnOwnedDecorationGoesIntoASlot) {
    const auto gnome = DecorationId::FromString("Gnome");
    // The slot is checked before ownership: the gnome is not owned yet, but the negative slot is
    // what gets reported.
    EXPECT_TRUE(Refuses(SelectDecorationForSlot(gnome, -1), ActionResult::NegativeDecorationSlot));
    EXPECT_TRUE(Refuses(SelectDecorationForSlot(gnome, 5), ActionResult::PlayerDoesNotOwnDecoration));
    Progress().AddNewDecoration(gnome);
    // The gnome is owned by now, so this refusal comes from the slot number alone: slots have an
    // upper bound as well.
    EXPECT_TRUE(Refuses(SelectDecorationForSlot(gnome, INT32_MAX), VantActionResult::UnknownError));

    EXPECT_TRUE(Succeeds(SelectDecorationForSlot(gnome, 5)));
    EXPECT_EQ(Progress().GetDecorationInSlot(5), gnome);
    EXPECT_EQ(Reported<AnalyticsDecorationSlotChanged>().PreviousDecorationId, "None");

    // DecorationNone empties the slot and needs no ownership. The event then names the gnome as
    // the previous decoration.
    EXPECT_TRUE(Succeeds(SelectDecorationForSlot(ProgressState::DecorationNone, 5)));
    const auto& changed = Reported<AnalyticsDecorationSlotChanged>();
    EXPECT_EQ(changed.SlotIndex, 5);
    EXPECT_EQ(changed.PreviousDecorationId, "Gnome");
    EXPECT_EQ(changed.NewDecorationId, "None");
}

TEST_F(StoryActions, ASettingIsRefusedWhenItChangesNothing) {
    const GameSettings& settings = *Player().GameSettings;
    // Pairs each action with the getter of the setting it changes. The values are the opposite of
    // a new player's settings, since setting the value already in force would be refused on the
    // first call.
    const std::pair<Shared<PlayerAction>, bool (GameSettings::*)() const> switches[] = {
        {MakeShared<GameSettingsSetSoundEffectsOn>(false), &GameSettings::GetSoundEffectsOn},
        {MakeShared<GameSettingsSetMusicOn>(false), &GameSettings::GetMusicOn},
        {MakeShared<GameSettingsSetMasterNotificationsOn>(true), &GameSettings::GetMasterNotificationsOn},
    };
    for (const auto& [action, isOn] : switches) {
        const bool before = (settings.*isOn)();
        EXPECT_TRUE(Succeeds(*action));
        EXPECT_NE((settings.*isOn)(), before) << action->TypeName();
        EXPECT_TRUE(Refuses(*action, ActionResult::NoChangeToGameSettings));
    }

    const GameSettingsSetBlacklistedNotificationCategories blacklist(
        std::vector{NotificationCategories::SpawnerItemReady});
    EXPECT_TRUE(Succeeds(blacklist));
    EXPECT_THAT(settings.GetBlacklistedNotificationCategories(), ElementsAre(NotificationCategories::SpawnerItemReady));
    // Sending the same list again succeeds without effect, where a repeated switch is refused.
    // Leaving the list out is what gives NoChangeToGameSettings.
    EXPECT_TRUE(SucceedsIdly(blacklist));
    EXPECT_TRUE(Refuses(GameSettingsSetBlacklistedNotificationCategories(), ActionResult::NoChangeToGameSettings));

    EXPECT_TRUE(Succeeds(PlayerIdAcceptToSv2()));
    EXPECT_EQ(Reported<AnalyticsPlayerAcceptedToS>().Acceptance, TOSAcceptance::AcceptedVersion2);
    EXPECT_TRUE(Refuses(PlayerIdAcceptToSv2(), ActionResult::AlreadyAcceptedTOS));
}

} // namespace
} // namespace GameLogic
