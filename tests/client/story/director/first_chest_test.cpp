// The story's first chest on the real board: the hand goes from the pocket to the chest and to the chest's button, in
// turn, until the chest is opening, and the banner that explains it ends then.
#include <nlohmann/json.hpp>

#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/director/director_event_groups.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "engine/graphics/label.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class FirstChestTest : public BoardTest {
protected:
    /// The event of the group that runs now, or -1.
    static int RunningEvent() {
        const std::vector<DirectorEvent>& events =
            DirectorEventGroups::Find(DCGroupId::StartOpeningTheFirstChest)->directorEvents;
        for (size_t index = 0; index < events.size(); ++index)
            if (events[index].state == DirectorEventState::Running) return static_cast<int>(index);
        return -1;
    }
    static HandMode Hand() { return TutorialHandController::Instance()->Mode(); }
    /// How far the hand's finger points from the object's middle, on screen: the tip is the middle of the hand's
    /// picture, which stays there whichever way the hand lies.
    double HandDistanceTo(const char* name) const {
        const QQuickItem& hand = *Find("TutorialHand");
        const QQuickItem& target = *Find(name);
        return QLineF(hand.mapToScene(QPointF(hand.width() / 2, hand.height() / 2)),
                      target.mapToScene(QPointF(target.width() / 2, target.height() / 2)))
            .length();
    }
    QRectF SceneRect(const char* name) const {
        const QQuickItem& item = *Find(name);
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    }
    static Coordinate ChestCell() {
        const BoardSize size = Board().BoardDimensions();
        for (int32_t x = 0; x < size.Width; ++x)
            for (int32_t y = 0; y < size.Height; ++y)
                if (TypeAt({x, y}) == ItemType::BrownChest_01) return {x, y};
        return {-1, -1};
    }
};

TEST_F(FirstChestTest, TheHandLeadsFromThePocketToTheChestItsBannerAndItsButtonUntilTheChestOpens) {
    StartOnBoard({{{3, 3}, ItemType::Wood_01}}, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::StartOpeningTheFirstChest);
        player.Wallet->AddItemToPocket(ItemType::BrownChest_01, MergeBoardId::Garage);
    });
    Director::NotifyAboutChange();
    Advance(1);
    EXPECT_EQ(RunningEvent(), 0);
    EXPECT_EQ(Hand(), HandMode::TapUiElement);

    Click("Pocket");
    ASSERT_TRUE(StepUntil([] { return RunningEvent() == 1; }));
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    EXPECT_EQ(dialogue.StepToPlayback()->StoryDefinitionId, StoryDefinitionId::FromString("StartOpeningTheFirstChest"));
    Advance(1.5);
    EXPECT_EQ(Hand(), HandMode::TapItem);

    const Coordinate chest = ChestCell();
    ASSERT_NE(chest.X, -1);
    Tap(chest);
    ASSERT_TRUE(StepUntil([] { return RunningEvent() == 2; }));
    Advance(1);
    EXPECT_EQ(Hand(), HandMode::TapUiElement);
    // At the item bar's button, which opens the chest and which the banner names, and not at the banner.
    EXPECT_LT(HandDistanceTo("ActivationButton"), 100);
    EXPECT_LT(HandDistanceTo("ActivationButton"), HandDistanceTo("CompactClose"));
    // The banner that tells of the chest's button has made way for the item bar, which shows the chest and the button.
    EXPECT_FALSE(Find<Engine::Label>("ItemTitle")->Text().isEmpty());
    EXPECT_LE(SceneRect("CompactBanner").bottom(), SceneRect("ItemBar").top());
    EXPECT_GE(SceneRect("CompactBanner").top(), SceneRect("BoardItems").top());
    EXPECT_TRUE(Engine::IsActive(Find("ActivationButton")));

    // The banner ends with its step: once the chest opens, nothing is left to read.
    Click("ActivationButton");
    ASSERT_TRUE(StepUntil([this] {
        return Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::StartOpeningTheFirstChest);
    }));
    EXPECT_TRUE(Player().GarageMergeBoard->IsOpeningChest(Player().CurrentTime()));
    EXPECT_FALSE(dialogue.IsDialogueShown());
    Advance(1);
    EXPECT_FALSE(Engine::IsActive(Find("CompactBanner")));
}

