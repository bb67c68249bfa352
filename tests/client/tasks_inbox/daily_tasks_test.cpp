// The daily tasks, opened from the HUD on the real map.
#include <nlohmann/json.hpp>

#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/player_data_manager.h"
#include "client/board/flights/flight_controller.h"
#include "client/board/flights/rewards_animations.h"
#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "engine/graphics/label.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/daily_tasks/daily_task_definition.h"
#include "logic/player/daily_tasks/daily_task_definitions.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "sdk/core/enum.h"
#include "tests/client/map/map_test.h"
#include "tests/support/client/builtin_languages.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

constexpr int32_t DailyTasksLevel = 3;

class DailyTasksTest : public MapTest {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        MapTest::Configure(deployment, environment);
        deployment.Analytics.InternalEnabled = true;
    }

    /// The hand-ins reported since the last call, as the parameters of their records.
    std::vector<nlohmann::json> ReportedHandIns() {
        Step();
        FindInScene<DebugAnalyticsSink>()->DumpStats();
        const std::string line = LogLines().back();
        std::vector<nlohmann::json> handIns;
        const nlohmann::json dump = nlohmann::json::parse(line.substr(line.find('{')));
        for (const nlohmann::json& event : dump["Events"]) {
            if (event["EventType"] == "DailyTaskCompleted") handIns.push_back(event["Parameters"]);
        }
        return handIns;
    }
    static size_t Flights() { return FindInScene<FlightController>()->Object()->childItems().size(); }

    /// Rolls the day's tasks by opening the popup once, then puts on the garage board what the first `provided` slots
    /// want, and nothing else.
    void StartWithTasks(int provided) {
        StartOnMap({}, {}, [](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(DailyTasksLevel); });
        OpenTasks();
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        RestartWith([provided](PlayerModel& player) {
            GenerationContext context(player);
            MergeBoard& garage = *player.GarageMergeBoard;
            garage.ClearBoard(player.CurrentTime());
            const DailyTaskStatus& status = *player.DailyTaskStatus;
            const int slots = std::min(provided, static_cast<int>(status.GetWantedItems().size()));
            for (int slot = 0; slot < slots; ++slot) {
                const ItemDefinition& item = *player.Config().LookupItem(status.GetWantedItems().at(slot));
                for (int row = 0; row < status.GetWantedAmounts().at(slot); ++row) {
                    garage.AddItem({slot, row}, item, context, player.CurrentTime());
                }
            }
        });
        Advance(1);
    }

    void OpenTasks() {
        Click("DailyTasks");
        ASSERT_TRUE(AwaitPopup(MenuTags::dailyTasksPopupMenuTag));
    }

    QQuickItem* Row(int slot) const { return Find(QStringLiteral("DailyTask%1").arg(slot)); }
    const DailyTaskStatus& Status() const { return *Player().DailyTaskStatus; }
    int Slots() const { return static_cast<int>(Status().GetWantedItems().size()); }
};

TEST_F(DailyTasksTest, AHandInPaysItsItemAndTheLastOneOpensTheChest) {
    StartWithTasks(100);
    ASSERT_GT(Slots(), 1);
    OpenTasks();
    EXPECT_EQ(TextOf("TimeLeft").rfind("Ends in ", 0), 0u) << TextOf("TimeLeft");
    EXPECT_TRUE(IsActive(FindChild(Row(1), "HandIn")));
    EXPECT_FALSE(IsActive(Find("DailyChestClaim")));
    Screenshot("daily_tasks");

    const int32_t wanted = Status().GetWantedAmounts().at(0);
    Click(FindChild(Row(1), "HandIn"));
    Advance(3);
    Screenshot("daily_tasks_after");
    EXPECT_EQ(MenuController::Instance()->OpenMenuTag().value_or("none"),
              std::string(MenuTags::dailyTasksPopupMenuTag));
    EXPECT_EQ(Status().GetWantedAmounts().at(0), wanted - 1);
    EXPECT_TRUE(IsActive(FindChild(Row(1), "Done")));
    EXPECT_FALSE(IsActive(FindChild(Row(1), "HandIn")));

    // A slot that wants more than one item shows as done after one hand-in, and again as it is at the next opening.
    for (int slot = 1; slot <= Slots(); ++slot) {
        for (int round = 0; round < 4 && Status().GetWantedAmounts().at(static_cast<size_t>(slot - 1)) > 0; ++round) {
            if (!IsActive(FindChild(Row(slot), "HandIn"))) {
                Click("CloseButton");
                ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
                Advance(0.5);
                OpenTasks();
            }
            // The last rows lie below the list's end until the player pulls them up.
            if (slot > 3) Drag({540, 500}, {540, 1300});
            Advance(0.5);
            Click(FindChild(Row(slot), "HandIn"));
            Advance(3);
        }
    }
    EXPECT_EQ(Status().CountCompletedItems(), Slots());
    ASSERT_TRUE(IsActive(Find("DailyChestClaim")));
    Click("DailyChestClaim");
    Advance(2);
    EXPECT_FALSE(Status().IsReadyForTotalCompletionClaim());
    EXPECT_FALSE(IsActive(Find("DailyChestClaim")));
    EXPECT_TRUE(IsActive(Find("DailyChest")));
}

