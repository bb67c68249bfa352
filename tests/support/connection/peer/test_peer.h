// A game server and its CDN on the loopback interface, for any game. It speaks the real protocol, replays each player
// on a model of its own, resumes sessions, and misbehaves as its script says. It keeps nothing once it stops.
//
//     TestPeer peer(game);
//     peer.With([](PeerState& state) { state.Script.CutAfterBytesSent = 7; });
//     // Connect a client to peer.Endpoint().
#pragma once

#include <type_traits>

#include "sdk/connection/messages/server_endpoint.h"
#include "tests/support/connection/peer/peer_listener.h"
#include "tests/support/connection/peer/peer_state.h"
#include "tests/support/sdk/loopback_http_server.h"

namespace Vantor {

struct TestPeerOptions {
    // 0 takes a free port.
    int GamePort = 0;
    int CdnPort = 0;
    /// With one, the game server speaks TLS. The CDN never does.
    std::optional<ServerIdentity> Identity;
    /// Written to on the peer's thread.
    LogChannel Log = LogChannel::Empty();
    /// Every message stays in memory, for a test to look at.
    bool KeepsReceived = true;
};

class TestPeer {
public:
    explicit TestPeer(PeerGame game, const TestPeerOptions& options = {});

    ServerEndpoint Endpoint() const;
    const PeerGame& Game() const { return _state.Game; }

    /// Serves the game's config, patches and languages until it is scripted otherwise.
    LoopbackHttpServer& Cdn() { return _cdn; }
    std::string ConfigPath() const;
    std::string PatchesPath() const;
    std::string LanguagePath(LanguageId language) const;
    static constexpr const char* StatusHintPath = "/Volatile/serverStatusHint.json";

    /// Calls `use` with the state, on the peer's thread, and gives its result.
    template <class Use>
    auto With(const Use& use) {
        using Result = std::invoke_result_t<const Use&, PeerState&>;
        if constexpr (std::is_void_v<Result>) {
            _listener.Run([&] { use(_state); });
        } else {
            std::optional<Result> result;
            _listener.Run([&] { result = use(_state); });
            return std::move(*result);
        }
    }

    void SetScript(PeerScript script);

    template <class Message>
    std::vector<Shared<const Message>> Received() {
        return With([](const PeerState& state) { return state.ReceivedOf<Message>(); });
    }

private:
    PeerState _state;
    const bool _usesTls;
    LoopbackHttpServer _cdn;
    /// Last, so that its thread ends first.
    PeerListener _listener;
};

} // namespace Vantor
