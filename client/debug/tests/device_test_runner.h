// Runs the game's own tests inside the running game, one after another, and keeps what each recorded in a folder of
// the run: results.json, and per test its events, log lines and screenshots. A launch that asks for the automated tests
// starts it; the game quits when the tests are over.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/debug/tests/device_test_list.h"
#include "client/debug/tests/process_arguments.h"
#include "engine/scene/component.h"

namespace Client {

struct DeviceTestResult {
    std::string Name;
    bool Passed = false;
    /// The step that failed and why; empty when the test passed.
    std::string FailedStep;
    std::string Failure;
    /// The names of the events, and the files of the screenshots in the test's folder.
    std::vector<std::string> Events;
    std::vector<std::string> Screenshots;
};

/// What the run came to; it outlives the runner, which ends with the game.
struct DeviceTestRun {
    std::vector<DeviceTestResult> Results;
    bool Finished = false;

    bool Passed() const;
    /// "GameplayTests.TestGameplay failed at step 'Click the skip blocker': …", one line for each failure.
    std::string FailureSummary() const;
};

class DeviceTestRunner : public Engine::Component {
public:
    struct Options {
        ProcessArguments Arguments;
        std::filesystem::path ResultsFolder;
        /// Quits the game when the tests are over.
        bool QuitWhenDone = true;
        /// The tests begin once the game has started, with its main scene and without its loading screen, as a test
        /// farm starts them once the app is up.
        bool WaitForTheGame = true;
        /// Empty means the game's own tests.
        std::vector<DeviceTest> Tests;
    };

    /// Starts on an object of its own that survives the loading of scenes.
    static DeviceTestRunner* Start(Options options, std::shared_ptr<DeviceTestRun> run);

protected:
    void Start() override;

private:
    static constexpr double StartTimeoutSeconds = 120;

    Engine::Routine RunAll();
    Engine::Routine WaitForTheGameToStart();
    Engine::Routine RunOne(const DeviceTest& test);
    void SaveResults() const;

    Options _options;
    std::shared_ptr<DeviceTestRun> _run;
};

} // namespace Client