TEST_F(DailyTasksTest, ASlotWhoseItemIsNotOnTheBoardCannotBeHandedIn) {
    StartWithTasks(1);
    OpenTasks();
    EXPECT_TRUE(IsActive(FindChild(Row(1), "HandIn")));
    EXPECT_FALSE(IsActive(FindChild(Row(2), "HandIn")));
    EXPECT_TRUE(IsActive(FindChild(Row(2), "Missing")));
    EXPECT_FALSE(IsActive(FindChild(FindChild(Row(2), "Wanted"), "Doable")));

    // A long name takes a second line at its size; one that cannot be broken shrinks, and every name of the day's
    // tasks with it.
    const auto nameIn = [this](int slot, const char* cell) {
        return qobject_cast<Label*>(FindChild(FindChild(Row(slot), cell), "ItemName"));
    };
    ASSERT_TRUE(nameIn(1, "Wanted") && nameIn(1, "Pays") && nameIn(2, "Pays"));
    const qreal fullSize = nameIn(1, "Wanted")->property("fontSize").toReal();
    // The theme's share of its size below which a caption takes a second line.
    constexpr qreal OneLineShrink = 0.75;
    nameIn(1, "Pays")->SetText("Paint and brush and a handful");
    Step();
    EXPECT_EQ(nameIn(1, "Pays")->ShownLineCount(), 2);
    EXPECT_GE(nameIn(1, "Pays")->ShownPixelSize(), OneLineShrink * fullSize);
    nameIn(1, "Pays")->SetText("Gardenpartydecorationextraordinaire");
    Step();
    const qreal shrunk = nameIn(1, "Pays")->ShownPixelSize();
    EXPECT_LT(shrunk, OneLineShrink * fullSize);
    EXPECT_EQ(nameIn(1, "Wanted")->ShownPixelSize(), shrunk);
    EXPECT_EQ(nameIn(2, "Pays")->ShownPixelSize(), shrunk);
}

// A slot that can be handed in and one whose item is missing stand one above the other: their buttons' words read at
// one size in every language, though the missing one's take two lines.
TEST_F(DailyTasksTest, TheHandInAndTheMissingButtonsReadAtOneSizeInEveryLanguage) {
    StartWithTasks(1);
    const BuiltinLanguages languages;
    const auto caption = [this](int slot, const char* button) {
        return qobject_cast<Label*>(FindChild(Row(slot), button)->property("label").value<QObject*>());
    };
    for (const Vantor::LanguageId language : languages.All()) {
        languages.Use(language);
        Advance(0.5);
        OpenTasks();
        Advance(0.5);
        ASSERT_TRUE(IsActive(FindChild(Row(1), "HandIn")) && IsActive(FindChild(Row(2), "Missing")));
        const Label& handIn = *caption(1, "HandIn");
        const Label& missing = *caption(2, "Missing");
        EXPECT_NEAR(missing.ShownPixelSize(), handIn.ShownPixelSize(), 0.01)
            << language.ToString() << " '" << missing.Text().toStdString() << "' beside '"
            << handIn.Text().toStdString() << "'";
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    }
}

