/*
 * Checks the table that turns a connection error and the progress of the connection into a message
 * for the player, a code and the action to follow. Each case builds an error state, passes it with
 * its progress to ConnectionErrorState::Of and compares the finished text. The same error can lead
 * to different codes, depending on how far the connection got and on what the network probe said.
 */
#include "client/app/session/connection_error_state.h"

#include "client/ui/texts/loc_man.h"
#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Vantor;
using ConnectionErrorStateTest = ViewTest;
using Transient = TransientError;
using Terminal = TerminalError;
using Reason = SessionForceTerminateReason;

struct Case {
    ConnectionStatePtr Error;
    const char* TextKey;
    const char* Code;
    // An omitted probe status means no result, a third case beside true and false: the failed
    // resource fetch gives 1333a for true, 1333b for false and 1333c for none.
    ConnectionStatistics::CurrentConnectionStats Progress = {};
    ActionAfterError Action = ActionAfterError::Reconnect;
};

template <class TReason>
ConnectionStatePtr Terminated() {
    return MakeShared<Transient::SessionForceTerminated>(MakeShared<TReason>());
}

// The client's range is fixed at 5 to 6. A server at 7 to 8 is newer, so the game must be updated;
// one at 3 to 4 is older, so the player can only reconnect; 6 to 7 overlaps and is shown as
// maintenance.
ConnectionStatePtr ServerAccepts(int32_t min, int32_t max) {
    return MakeShared<Terminal::LogicVersionMismatch>(VantVersionRange{5, 6}, VantVersionRange{min, max});
}

TEST_F(ConnectionErrorStateTest, EachErrorHasItsTextCodeAndWayOut) {
    using enum Transient::Timeout::TimeoutSource;
    using Fetch = Transient::ConfigFetchFailed;
    using Cluster = Transient::ClusterNotReady;
    using Tls = Transient::TlsError;
    const auto closed = MakeShared<Transient::Closed>();
    const auto fetchFailed = MakeShared<Fetch>(nullptr, Fetch::FailureSource::ResourceFetch);

    // Some codes are shared: a ban and a missing termination reason both end in 1321e, and commit
    // and checksum mismatches both give 1328.
    const Case cases[] = {
        {closed, "connection_lost", "1310", {.HasCompletedSessionInit = true, .NetworkProbeStatus = false}},
        {closed, "could_not_connect", "1311", {.NetworkProbeStatus = false}},
        {closed, "could_not_connect", "1312"},
        {MakeShared<Transient::Timeout>(Connect), "could_not_connect", "1313", {.NetworkProbeStatus = false}},
        {MakeShared<Transient::Timeout>(ResourceFetch), "could_not_connect", "1314", {.NetworkProbeStatus = true}},
        {MakeShared<Transient::Timeout>(Stream), "connection_lost", "1315", {.NetworkProbeStatus = false}},
        {MakeShared<Cluster>(Cluster::ClusterStatus::ClusterStarting), "server_maintenance", "1317"},
        {MakeShared<Cluster>(Cluster::ClusterStatus::ClusterShuttingDown), "server_maintenance", "1318"},
        {fetchFailed, "unknown_error", "1333a", {.NetworkProbeStatus = true}},
        {fetchFailed, "unknown_error", "1333b", {.NetworkProbeStatus = false}},
        {fetchFailed, "unknown_error", "1333c"},
        {MakeShared<Fetch>(nullptr, Fetch::FailureSource::Activation), "unknown_error", "1333d"},
        {Terminated<Reason::ReceivedAnotherConnection>(), "received_another_connection", "1321a"},
        {Terminated<Reason::ClientTimeTooFarAhead>(), "connection_lost", "1321g"},
        {Terminated<Reason::PlayerBanned>(), "unknown_error", "1321e"},
        {MakeShared<Transient::SessionForceTerminated>(nullptr), "unknown_error", "1321e"},
        {MakeShared<Terminal::InMaintenance>(), "server_maintenance", "1324", {}, ActionAfterError::Maintenance},
        {ServerAccepts(7, 8), "version_not_supported", "1326", {}, ActionAfterError::UpdateGame},
        {ServerAccepts(3, 4), "version_not_supported_too_new", "1326a"},
        {ServerAccepts(6, 7), "server_maintenance", "1327"},
        {MakeShared<Tls>(Tls::ErrorCode::NotEncrypted), "could_not_connect", "1332c"},
        {MakeShared<Terminal::CommitIdMismatch>("a", "b"), "unknown_error", "1328"},
        {MakeShared<PlayerChecksumMismatchConnectionError>(1, nullptr, ""), "unknown_error", "1328"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Code);
        const auto state = ConnectionErrorState::Of(*expected.Error, {expected.Progress});
        // Checked separately because both sides of the next comparison look up the same key, so a
        // missing text could go unnoticed there.
        EXPECT_TRUE(LocMan::HasString(expected.TextKey));
        EXPECT_EQ(state.ErrorString, LocMan::Get(expected.TextKey) + " (Error code " + expected.Code + ")");
        EXPECT_EQ(state.AfterError, expected.Action);
    }
}

} // namespace
} // namespace Client
