/*
 * Checks how device tests are asked for, run and recorded. Launch extras and command line options
 * are parsed first; then a runner works through three small coroutine tests in a live scene, and
 * the shared run object is compared with the files written to a temporary folder. A game test
 * follows for the skip blocker that the smoke test clicks, and a last one covers the file names
 * used for recordings.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <fstream>
#include <nlohmann/json.hpp>

#include "client/account/terms/terms_popups.h"
#include "client/app/screen/click_blocker.h"
#include "client/debug/tests/device_test_runner.h"
#include "client/debug/tests/test_recorder.h"
#include "client/game/launcher.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/object.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The start key is given the value "false" here and the tests are still asked for, because its
// presence alone decides. Without extras the flag is off and both texts are empty.
TEST(ProcessArgumentsTest, TheStartKeyCountsByItsPresence) {
    EXPECT_EQ(ProcessArguments::Read(LaunchExtras()).ToString(),
              "RunAutomatedTests: False, TestRunId: '', DeviceName: ''");

    LaunchExtras extras({{std::string(ProcessArguments::ARG_START_TESTS), "false"},
                         {std::string(ProcessArguments::ARG_TEST_RUN_ID), "run-7"},
                         {std::string(ProcessArguments::ARG_DEVICE_NAME), "Pixel 9"}});
    const ProcessArguments arguments = ProcessArguments::Read(extras);
    EXPECT_TRUE(arguments.RunAutomatedTests);
    EXPECT_EQ(arguments.ToString(), "RunAutomatedTests: True, TestRunId: 'run-7', DeviceName: 'Pixel 9'");
    EXPECT_EQ(arguments.GameId, "Vorn3");
}

TEST(ProcessArgumentsTest, TheCommandLineAsksForTheTests) {
    const LaunchOptions plain = LaunchOptions::Parse({});
    EXPECT_FALSE(plain.StartTests);
    // A null QString tells an option that was not given from one given as an empty text.
    EXPECT_TRUE(plain.TestRunId.isNull());

    const LaunchOptions options = LaunchOptions::Parse(
        {"--start-tests", "--test-run-id", "nightly", "--device-name", "ci", "--test-results", "out"});
    EXPECT_TRUE(options.StartTests);
    EXPECT_EQ(options.TestRunId, "nightly");
    EXPECT_EQ(options.DeviceName, "ci");
    EXPECT_EQ(options.TestResults, "out");
}

/// Waits of the base, each as a test of its own.
class WaitingTests : public BaseTest {
public:
    using BaseTest::BaseTest;

    // Passes because the object appears while the wait is still running. The result arrives
    // through the shared holder, which can be read only after the co_await has returned.
    Engine::Routine FindsALateObject() {
        Step("Wait for Late");
        const Found<QQuickItem> found = Finding<QQuickItem>();
        co_await WaitForObject("Late", LookupTimeoutMs, found);
        EventRecorder.RecordEvent(Engine::NameOf(found->data()));
    }

    // The step name set first is what the result reports as the failed step. The wait throws after
    // 2000 ms, so the event after it is never recorded and the result's event list stays empty.
    Engine::Routine GivesUpOnAMissingObject() {
        Step("Wait for Missing");
        co_await WaitForObject("Missing", 2000, Finding<QQuickItem>());
        EventRecorder.RecordEvent("not reached");
    }

    // Searches below a parent for the parent's own name. The search includes its starting point,
    // so both holders end up with the same item. The screenshot name has a space in it to show how
    // it is turned into a file name.
    Engine::Routine FindsTheParentItself() {
        const Found<QQuickItem> parent = Finding<QQuickItem>();
        co_await WaitForObject("Parent", 1000, parent);
        const Found<QQuickItem> found = Finding<QQuickItem>();
        co_await WaitForTransform(*parent, "Parent", 1000, found);
        if (*found == *parent) EventRecorder.RecordEvent("the parent itself");
        TakeScreenshot("Parent found");
    }
};

class DeviceTestRunnerTest : public ViewTest {
protected:
    // Registers the three coroutines under one case name, which becomes the first half of the
    // result folders, as in "WaitingTests.FindsALateObject". Start returns before the tests are
    // done, so callers must step the scene until Finished is set.
    std::shared_ptr<DeviceTestRun> RunWaitingTests() {
        DeviceTestList list;
        list.Case<WaitingTests>("WaitingTests")
            .Test("FindsALateObject", &WaitingTests::FindsALateObject)
            .Test("GivesUpOnAMissingObject", &WaitingTests::GivesUpOnAMissingObject)
            .Test("FindsTheParentItself", &WaitingTests::FindsTheParentItself);
        auto run = std::make_shared<DeviceTestRun>();
        // Neither quitting nor waiting for the game is wanted: the test process has to live on,
        // and this scene holds no game.
        DeviceTestRunner::Start(
            {.ResultsFolder = Folder(), .QuitWhenDone = false, .WaitForTheGame = false, .Tests = list.Tests()}, run);
        return run;
    }

    std::filesystem::path Folder() const { return _folder.path().toStdString(); }

    // Reads one recorded file of one test line by line. A file that cannot be opened gives an
    // empty list and no error, so callers should check for content they expect.
    std::vector<std::string> Lines(const std::string& test, const char* file) const {
        std::ifstream stream(Folder() / test / file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

private:
    // Removes the folder with everything in it when the fixture is destroyed, so recorded files
    // must be read within the test.
    QTemporaryDir _folder;
};

TEST_F(DeviceTestRunnerTest, RunsTheMarkedTestsAndKeepsWhatTheyRecorded) {
    Make("Item { objectName: \"Parent\"; Item { objectName: \"Child\" } }");
    const auto run = RunWaitingTests();
    // The object is made about 1.5 seconds into the first test, well after its first look has
    // found nothing. The scene made before stays in place, since the third test still finds
    // "Parent" in it.
    Advance(1.5);
    Make("Item { objectName: \"Late\" }");
    ASSERT_TRUE(StepUntil([&] { return run->Finished; }, 10));

    // All three results are present although the second test fails: a failure ends its own test
    // and the run goes on. Results keep the order of registration, which the indexes below rely
    // on.
    ASSERT_EQ(run->Results.size(), 3u);
    EXPECT_TRUE(run->Results[0].Passed);
    EXPECT_THAT(run->Results[0].Events, ElementsAre("Late"));
    const auto waits = std::ranges::count(Lines("WaitingTests.FindsALateObject", "log.txt"),
                                          std::string("Log: Waiting for GameObject: Late"));
    EXPECT_EQ(waits, 3) << "found on the third look, after two waits";

    const DeviceTestResult& missing = run->Results[1];
    EXPECT_FALSE(missing.Passed);
    EXPECT_EQ(missing.FailedStep, "Wait for Missing");
    EXPECT_THAT(missing.Failure, HasSubstr("No object with ID: Missing was found within timeout: 2000 ms"));
    EXPECT_TRUE(missing.Events.empty());

    EXPECT_TRUE(run->Results[2].Passed);
    EXPECT_THAT(run->Results[2].Events, ElementsAre("the parent itself"));
    EXPECT_THAT(run->Results[2].Screenshots, ElementsAre("Parent_found.png"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "WaitingTests.FindsTheParentItself" / "Parent_found.png"));

    // One failed test is enough to fail the whole run, and the summary names the test together
    // with the step it had reached.
    EXPECT_FALSE(run->Passed());
    EXPECT_THAT(run->FailureSummary(),
                HasSubstr("WaitingTests.GivesUpOnAMissingObject failed at step 'Wait for Missing': "));
    std::ifstream file(Folder() / "results.json");
    const auto results = nlohmann::json::parse(file);
    EXPECT_FALSE(results["passed"].get<bool>());
    // The JSON lists the tests in the same order as the results, so index 1 is again the missing
    // object.
    EXPECT_EQ(results["tests"][1]["failedStep"], "Wait for Missing");
    EXPECT_THAT(Lines("WaitingTests.FindsALateObject", "events.txt"), testing::Contains(HasSubstr(" Late")));
}

class SkipBlockerInGameTest : public GameTest {
protected:
    // Set in the constructor so that it already holds when the test body calls StartGame.
    SkipBlockerInGameTest() { TellsTheStory = true; }
};

// The smoke test clicks the skip blocker itself, as a tap reaches it: while the skip button is shown that is a skip.
TEST_F(SkipBlockerInGameTest, AClickOnTheSkipBlockerSkipsOnlyWhileTheSkipButtonIsShown) {
    StartGame();
    Advance(1);
    Click("SlideSkip");
    // A new player accepts the terms before the first scene.
    ASSERT_TRUE(StepUntil([] { return MenuController::Instance()->OpenMenuTag() == MenuTags::acceptTermsMenuTag; }));
    Advance(0.5);
    Click("AcceptTerms");
    Advance(2);
    DialogueRunner& runner = *DialogueRunner::Instance();
    ASSERT_TRUE(runner.IsDialogueShown());
    ClickBlocker& blocker = *runner.InputBlockerSkip();

    // With the button hidden the same click must have no effect. The second that passes afterwards
    // leaves time for a late reaction to show before the dialogue is checked.
    Engine::SetActive(Find("SkipButton"), false);
    blocker.OnPointerClick({});
    Advance(1);
    EXPECT_TRUE(runner.IsDialogueShown());
    EXPECT_FALSE(runner.IsDialogCompleted());
    EXPECT_FALSE(Engine::IsActive(Find("Garage")));

    Engine::SetActive(Find("SkipButton"), true);
    blocker.OnPointerClick({});
    // Completion is checked straight after the click, without a step in between, while the garage
    // is looked for only after a second has passed.
    EXPECT_TRUE(runner.IsDialogCompleted());
    Advance(1);
    EXPECT_TRUE(Engine::IsActive(Find("Garage")));
}

TEST(TestRecorderTest, FileNamesStayInsideTheFolder) {
    EXPECT_EQ(SafeFileName("First-scene-loaded"), "First-scene-loaded");
    // Each slash becomes an underscore and so does a leading dot, while later dots stay. The
    // result has no separator left, so it names one file inside the folder. An empty name becomes
    // "_", because a file needs some name.
    EXPECT_EQ(SafeFileName("../../etc/passwd"), "_._.._etc_passwd");
    EXPECT_EQ(SafeFileName(""), "_");
}

} // namespace
} // namespace Client