TEST_F(DailyTasksTest, ARefusedHandInFliesNothingAndShowsTheSlotAsItIs) {
    StartWithTasks(1);
    OpenTasks();
    // The item goes between the list's making and the tap.
    const int32_t before = Status().GetWantedAmounts().at(0);
    for (int row = 0; row < before; ++row) {
        ASSERT_EQ(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {0, row})), ActionResult::Success);
    }
    ReportedHandIns();
    Click(FindChild(Row(1), "HandIn"));
    Step();
    EXPECT_EQ(Flights(), 0u);
    Advance(3);
    EXPECT_EQ(Status().GetWantedAmounts().at(0), before);
    EXPECT_FALSE(IsActive(FindChild(Row(1), "Done")));
    EXPECT_TRUE(IsActive(FindChild(Row(1), "Missing")));
    EXPECT_TRUE(ReportedHandIns().empty());
}

// Opened again while it shows, the popup fills itself anew before its hiding has cleared it, and must not keep the
// rows that it made before.
TEST_F(DailyTasksTest, OpenedAgainOverItselfItKeepsOneRowForEachSlot) {
    StartWithTasks(1);
    OpenTasks();
    ShowDailyTasksMenu(*MenuController::Instance());
    ASSERT_TRUE(AwaitPopup(MenuTags::dailyTasksPopupMenuTag));
    Advance(0.5);
    EXPECT_EQ(std::ssize(Find("DailyTaskRows")->childItems()), Slots());

    // A hand-in looks at the rows beside its own.
    const int32_t before = Status().GetWantedAmounts().at(0);
    Click(FindChild(Row(1), "HandIn"));
    Advance(3);
    EXPECT_EQ(Status().GetWantedAmounts().at(0), before - 1);
    EXPECT_TRUE(IsActive(FindChild(Row(1), "Done")));
}

TEST_F(DailyTasksTest, AHandInWhosePopupClosedWhileItsRewardFlewIsStillReported) {
    StartWithTasks(1);
    OpenTasks();
    const int32_t before = Status().GetWantedAmounts().at(0);
    ReportedHandIns();
    Click(FindChild(Row(1), "HandIn"));
    Step();
    ASSERT_GT(Flights(), 0u);
    Click("CloseButton");
    Advance(3);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    const std::vector<nlohmann::json> handIns = ReportedHandIns();
    ASSERT_EQ(handIns.size(), 1u);
    EXPECT_EQ(handIns.front()["task_index"], 1);
    EXPECT_EQ(handIns.front()["required_item_count"], before - 1);

    // The next opening shows the slot as the model has it.
    OpenTasks();
    EXPECT_EQ(IsActive(FindChild(Row(1), "HandIn")), before > 1);
}

/// Keeps every reward in the air until the test lets it land.
class HeldFlights : public IRewardsAnimations {
public:
    void AnimateRewardsCollection(Vector2, const RewardList&, std::optional<Vector2>, Callback onCompletion) override {
        Landings.push_back(std::move(onCompletion));
    }
    void AnimateRewardsCollection(const std::vector<PlacedReward>&, Callback onCompletion) override {
        Landings.push_back(std::move(onCompletion));
    }
    void AddEventCurrencyDestination(EventCurrencyId, ObjectArg) override {}
    void SetEventPointsTarget(ObjectArg, EventId) override {}

    void LandAll() {
        for (const Callback& land : std::exchange(Landings, {})) {
            if (land) land();
        }
    }

    std::vector<Callback> Landings;
};

