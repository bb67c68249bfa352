/*
 * Runs the SDK's runtime inside a simulated application and checks how it starts, follows pauses
 * and frames, and reports errors. A test sets the options, launches or starts a session, and then
 * moves the clock and the frames by hand. The two are separate: a clock that advances without
 * frames stands for a pause or for one long frame. The outcome is read back from the SDK's static
 * state, the captured log and the incident files in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/offline/default_offline_server.h"
#include "sdk/connection/runtime/vantor_sdk_behavior.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "tests/support/connection/test_application.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

VANT_USE_TYPES(RegisterTestApplicationTypes);

constexpr VantDuration Seconds(int64_t seconds) {
    return VantDuration::FromSeconds(seconds);
}

class VantorSDKTest : public testing::Test {
protected:
    size_t NumIncidents() { return app.Files.ListFiles("/data/VantorIncidentReports").size(); }
    static ConnectionStatePtr State() { return VantorSDK::Connection().State(); }
    static LoginDebugDiagnostics Diagnostics(bool isResumption) {
        return VantorSDK::Connection().Delegate().GetLoginDebugDiagnostics(isResumption);
    }

    // Moves the clock alone, so no frame runs during the pause, as on a suspended device. The
    // frame at the end lets the SDK act on the time that has gone by.
    void PauseFor(VantDuration duration) {
        app.ApplicationPause.Invoke(true);
        app.Scheduler.Clock.Advance(duration);
        app.ApplicationPause.Invoke(false);
        app.RunFrame();
    }

    TestApplication app;
};

TEST_F(VantorSDKTest, AFailedStartIsLoggedAndUndone) {
    EXPECT_THAT([] { VantorSDK::Start({}); }, ThrowsMessage<ArgumentException>(HasSubstr("ServerEndpoint")));
    EXPECT_THAT(app.Log.Errors(), ElementsAre(HasSubstr("VantorSDK.Start() failed and will not be operational")));
    EXPECT_FALSE(VantorSDK::IsRunning());

    // The SDK needs exactly one behavior. With none in place and automatic creation off, the
    // launch fails as missing one; with one made by hand and automatic creation on, there would be
    // two, and it fails again.
    app.Options.AutoCreateVantorSDKBehavior = false;
    EXPECT_THAT([&] { app.Launch(); }, ThrowsMessage<VantorInitializationError>(HasSubstr("is missing")));
    const VantorSDKBehavior behavior(app);
    app.Options.AutoCreateVantorSDKBehavior = true;
    EXPECT_THAT([&] { app.Launch(); }, ThrowsMessage<VantorInitializationError>(HasSubstr("Only one behavior")));

    app.Options.AutoCreateVantorSDKBehavior = false;
    app.Launch();
    app.Log.Clear();
    // Three starts have failed before the one that worked. Had any of them left its log output
    // attached, this message would appear more than once.
    VantorSDK::Logs().Vantor.Info("once");
    EXPECT_EQ(app.Log.Lines().size(), 1u);
}

TEST_F(VantorSDKTest, OfflineThereIsNoUploaderNoCdnAndNothingToProbe) {
    app.Options.AppInfoOptions.BuildVersion = BuildVersion{.Version = std::string("3")};
    app.StartSession();
    EXPECT_EQ(VantorSDK::IncidentUploader(), nullptr);
    EXPECT_TRUE(VantorSDK::CdnAddress().IsEmpty());
    EXPECT_EQ(VantorSDK::BuildVersion().CommitId, "undefined");

    bool hasReport = false;
    // No frame runs before the check, so the callback has to be called before this returns.
    // Offline there is nothing to ask over the network, and no URL is requested.
    VantorSDK::StartNewNetworkDiagnosticsReport([&](const NetworkDiagnosticReport&) { hasReport = true; });
    EXPECT_TRUE(hasReport);
    EXPECT_TRUE(app.Http.RequestedUrls.empty());
}

TEST_F(VantorSDKTest, APauseBeforeTheFirstStartIsOnlyRecorded) {
    const VantorSDKBehavior behavior(app);
    // A resume without a pause before it changes nothing.
    app.ApplicationPause.Invoke(false);
    EXPECT_EQ(VantorSDK::ApplicationPauseStatus(), ApplicationPauseStatus::Running);

    app.ApplicationPause.Invoke(true);
    app.Scheduler.Clock.Advance(Seconds(3));
    // A second pause must not restart the measurement. The clock stands still from here to the
    // resume, so a restart would give 0 seconds instead of 3.
    app.ApplicationPause.Invoke(true);
    app.ApplicationPause.Invoke(false);
    EXPECT_EQ(VantorSDK::ApplicationPauseStatus(), ApplicationPauseStatus::ResumedFromPauseThisFrame);
    EXPECT_EQ(VantorSDK::ApplicationLastPauseDuration(), Seconds(3));
    // The resumed status lasts for the rest of the frame, and the end of the frame turns it back
    // to Running.
    app.EndOfFrame.Invoke();
    EXPECT_EQ(VantorSDK::ApplicationPauseStatus(), ApplicationPauseStatus::Running);
}

TEST_F(VantorSDKTest, OnlyTheFirstFrameMayReportAResumeWithoutAPause) {
    app.Launch();
    app.Log.Clear();
    // In the frame of the launch, a resume without a pause is accepted silently. After the first
    // full frame the same call is logged and ignored.
    app.ApplicationPause.Invoke(false);
    EXPECT_THAT(app.Log.Lines(), testing::IsEmpty());

    app.RunFrame();
    app.ApplicationPause.Invoke(false);
    EXPECT_THAT(app.Log.Lines(),
                ElementsAre(HasSubstr("Received application unpause while application was already running. Ignored.")));
    EXPECT_EQ(VantorSDK::ApplicationPauseStatus(), ApplicationPauseStatus::Running);
}

TEST_F(VantorSDKTest, OnlyAPauseAnnouncedJustBeforeMayLastLonger) {
    app.StartSession();
    // Announces a pause of up to 300 seconds. It begins 0.9 seconds later, soon enough to count,
    // so the session outlives 200 seconds of suspension.
    VantorSDK::OnApplicationAboutToBePaused("sign-in", Seconds(300));
    app.RunFor(VantDuration::FromMilliseconds(900));
    app.Log.Clear();
    PauseFor(Seconds(200));
    app.RunFrame();
    EXPECT_TRUE(State().As<Connected>());
    EXPECT_THAT(app.Log.Lines(), Contains(testing::ContainsRegex("Received ClientLifecycleHintPausing.*sign-in")));
    EXPECT_TRUE(app.Log.Contains("Received ClientLifecycleHintUnpausing"));
    EXPECT_TRUE(app.Log.Contains("Received ClientLifecycleHintUnpaused"));
    EXPECT_FALSE(VantorSDK::ApplicationPauseReason());

    // The first announcement was used up by its pause, so a new one is needed. This time a whole
    // second passes before the pause. The announcement has then expired, the usual limit applies,
    // and the same 200 seconds end the session, without an incident report.
    VantorSDK::OnApplicationAboutToBePaused("sign-in", Seconds(300));
    app.RunFor(Seconds(1));
    PauseFor(Seconds(200));
    EXPECT_TRUE(app.Log.Contains("declared reason missed due to timeout: sign-in"));
    EXPECT_TRUE(State().As<TransientError::AppTooLongSuspended>());
    EXPECT_EQ(NumIncidents(), 0u);
}

TEST_F(VantorSDKTest, ALongFrameHasALimitOfItsOwn) {
    app.Options.ConnectionOptions.ConnectionConfig.MaxSessionRetainingFrameDuration = Seconds(10);
    app.StartSession();
    // Eleven seconds exceed the frame limit of ten, but they are spent in a pause and do not count
    // as a frame.
    PauseFor(Seconds(11));
    EXPECT_TRUE(State().As<Connected>());

    // The same eleven seconds without a pause are one long frame, and the session ends.
    app.Scheduler.Clock.Advance(Seconds(11));
    app.RunFrame();
    EXPECT_TRUE(State().As<TransientError::AppTooLongSuspended>());
}

TEST_F(VantorSDKTest, EachSpellOfErrorIsOneIncident) {
    for (size_t expected : {1, 2}) {
        app.StartSession();
        VantorSDK::Connection().CloseWithError(false, MakeShared<TransientError::Closed>());
        // Many frames pass in the error state, yet the number of reports grows by one in each
        // round: 1 after the first error, 2 after the second.
        app.RunFor(Seconds(1));
        EXPECT_EQ(NumIncidents(), expected);
    }
}

TEST_F(VantorSDKTest, TheDeviceIsReadInFullOnceAndThenOnlyWhereItChanges) {
    app.System.DeviceModel = std::string("Tablet");
    app.StartSession();
    // The starting point for the later comparisons, which are about further full reads and not
    // about how many the start itself takes.
    const int readsAtStart = app.FullReads;
    const PlayerIncidentTracker& tracker = *VantorSDK::IncidentTracker();
    EXPECT_EQ(tracker.Circumstances().SystemInfo.DeviceModel, "Tablet");

    app.RunFor(Seconds(2));
    EXPECT_EQ(app.FullReads, readsAtStart);

    // One frame is enough to pick up both changes. The device model has to survive the partial
    // update, and the count of full reads must stay as it was.
    app.System.BatteryLevel = 0.25f;
    app.Platform.InternetReachability = std::string("NotReachable");
    app.RunFrame();
    EXPECT_EQ(tracker.Circumstances().SystemInfo.BatteryLevel, 0.25f);
    EXPECT_EQ(tracker.Circumstances().PlatformInfo.InternetReachability, "NotReachable");
    EXPECT_EQ(tracker.Circumstances().SystemInfo.DeviceModel, "Tablet");
    EXPECT_EQ(app.FullReads, readsAtStart);
}

TEST_F(VantorSDKTest, AChangeOfMaintenanceIsAnnouncedOnceAndExperimentsFollowTheSession) {
    struct EventfulServer final : DefaultOfflineServer {
        EventfulServer() : DefaultOfflineServer({}) {
            // Subscribed in the constructor, ahead of the client, so the experiment is already in
            // the message when the client reads it. The event hands out a const message, hence the
            // cast.
            OnReceive.SubscribePermanently([](const MessagePtr& message) {
                if (const auto* start = message.As<SessionProtocol::SessionStartSuccess>()) {
                    const_cast<SessionProtocol::SessionStartSuccess*>(start)->ActiveExperiments->push_back(
                        {PlayerExperimentId::FromString("Prices"), ExperimentVariantId::FromString("Low")});
                }
            });
        }
    };
    struct Delegate final : DefaultVantorConnectionDelegate {
        std::shared_ptr<MessageTransport> CreateOfflineTransport(const VantorOfflineOptions&) override {
            const auto server = std::make_shared<EventfulServer>();
            // Kept so that the test can later reach the server and push messages to the client.
            OfflineServer = server;
            return server;
        }
    };
    const auto delegate = std::make_shared<Delegate>();
    app.Options.ConnectionOptions.ConnectionDelegate = delegate;
    app.StartSession();
    EXPECT_FALSE(VantorSDK::ActiveExperiments()[PlayerExperimentId::FromString("Prices")].IsInControlGroup());

    // The handler fails on purpose: each announcement leaves one error in the log, so a single
    // error after two identical updates means that the second was not announced. The mode itself
    // is stored in spite of the exception.
    const Subscription failing = VantorSDK::MaintenanceModeChanged().Subscribe([] { throw IOException("no view"); });
    const ScheduledMaintenanceMode schedule{.StartAt = VantTime::Now() + Seconds(600)};
    for (int repeat = 0; repeat < 2; ++repeat) {
        Cast<EventfulServer>(*delegate->OfflineServer)
            .SendToClient(MakeShared<UpdateScheduledMaintenanceMode>(schedule));
        app.RunFrame();
    }
    EXPECT_EQ(VantorSDK::MaintenanceMode().MaintenanceStartAt, schedule.StartAt);
    EXPECT_THAT(app.Log.Errors(), ElementsAre(HasSubstr("MaintenanceModeChanged handler failed with")));
}

TEST_F(VantorSDKTest, JobsShareAFrameUpToItsBudgetAndKeepTheirErrors) {
    app.Launch();
    std::vector<int> done;
    for (int job : {1, 2, 3}) {
        VantorSDK::RunOnEngineThreadAsync([&, job] {
            // Each job uses up 30 ms of the simulated clock. After two of them the frame has spent
            // 60 ms, which is over its budget, and the third waits for the next frame.
            app.Scheduler.Clock.Advance(VantDuration::FromMilliseconds(30));
            done.push_back(job);
        });
    }
    const Task<int> failing = VantorSDK::RunOnEngineThreadAsync([]() -> int { throw IOException("no"); });
    const Task<int> answer = VantorSDK::RunOnEngineThreadAsync([] { return 42; });

    app.RunFrame();
    EXPECT_THAT(done, ElementsAre(1, 2));
    app.RunFrame();
    EXPECT_THAT(done, ElementsAre(1, 2, 3));
    // The exception stays in the task and is thrown again to whoever asks for the result; the jobs
    // after it still run.
    EXPECT_THROW(failing.Result(), IOException);
    EXPECT_EQ(answer.Result(), 42);

    // The task is discarded at once, so nobody can ask for its error, and it goes to the log as a
    // warning.
    VantorSDK::RunOnEngineThreadAsync([] { throw IOException("nobody looks"); });
    app.RunFrame();
    EXPECT_THAT(app.Log.Warnings(), Contains(testing::ContainsRegex("Unobserved .*nobody looks")));
}

TEST_F(VantorSDKTest, LoginDiagnosticsFollowThePause) {
    app.StartSession();
    const LoginDebugDiagnostics fresh = Diagnostics(false);
    EXPECT_TRUE(fresh.ExpectSessionResumptionPing && fresh.Session && fresh.ServerConnection);
    EXPECT_FALSE(fresh.IncidentReport || fresh.CurrentPauseDuration || fresh.DurationSincePauseEnd ||
                 fresh.DurationSincePlayerContextUpdate);

    app.ApplicationPause.Invoke(true);
    app.Scheduler.Clock.Advance(Seconds(4));
    // Nothing has updated the connection or the player since the clock moved, so all three
    // durations equal the 4 seconds of the pause.
    const LoginDebugDiagnostics paused = Diagnostics(true);
    EXPECT_EQ(paused.CurrentPauseDuration, Seconds(4));
    EXPECT_EQ(paused.DurationSinceConnectionUpdate, Seconds(4));
    EXPECT_EQ(paused.DurationSincePlayerContextUpdate, Seconds(4));

    app.ApplicationPause.Invoke(false);
    app.RunFor(Seconds(2));
    EXPECT_EQ(Diagnostics(true).DurationSincePauseEnd, Seconds(2));
    EXPECT_FALSE(Diagnostics(true).CurrentPauseDuration);

    app.Quit();
    // Uses a delegate of its own, since Diagnostics goes through the connection of a running SDK.
    // Without one the call does not throw: the reason goes into DiagnosticsError and the timestamp
    // stays at the epoch.
    const LoginDebugDiagnostics failed = DefaultVantorConnectionDelegate().GetLoginDebugDiagnostics(false);
    EXPECT_THAT(failed.DiagnosticsError.OrEmpty(), HasSubstr("has not been started"));
    EXPECT_EQ(failed.Timestamp, VantTime::Epoch);
}

} // namespace
} // namespace Vantor
