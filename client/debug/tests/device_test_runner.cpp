/*
 * Drives a test run from launch to quit. The static `Start` sets up the component, whose own
 * `Start` launches `RunAll`; that waits for the game, awaits the tests in list order, marks the
 * run finished, saves the results and quits if asked. Results gather in the `DeviceTestRun` shared
 * with the caller. A test that throws a standard exception becomes a failed result, and the next
 * one still runs.
 */
#include "client/debug/tests/device_test_runner.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "client/app/loading/loading_screen.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/debug/tests/test_recorder.h"
#include "engine/app/application.h"
#include "engine/frame/frame_clock.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

using Vantor::Format;

// `all_of` is true for an empty list, so `Finished` is needed: without it a run that has not yet
// completed a test would count as passed.
bool DeviceTestRun::Passed() const {
    return Finished && std::ranges::all_of(Results, &DeviceTestResult::Passed);
}

// Empty exactly when `Passed` is true.
std::string DeviceTestRun::FailureSummary() const {
    std::string summary;
    if (!Finished) summary = "The tests did not finish.\n";
    for (const DeviceTestResult& result : Results) {
        if (result.Passed) continue;
        summary += Format("{0} failed at step '{1}': {2}\n", result.Name, result.FailedStep, result.Failure);
    }
    return summary;
}

DeviceTestRunner* DeviceTestRunner::Start(Options options, std::shared_ptr<DeviceTestRun> run) {
    if (options.Tests.empty()) {
        DeviceTestList list;
        ListDeviceTests(list);
        options.Tests = list.Tests();
    }
    QQuickItem* object = Engine::CreateObject("DeviceTestRunner");
    // Loading a scene would otherwise destroy the object, and the routine of the run with it.
    Engine::Scenes::KeepAcrossLoads(object);
    auto* runner = new DeviceTestRunner();
    // Both are set before the component is attached, since its `Start` reads the options and the
    // routine writes into the run.
    runner->_options = std::move(options);
    runner->_run = std::move(run);
    Engine::AttachComponent(object, runner);
    return runner;
}

void DeviceTestRunner::Start() {
    Vantor::EngineLog::Write(Vantor::EngineLogType::Log, "Starting the tests: " + _options.Arguments.ToString());
    StartRoutine(RunAll());
}

// Does not fail on a timeout: after 120 seconds the tests begin anyway, and whatever they miss
// shows up as their own failure.
Engine::Routine DeviceTestRunner::WaitForTheGameToStart() {
    const double startedAt = Engine::Time::RealNow();
    co_await Engine::WaitUntil([startedAt] {
        const bool started =
            Engine::Scenes::CurrentName() == SceneLoaderHelper::MainScene && !Engine::FindInScene<ILoadingScreen>();
        return started || Engine::Time::RealNow() - startedAt >= StartTimeoutSeconds;
    });
}

Engine::Routine DeviceTestRunner::RunAll() {
    if (_options.WaitForTheGame) co_await WaitForTheGameToStart();
    for (const DeviceTest& test : _options.Tests) co_await RunOne(test);

    // Must come before saving, because the "passed" value in the file comes from `Passed`, which
    // is false while the run is unfinished.
    _run->Finished = true;
    SaveResults();
    if (_options.QuitWhenDone) Engine::Application::Instance().Quit();
}

Engine::Routine DeviceTestRunner::RunOne(const DeviceTest& test) {
    // Declared before the test, which keeps a reference to it, so that it is destroyed after the
    // test.
    TestRecorder recorder(_options.ResultsFolder / SafeFileName(test.Name));
    const std::unique_ptr<BaseTest> instance = test.Create(recorder);
    DeviceTestResult result{.Name = test.Name};
    try {
        co_await test.Run(*instance);
        result.Passed = true;
    } catch (const std::exception& error) {
        // The last step that the test announced, or "Start" if it failed before announcing one.
        result.FailedStep = instance->CurrentStep();
        result.Failure = Vantor::DescribeException(error);
    }
    // Logged before `Save`, so that the verdict is among the lines that are saved.
    recorder.Log(result.Passed ? test.Name + " passed"
                               : Format("{0} failed at step '{1}': {2}", test.Name, result.FailedStep, result.Failure));
    recorder.Save();
    for (const TestRecorder::Event& event : recorder.Events()) result.Events.push_back(event.Name);
    result.Screenshots = recorder.Screenshots();
    _run->Results.push_back(std::move(result));
}

void DeviceTestRunner::SaveResults() const {
    nlohmann::ordered_json tests = nlohmann::ordered_json::array();
    for (const DeviceTestResult& result : _run->Results) {
        // In a braced list of pairs that each begin with a string, nlohmann sees an object, so
        // every test becomes one object of the array. The folder goes through `SafeFileName` as in
        // `RunOne`, or it would not match the recorder's folder.
        tests.push_back({{"name", result.Name},
                         {"passed", result.Passed},
                         {"failedStep", result.FailedStep},
                         {"failure", result.Failure},
                         {"folder", SafeFileName(result.Name)},
                         {"events", result.Events},
                         {"screenshots", result.Screenshots}});
    }
    const ProcessArguments& arguments = _options.Arguments;
    const nlohmann::ordered_json results = {{"testRunId", arguments.TestRunId.ValueOr({})},
                                            {"deviceName", arguments.DeviceName.ValueOr({})},
                                            {"passed", _run->Passed()},
                                            {"tests", tests}};
    // An ofstream makes no folders: if the results folder does not exist, the stream is in a
    // failed state and the check below throws.
    std::ofstream file(_options.ResultsFolder / "results.json");
    file << results.dump(2) << '\n';
    if (!file) throw Vantor::IOException("Cannot write the results into " + _options.ResultsFolder.string());
}

} // namespace Client
