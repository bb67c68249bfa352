// The test server that a whole play runs against, and the pace at which the game's frames meet it.
#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "engine/scene/scenes.h"
#include "logic/game_logic.h"
#include "sdk/connection/connection_types.h"
#include "sdk/connection/integration/vantor_client.h"
#include "tests/support/connection/peer/test_peer.h"
#include "tests/support/sdk/test_time.h"

namespace Client {

class PeerPlay {
public:
    /// Starts the server once, on the game's built-in data, and points the game at it.
    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) {
        if (!_peer) _peer.emplace(GameLogic::PeerGame::FromBuiltinData(environment.BuiltinDataPath));
        const GameLogic::ServerEndpoint endpoint = _peer->Endpoint();
        deployment.ServerHost = *endpoint.ServerHost;
        deployment.ServerPort = endpoint.ServerPort;
        deployment.CdnBaseUrl = *endpoint.CdnBaseUrl;
        environment.References = {"localhost", "localhost", "localhost"};
    }

    /// Holds the simulated clock back, or the client's time-outs would pass before the server could answer. In a
    /// session the clock runs ahead of the wall clock, by less on a slower machine, as the suite's time factor tells.
    void Pace(double seconds) {
        const double speedInSession = 20 / Vantor::Testing::TimeScale();
        const double speed = Vantor::DefaultIntegration::VantorClient::PlayerModel() ? speedInSession : 0.5;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds / speed));
        if (_peer) _peer->With([](GameLogic::PeerState&) {});
    }

    GameLogic::TestPeer& Peer() { return *_peer; }

private:
    std::optional<GameLogic::TestPeer> _peer;
};

/// A fixture's whole play, against the test server instead of the game's built-in one.
template <class Play>
class OnThePeer : public Play {
protected:
    ~OnThePeer() override { Engine::Scenes::UnloadEverything(); }

    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        GameLogic::InitializeGameLogic({.RegisterTypes = Vantor::RegisterConnectionTypes});
        _play.Configure(deployment, environment);
    }

    void BeforeFrame(double seconds) override {
        _play.Pace(seconds);
        Play::BeforeFrame(seconds);
    }

    PeerPlay _play;
};

} // namespace Client