TEST_F(FirstChestTest, TheHandAtThePocketWaitsWhileTheLineOnTheInventorysShelfIsUpAndComesWithTheLineOnThePocket) {
    StartOnBoard({{{3, 3}, ItemType::Wood_01}}, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::StartOpeningTheFirstChest);
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::UnfoldInventoryButton);
        player.ProgressState->SetCurrentPlayerLevel(2);
        player.Wallet->AddItemToPocket(ItemType::BrownChest_01, MergeBoardId::Garage);
    });
    ASSERT_TRUE(ProgressState::IsInventoryAvailable(Player()));
    Director::NotifyAboutChange();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    EXPECT_EQ(dialogue.StepToPlayback()->StoryDefinitionId, StoryDefinitionId::FromString("UnfoldInventoryButton"));
    // The line names the shelf, the first button; the pocket is another button, and its hand has no line to go with.
    for (int frame = 0; frame < 120; ++frame) {
        Advance(1.0 / 60);
        ASSERT_FALSE(Hand() == HandMode::TapUiElement && TutorialHandController::Instance()->IsInstructing())
            << "frame " << frame;
    }

    Click("CompactBanner");
    ASSERT_TRUE(StepUntil([&] {
        return dialogue.IsDialogueShown() &&
               dialogue.StepToPlayback()->StoryDefinitionId == StoryDefinitionId::FromString("FirstChestInThePocket");
    }));
    Advance(1);
    EXPECT_EQ(RunningEvent(), 0);
    EXPECT_EQ(Hand(), HandMode::TapUiElement);
    EXPECT_LT(HandDistanceTo("Pocket"), HandDistanceTo("Inventory"));
    // The pocket's line stays with the hand, with no arrow to tap it away, until the chest is out of the pocket.
    EXPECT_TRUE(dialogue.HoldsLine());
    Click("CompactBanner");
    Advance(2);
    EXPECT_TRUE(dialogue.IsUpOrDue("FirstChestInThePocket"));
    EXPECT_EQ(Hand(), HandMode::TapUiElement);

    Click("Pocket");
    ASSERT_TRUE(StepUntil([] { return RunningEvent() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    EXPECT_EQ(dialogue.StepToPlayback()->StoryDefinitionId, StoryDefinitionId::FromString("StartOpeningTheFirstChest"));
}

// On a full board the pocket's button says that the board is full, in an alert over the item bar, where the banner
// stands: the banner makes way above the bar while the alert is up, so that both read, and comes back after it.
TEST_F(FirstChestTest, TheAlertThatTheBoardIsFullLeavesThePocketsLineInSight) {
    std::vector<Placed> full;
    for (int32_t x = 0; x < 7; ++x)
        for (int32_t y = 0; y < 9; ++y) full.push_back({{x, y}, x % 2 ? ItemType::Wood_01 : ItemType::Flower_01});
    StartOnBoard(full, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::StartOpeningTheFirstChest);
        player.Wallet->AddItemToPocket(ItemType::BrownChest_01, MergeBoardId::Garage);
    });
    Director::NotifyAboutChange();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsUpOrDue("FirstChestInThePocket") && dialogue.IsDialogueShown(); }));
    Advance(1);
    const QRectF atRest = SceneRect("CompactBanner");
    ASSERT_GT(atRest.bottom(), SceneRect("ItemBar").top()) << "the banner stands over the empty item bar";

    Click("Pocket");
    Step(2);
    ASSERT_TRUE(Engine::IsActive(Find("Alert")));
    EXPECT_FALSE(SceneRect("Alert").intersects(SceneRect("CompactBanner")));
    EXPECT_TRUE(dialogue.IsUpOrDue("FirstChestInThePocket"));

    ASSERT_TRUE(StepUntil([this] { return !Engine::IsActive(Find("Alert")); }));
    Step(2);
    EXPECT_EQ(SceneRect("CompactBanner"), atRest);
}

