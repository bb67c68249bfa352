/*
 * Connects the real client to a test peer over sockets and steps the client by hand, frame by
 * frame, from the test's thread. The constructor prepares the launch options and a first peer; a
 * test then launches the client and pumps it until a condition holds. RunUntil puts a frame before
 * each check and leaves the looping to WaitUntil, which runs the scheduler's due work and gives up
 * after Patience. A lost session or a failed start leaves its text in _error, which StartSession
 * and AwaitError look at.
 */
#include "tests/sdk/connection/online/online_fixture.h"

#include <thread>

#include "sdk/connection/supervisor/connection_lost_event.h"
#include "sdk/connection/transport/network/asio_network.h"
#include "tests/support/sdk/test_time.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

namespace VantorClient = DefaultIntegration::VantorClient;

VANT_USE_TYPES(RegisterTestApplicationTypes);

constexpr std::chrono::seconds Patience(30);
constexpr std::chrono::microseconds PollInterval(300);
constexpr VantDuration SimulatedFrame = VantDuration::FromMilliseconds(100);

} // namespace

OnlineTest::OnlineTest(Time time) {
    VantorServices& services = _app.Options.Services;
    services.Network = std::make_shared<AsioNetwork>(authority.TrustStorePath());
    services.Http = &_http;
    services.References = {"localhost", "localhost", "localhost"};
    if (time == Time::Real) {
        // The scheduler has to exist before the scope built on its main-thread executor. The
        // members are declared in the same order, so the scope ends first.
        services.Scheduler = &_threads.emplace();
        _mainThread.emplace(*_threads->MainThread());
        config.SessionResumptionAttemptMaxDuration = VantDuration::FromSeconds(Patience.count());
        config.SessionResumptionAttemptConnectionInterval = VantDuration::Zero;
    }
    config.ConnectAttemptInterval = VantDuration::Zero;
    _app.Options.LifecycleDelegate = static_cast<IVantorLifecycleDelegate*>(this);
    StartPeer();
}

OnlineTest::~OnlineTest() {
    // _app is declared first and so destroyed last, yet its options hold plain pointers to _http
    // and _threads. Quitting here ends their use while both still exist.
    StopClient();
    if (HasFailure()) std::fputs(Join("\n", log.Lines()).c_str(), stderr);
}

void OnlineTest::StartPeer(const TestPeerOptions& options) {
    PeerGame game{VantorCore::Options(), VantorCore::MakePlayerModel, TestApplication::BuildConfig()};
    game.Languages.Add(LanguageId::FromString("en"), MakeTestLanguage("en", "Hello from afar").Uncompress());
    peer.emplace(std::move(game), options);
}

void OnlineTest::StartClient(const Nullable<ServerEndpoint>& endpoint) {
    // An error left over from an earlier session would make the next StartSession fail at once.
    _error.reset();
    _app.Options.ConnectionOptions.ServerEndpoint = endpoint.ValueOr(peer->Endpoint());
    _app.Launch();
    VantorClient::Connect();
}

bool OnlineTest::StartSession() {
    StartClient();
    return RunUntil([&] { return VantorClient::PlayerContext() || _error; }) && !_error;
}

void OnlineTest::StopClient() {
    _app.Quit();
}

void OnlineTest::Frame() {
    // Even on real threads the player's clock is the simulated one, which makes a fast test tick like a long game.
    if (_threads && !_isClockHeld) _app.Scheduler.Clock.Advance(TestApplication::FrameDuration);
    // Due work runs first, so that the update in the same frame can see its results.
    _app.Scheduler.RunUntilIdle();
    VantorClient::Update();
    _app.EndOfFrame.Invoke();
}

bool OnlineTest::RunUntil(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        Frame();
        return condition();
    });
}

bool OnlineTest::RunUntilWithoutTicks(const std::function<bool()>& condition) {
    _isClockHeld = true;
    const bool holds = RunUntil(condition);
    _isClockHeld = false;
    return holds;
}

bool OnlineTest::WaitUntil(const std::function<bool()>& condition) {
    return Vantor::Testing::WaitOnTheWallClock(
        [&] {
            _app.Scheduler.RunUntilIdle();
            return condition();
        },
        Patience, [] { std::this_thread::sleep_for(PollInterval); });
}

void OnlineTest::PassTime(VantDuration duration) {
    // Rounds up to whole steps: 250 ms become three steps of 100 ms. The short real sleep before
    // each gives the sockets time to deliver between frames.
    for (VantDuration passed; passed < duration; passed = passed + SimulatedFrame) {
        std::this_thread::sleep_for(PollInterval);
        _app.Scheduler.Advance(SimulatedFrame);
        Frame();
    }
}

std::string OnlineTest::AwaitError() {
    // After a timeout the text names the state that the connection is stuck in, so a failed
    // comparison shows it.
    return RunUntil([&] { return _error.has_value(); }) ? *_error : "still " + Connection().State()->ToString();
}

void OnlineTest::OnSessionLost(const ConnectionLostEvent& lost) {
    _error = lost.TechnicalErrorString;
}

bool OnlineTest::IsHealthy() {
    const ConnectionStatePtr state = Connection().State();
    return state.As<Connected>() && state.As<Connected>()->IsHealthy;
}

void OnlineTest::SendToClient(const MessagePtr& message) {
    peer->With([&](PeerState& state) { state.Send(state.Accounts.at(0), message); });
}

void OnlineTest::Terminate(const Shared<const SessionForceTerminateReason>& reason) {
    peer->With([&](PeerState& state) { state.Terminate(state.Accounts.at(0), reason); });
}

std::string OnlineTest::AuthToken() {
    return peer->With([](PeerState& state) { return state.Accounts.at(0).AuthToken; });
}

std::vector<int32_t> OnlineTest::ReplayedAmounts() {
    std::vector<int32_t> amounts;
    for (const auto& action : peer->With([](PeerState& state) { return state.Accounts.at(0).Player.Actions; })) {
        // Actions of other types are left out: after 5 added coins, a server grant of 100 and 20
        // more coins, the result is 5, 20.
        if (const auto* addition = action.As<TestAddCoins>()) amounts.push_back(addition->Amount);
    }
    return amounts;
}

int OnlineTest::NumCdnRequests(const std::string& path) {
    return static_cast<int>(std::ranges::count(peer->Cdn().Requests(), path, &ReceivedHttpRequest::Path));
}

ServerEndpoint OnlineTest::WithoutServer(ServerEndpoint endpoint) {
    // Reserved, and below the range from which free ports are handed out.
    endpoint.ServerPort = 1;
    return endpoint;
}

} // namespace Vantor
