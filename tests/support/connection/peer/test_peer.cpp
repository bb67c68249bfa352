#include "tests/support/connection/peer/test_peer.h"

#include "tests/support/connection/peer/peer_connection.h"

namespace Vantor {

TestPeer::TestPeer(PeerGame game, const TestPeerOptions& options)
    : _state{std::move(game), options.Log, options.KeepsReceived},
      _usesTls(options.Identity.has_value()),
      _cdn(options.CdnPort),
      _listener(options.GamePort, options.Identity, [this](std::shared_ptr<PeerSocket> socket) {
          return [connection = std::make_shared<PeerConnection>(_state, std::move(socket))](
                     std::span<const uint8_t> bytes) { connection->Receive(bytes); };
      }) {
    _cdn.Serve(ConfigPath(), Game().SharedConfig.ToBytes());
    if (Game().Patches) _cdn.Serve(PatchesPath(), Game().Patches->ToBytes());
    for (const auto& [language, blob] : Game().Languages) _cdn.Serve(LanguagePath(language), blob);
    _cdn.Script(StatusHintPath, {{.Body = "{}"}});
}

ServerEndpoint TestPeer::Endpoint() const {
    return {.ServerHost = "127.0.0.1", .ServerPort = _listener.Port(), .EnableTls = _usesTls, .CdnBaseUrl = _cdn.Url()};
}

std::string TestPeer::ConfigPath() const {
    return Format("/GameConfig/SharedGameConfig/{0}", Game().SharedConfig.Version());
}

std::string TestPeer::PatchesPath() const {
    return Format("/GameConfig/SharedGameConfigPatches/{0}", Game().Patches.value().Version);
}

std::string TestPeer::LanguagePath(LanguageId language) const {
    return Format("/GameConfig/Localizations/{0}.vtc/{1}", language, Game().LocalizationVersions().At(language));
}

void TestPeer::SetScript(PeerScript script) {
    With([&](PeerState& state) { state.Script = std::move(script); });
}

} // namespace Vantor