class FirstChestReportTest : public FirstChestTest {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        FirstChestTest::Configure(deployment, environment);
        deployment.Analytics.InternalEnabled = true;
    }

    /// How often the step has been reported as reached since the last call.
    int ReportsOfStep(std::string_view step) {
        Step();
        Engine::FindInScene<DebugAnalyticsSink>()->DumpStats();
        const std::string line = LogLines().back();
        const nlohmann::json dump = nlohmann::json::parse(line.substr(line.find('{')));
        int reports = 0;
        for (const nlohmann::json& event : dump["Events"])
            if (event["EventType"] == "TutorialStepCompleted" && event["EventName"] == std::string(step) + "_reached")
                ++reports;
        return reports;
    }
};

// The pocket's line comes back with its hand on every visit to the board until the chest is out; the step that it
// stands for is reported once, when it is first reached, and not again on each return.
TEST_F(FirstChestReportTest, ThePocketsLineReportsItsStepOnceThoughItComesBackOnEachVisit) {
    StartOnBoard({{{3, 3}, ItemType::Wood_01}}, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::StartOpeningTheFirstChest);
        player.Wallet->AddItemToPocket(ItemType::BrownChest_01, MergeBoardId::Garage);
    });
    Director::NotifyAboutChange();
    const DialogueRunner& dialogue = *DialogueRunner::Instance();
    const auto lineUp = [&] { return dialogue.IsUpOrDue("FirstChestInThePocket") && dialogue.IsDialogueShown(); };
    ASSERT_TRUE(StepUntil(lineUp));
    EXPECT_EQ(ReportsOfStep("FirstChestInThePocket"), 1);
    EXPECT_EQ(Player().ProgressState->LastCompletedStory, StoryDefinitionId::FromString("FirstChestInThePocket"));

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(testing::Message() << "return " << visit + 1);
        LeaveBoard();
        ASSERT_FALSE(dialogue.IsDialogueShown());
        EnterGarage();
        ASSERT_TRUE(StepUntil(lineUp)) << "the line comes back with the hand";
        EXPECT_EQ(Hand(), HandMode::TapUiElement);
        EXPECT_EQ(ReportsOfStep("FirstChestInThePocket"), 0);
    }

    // The next step is reported as it comes.
    Click("Pocket");
    ASSERT_TRUE(StepUntil([] { return RunningEvent() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    EXPECT_EQ(ReportsOfStep("StartOpeningTheFirstChest"), 1);
}

TEST_F(FirstChestTest, AChestSelectedAfterItsBannerHasBeenReadIsOpenedByATapWhereTheHandPoints) {
    StartOnBoard({{{3, 3}, ItemType::BrownChest_01}}, [](PlayerModel& player) {
        player.ProgressState->ForgetDirectorEventGroup(DCGroupId::StartOpeningTheFirstChest);
    });
    Director::NotifyAboutChange();
    ASSERT_TRUE(StepUntil([] { return DialogueRunner::Instance()->IsDialogueShown(); }));
    Click("CompactBanner");
    ASSERT_TRUE(StepUntil([] { return !DialogueRunner::Instance()->IsDialogueShown(); }));

    // The item bar shows the chest's button in the frame in which the hand is sent to it, before its row has placed
    // it.
    Tap({3, 3});
    ASSERT_TRUE(StepUntil([] { return RunningEvent() == 3; }));
    Advance(1);
    Click(Engine::WorldPosition(Find("TutorialHand")));
    EXPECT_TRUE(StepUntil([this] { return Player().GarageMergeBoard->IsOpeningChest(Player().CurrentTime()); }));
}

} // namespace
} // namespace Client
