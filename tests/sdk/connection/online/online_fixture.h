// The SDK's default client and a test peer, with real sockets between them.
#pragma once

#include <gmock/gmock.h>

#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/async/thread_scheduler.h"
#include "sdk/core/http/curl_http_client.h"
#include "tests/support/connection/peer/test_peer.h"
#include "tests/support/connection/test_application.h"

namespace Vantor {

class OnlineTest : public testing::Test, private IVantorLifecycleDelegate {
    // First, since the rest runs in it.
    TestApplication _app;

protected:
    /// Simulated time passes only when the test says so, and all but the sockets run on the test's thread.
    enum class Time { Simulated, Real };

    /// Starts a plain peer.
    explicit OnlineTest(Time time = Time::Simulated);
    ~OnlineTest() override;

    void StartPeer(const TestPeerOptions& options = {});
    /// Launches the application, on what earlier launches have stored, and begins to connect.
    void StartClient(const Nullable<ServerEndpoint>& endpoint = nullptr);
    [[nodiscard]] bool StartSession();
    void StopClient();

    void Frame();
    /// Runs frames, at least one. False if the condition has not come to hold after a long real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    /// The same without frames.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    /// Runs frames in which the player's clock stands still even on real threads, so that they add no ticks.
    [[nodiscard]] bool RunUntilWithoutTicks(const std::function<bool()>& condition);
    void PassTime(VantDuration duration);
    void PassTimeWithoutFrames(VantDuration duration) { _app.Scheduler.Advance(duration); }
    void SetPaused(bool isPaused) { _app.ApplicationPause.Invoke(isPaused); }
    /// The technical string with which the game is told that the connection is lost.
    std::string AwaitError();

    static VantorConnection& Connection() { return VantorSDK::Connection(); }
    static IPlayerClientContext& Context() { return *Ptr(DefaultIntegration::VantorClient::PlayerContext()); }
    static bool IsHealthy();
    static void AddCoins(int32_t amount) { Context().ExecuteAction(TestAddCoins(amount)); }
    TestPlayerModel& Player() const { return _app.Player(); }
    std::vector<std::string> StoredIncidents() { return files.ListFiles("/data/VantorIncidentReports"); }

    // These concern the peer's first account.
    void SendToClient(const MessagePtr& message);
    void Terminate(const Shared<const SessionForceTerminateReason>& reason);
    std::string AuthToken();
    std::vector<int32_t> ReplayedAmounts();

    int NumCdnRequests(const std::string& path);
    /// The endpoint, with a port that refuses connections.
    static ServerEndpoint WithoutServer(ServerEndpoint endpoint);

    CapturedLog& log = _app.Log;
    MemoryFileSystem& files = _app.Files;
    /// For the next launch. It has no waits between attempts.
    ConnectionConfig& config = _app.Options.ConnectionOptions.ConnectionConfig;
    VantorOfflineOptions& offlineOptions = _app.Options.OfflineOptions;
    /// The one that the client trusts.
    TestCertificateAuthority authority;
    std::optional<TestPeer> peer;
    int numSessionsStarted = 0;

private:
    void OnSessionStarted() override { ++numSessionsStarted; }
    void OnSessionLost(const ConnectionLostEvent& lost) override;
    void OnFailedToStartSession(const ConnectionLostEvent& lost) override { OnSessionLost(lost); }

    std::optional<std::string> _error;
    bool _isClockHeld = false;
    CurlHttpClient _http;
    std::optional<ThreadScheduler> _threads;
    std::optional<Executor::Scope> _mainThread;
};

} // namespace Vantor
