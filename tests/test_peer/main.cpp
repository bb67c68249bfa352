// The test peer as a program: a server and a CDN for the game, on the loopback interface, until it is interrupted.
#include <fmt/format.h>

#include <csignal>
#include <span>

#include "logic/game_logic.h"
#include "sdk/connection/connection_types.h"
#include "sdk/connection/messages/message_repository.h"
#include "sdk/core/logging/vantor_logs.h"
#include "sdk/core/text/parse.h"
#include "tests/support/connection/peer/test_peer.h"

namespace {

using namespace Vantor;

constexpr int DefaultGamePort = 9339;
constexpr int DefaultCdnPort = 5550;

// A format string: main fills the three pairs of braces in this order, and a literal brace would
// have to be doubled.
constexpr const char* Usage = R"(Usage: test-peer [options]
Serves the game on 127.0.0.1 until it is interrupted. Players are kept in memory only.

  --content DIR     the folder with SharedGameConfig.vta and Localizations/ (default: {})
  --port N          the game server's port, or 0 for a free one (default: {})
  --cdn-port N      the CDN's port, or 0 for a free one (default: {})
  --tls             speak TLS, under an authority made on the spot; the client's trust store is printed
  --verbose         log every message
  --help            show this text
)";

struct Arguments {
    std::string ContentPath = VELLMOOR_BUILD_DIR "/content";
    int GamePort = DefaultGamePort;
    int CdnPort = DefaultCdnPort;
    bool UseTls = false;
    bool IsVerbose = false;
    bool WantsHelp = false;
};

// Expects the words without the program's name. Of a repeated option the last one counts, and
// words after --help are still checked.
Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // Moves the loop's own index on, so that the value is not read as an option. For "--port
        // 0", i goes from 0 to 1 here and the loop then ends at 2. The next word is taken whatever
        // it looks like: "--content --tls" names a folder "--tls".
        const auto value = [&] {
            if (++i == words.size()) throw ArgumentException(word + " needs a value");
            return words[i];
        };

        if (word == "--content") {
            arguments.ContentPath = value();
        } else if (word == "--port") {
            arguments.GamePort = ParseNumber<uint16_t>(value());
        } else if (word == "--cdn-port") {
            arguments.CdnPort = ParseNumber<uint16_t>(value());
        } else if (word == "--tls") {
            arguments.UseTls = true;
        } else if (word == "--verbose") {
            arguments.IsVerbose = true;
        } else if (word == "--help") {
            arguments.WantsHelp = true;
        } else {
            throw ArgumentException("Unknown option " + word + "; see --help");
        }
    }
    return arguments;
}

// Returns after SIGINT or SIGTERM. The peer is destroyed on the way out, before the authority that
// was declared ahead of it.
void Serve(const Arguments& arguments) {
    // Before any thread starts, so that all of them inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs the signals blocked; with their default action they would end the process
    // before any destructor ran.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameLogic::InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});
    VantMessageRepository::Initialize();

    TestPeerOptions options{
        .GamePort = arguments.GamePort,
        .CdnPort = arguments.CdnPort,
        .Log = {"peer", std::make_shared<EngineLogger>(arguments.IsVerbose ? LogLevel::Debug : LogLevel::Info)},
        .KeepsReceived = false,
    };
    // Declared outside the branch so that it lives as long as the peer that uses its certificate.
    // It stays empty without --tls.
    std::optional<TestCertificateAuthority> authority;
    if (arguments.UseTls) {
        options.Identity = authority.emplace().Issue("DNS:localhost,IP:127.0.0.1");
        fmt::print("Trust store: {}\n", authority->TrustStorePath());
    }

    const TestPeer peer(PeerGame::FromBuiltinData(arguments.ContentPath), options);
    // Asks the peer and not the arguments, because a port given as 0 is chosen only when the peer
    // starts.
    fmt::print("Game server: 127.0.0.1:{}\nCDN: {}\n", peer.Endpoint().ServerPort, *peer.Endpoint().CdnBaseUrl);
    // Into a pipe or a file stdout is fully buffered, and the wait below would hold the addresses
    // back from whoever reads them.
    std::fflush(stdout);

    int signal = 0;
    // Which of the two signals came makes no difference.
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char** argv) try {
    const Arguments arguments = ParseArguments(std::span(argv, static_cast<size_t>(argc)).subspan(1));
    if (arguments.WantsHelp) {
        // Fresh Arguments give the default folder, even when --content was passed along with
        // --help.
        fmt::print(Usage, Arguments().ContentPath, DefaultGamePort, DefaultCdnPort);
    } else {
        Serve(arguments);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "test-peer: {}\n", error.what());
    return 1;
}