// A reward that flies on for longer than a closed popup is kept lands after the popup has been released: it reports
// the hand-in and leaves the released popup alone.
TEST_F(DailyTasksTest, AHandInWhosePopupWasReleasedWhileItsRewardFlewIsStillReported) {
    StartWithTasks(1);
    HeldFlights flights;
    MenuController::Instance()->Open(MenuTags::dailyTasksPopupMenuTag,
                                     DailyTasksPopupMenuState{
                                         .DailyTaskStatus = PlayerDataManager::DailyTaskStatus(),
                                         .CurrentTime = Player().CurrentTime(),
                                         .CheckItemAvailability = [](ItemType) { return true; },
                                         .RewardsAnimations = &flights,
                                     });
    ASSERT_TRUE(AwaitPopup(MenuTags::dailyTasksPopupMenuTag));
    const QPointer<QQuickItem> popup = Find("DailyTasksPopup");
    const int32_t before = Status().GetWantedAmounts().at(0);
    ReportedHandIns();
    Click(FindChild(Row(1), "HandIn"));
    Step();
    ASSERT_EQ(flights.Landings.size(), 1u);
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([&] { return !popup; },
                          MenuController::ReleaseAfterRestSeconds + 2 * MenuController::RestCheckSeconds));

    flights.LandAll();
    const std::vector<nlohmann::json> handIns = ReportedHandIns();
    ASSERT_EQ(handIns.size(), 1u);
    EXPECT_EQ(handIns.front()["task_index"], 1);
    EXPECT_EQ(handIns.front()["required_item_count"], before - 1);

    // Made anew, the popup shows the slot as the model has it.
    OpenTasks();
    EXPECT_EQ(IsActive(FindChild(Row(1), "HandIn")), before > 1);
}

TEST_F(DailyTasksTest, AHandInWhoseDayTurnedWhileItsRewardFlewLeavesTheNewDayAlone) {
    StartWithTasks(100);
    ASSERT_GT(Slots(), 1);
    // The same tasks, on a day that ends a little after the popup opens.
    constexpr VantDuration DayLeft = VantDuration::FromSeconds(60);
    RestartWith([DayLeft](PlayerModel& player) {
        DailyTaskStatus& status = *player.DailyTaskStatus;
        std::vector<Ptr<const DailyTaskDefinition>> tasks;
        for (size_t slot = 0; slot < status.GetWantedItems().size(); ++slot) {
            for (const DailyTaskDefinition& task : player.Config().DailyTasks.Values()) {
                if (task.RequiredItemType->ConfigKey == status.GetWantedItems().at(slot) &&
                    task.RewardItemType->ConfigKey == status.GetResultItems().at(slot) &&
                    task.RewardItemAmount == status.GetResultMultipliers().at(slot)) {
                    tasks.push_back(&task);
                    break;
                }
            }
        }
        status.StartNewDailyTask(
            tasks, status.GetTotalCompletionReward(), status.GetTotalCompletionAmount(),
            player.CurrentTime() + DayLeft - VantDuration::FromHours(DailyTaskDefinitions::DailyTaskDurationInHours));
    });
    OpenTasks();
    const int last = Slots();
    const ItemType wanted = Status().GetWantedItems().back();
    const int32_t before = Status().GetWantedAmounts().back();
    const VantTime dayEnd = Status().GetEndTime();
    if (last > 3) Drag({540, 500}, {540, 1300});
    Advance(0.5);
    ReportedHandIns();
    SkipTime(dayEnd - Player().CurrentTime() - VantDuration::FromMilliseconds(200));

    // The last hand-in of the day; the popup closes and opens again on the next day before the reward lands.
    Click(FindChild(Row(last), "HandIn"));
    Step();
    ASSERT_EQ(Status().GetWantedAmounts().back(), before - 1);
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    ASSERT_TRUE(StepUntil([&] { return Player().CurrentTime() >= dayEnd; }));
    OpenTasks();
    ASSERT_GT(Status().GetStartTime(),
              dayEnd - VantDuration::FromHours(DailyTaskDefinitions::DailyTaskDurationInHours));
    ASSERT_GT(Flights(), 0u);
    Advance(3);

    const std::vector<nlohmann::json> handIns = ReportedHandIns();
    ASSERT_EQ(handIns.size(), 1u);
    EXPECT_EQ(handIns.front()["task_index"], last);
    EXPECT_EQ(handIns.front()["required_item"], Vantor::EnumToString(wanted));
    EXPECT_EQ(handIns.front()["required_item_count"], before - 1);
    EXPECT_EQ(Status().CountCompletedItems(), 0);
    for (int slot = 1; slot <= Slots(); ++slot) EXPECT_FALSE(IsActive(FindChild(Row(slot), "Done"))) << slot;
}

} // namespace
} // namespace Client
