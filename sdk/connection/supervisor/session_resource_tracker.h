// The config, the patches and the language with which the client asks for a session: what it has of them, and the
// downloads of what the server has demanded instead. What has arrived is kept from one attempt to the next.
#pragma once

#include <memory>

#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/supervisor/config_downloader.h"
#include "sdk/connection/supervisor/connection_game_config_info.h"
#include "sdk/connection/supervisor/connection_services.h"
#include "sdk/connection/supervisor/connection_state.h"

namespace Vantor {

class SessionResourceTracker {
public:
    struct PollResult {
        /// The last of the pending downloads has just arrived.
        bool IsCorrectionServed = false;
        Shared<ConnectionState> Error;
    };

    struct SessionConfig {
        Shared<const ISharedGameConfig> Config;
        ConnectionGameConfigInfo Info;
    };

    SessionResourceTracker(ISessionLocalization& localization, LogChannel log)
        : _localization(localization), _log(std::move(log)) {}

    SessionProtocol::SessionResourceProposal GetResourceProposal() const;

    void BeginDownloads(const SessionProtocol::SessionResourceCorrection& correction,
                        const ConfigDownloader& downloader, const CancellationToken& token);
    /// Takes into use what has arrived.
    PollResult Poll();
    void DropDownloads();

    bool HasConfigArchive() const { return _archive.has_value(); }
    SessionConfig ImportConfig(const SessionProtocol::SessionStartSuccess& sessionStart) const;

private:
    ISessionLocalization& _localization;
    const LogChannel _log;

    std::unique_ptr<ILocalizationDownload> _missingLocalization;
    std::unique_ptr<DownloadTaskWrapper<ConfigArchive>> _missingArchive;
    std::unique_ptr<DownloadTaskWrapper<ConfigDownloader::MaybePatches>> _missingPatches;

    std::optional<ConfigArchive> _archive;
    ConfigDownloader::MaybePatches _patches;
};

} // namespace Vantor
