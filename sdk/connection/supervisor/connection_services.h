// All that a connection needs from the rest of the SDK and from the device.
#pragma once

#include <memory>
#include <string>

#include "sdk/config/language_info.h"
#include "sdk/connection/credentials/player_preferences.h"
#include "sdk/connection/diagnostics/network_diagnostics.h"
#include "sdk/connection/supervisor/application_pause_state.h"
#include "sdk/connection/supervisor/download.h"
#include "sdk/connection/transport/tcp_message_transport.h"
#include "sdk/core/core_options.h"
#include "sdk/core/ids/content_hash.h"

namespace Vantor {

class MessageDispatcher;
class PlayerIncidentTracker;
class VantorLogs;

class ILocalizationDownload : public IDownload {
public:
    /// Only once completed.
    virtual void SetAsActiveLocalization() = 0;
};

/// The owner of the active language, as far as starting a session concerns it.
class ISessionLocalization {
public:
    virtual ~ISessionLocalization() = default;

    // Null and none while there is no language.
    virtual LanguageId ActiveLocalizationLanguage() const = 0;
    virtual ContentHash ActiveLocalizationVersion() const = 0;

    virtual std::unique_ptr<ILocalizationDownload> BeginFetchLanguage(LanguageId language, ContentHash version,
                                                                      CancellationToken token) = 0;
};

/// What is referred to must outlive the connection, and the HTTP client also the scheduler's work. The constructor of
/// the connection uses only the scheduler, the logs and the preferences.
struct ConnectionServices {
    /// Its scheduler serves the whole connection. The owner runs the main thread's work once a frame.
    NetworkServices Network;
    IHttpClient& Http;
    const VantorLogs& Logs;
    IPlayerPreferences& Preferences;
    MessageDispatcher& Dispatcher;
    ISessionLocalization& Localization;
    const ApplicationPauseState& Pause;
    /// Nothing is reported once it is gone.
    std::weak_ptr<PlayerIncidentTracker> Incidents;

    VantorCoreOptions CoreOptions;
    Vantor::BuildVersion BuildVersion;
    /// Random, and the same for as long as the process runs.
    uint32_t AppLaunchId = 0;
    Nullable<std::string> DeviceModel;
    /// Holds the credentials and the config cache.
    std::string PersistentDataPath;
    /// Holds the config that the offline game runs on.
    std::string StreamingAssetsPath;
    Vantor::ReferenceHosts ReferenceHosts;
};

} // namespace Vantor
