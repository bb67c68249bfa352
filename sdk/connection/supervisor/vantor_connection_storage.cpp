// What a connection keeps on the device between runs: its credentials and its configs.
#include "sdk/connection/supervisor/config_downloader.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/logging/vantor_logs.h"

namespace Vantor {

void VantorConnection::LoadCredentials() {
    LoadedCredentials loaded =
        CredentialsStore(_services.PersistentDataPath, _services.Preferences).TryGetCredentials();
    // Kept before the early return, so that an I/O error is remembered even when no credentials
    // came back with it.
    _credentialsPendingIOError = loaded.PendingIOError;
    if (!loaded.Credentials) return _log.Info("Registering new device");

    _credentials = std::move(*loaded.Credentials);
    _log.Debug("Found device credentials: deviceId={DeviceId}, playerId={PlayerId}", _credentials.DeviceId,
               _credentials.PlayerId);
}

// The result tells whether the credentials are in order on the device: it is what the store
// returned, or true in offline mode, where neither the store nor `_credentials` is touched.
bool VantorConnection::HandleCredentialsChanged(const LoginCredentialsChangedInfo& update) {
    if (update.Change == LoginCredentialsChangedInfo::ChangeType::PlayerIdChanged) {
        _log.Info("Server updated our PlayerId on login success: old={OldPlayerId}, new={NewPlayerId}",
                  _credentials.PlayerId, update.PlayerId);
    }
    // What the offline server makes up must not replace the key to a real account.
    if (_endpoint.IsOfflineMode()) return true;

    // Replaced after the log line above, which still needs the old PlayerId, and before the store
    // is written, so this connection uses the new values even if saving fails. An absent device id
    // or token becomes an empty string.
    _credentials = {update.DeviceId.OrEmpty(), update.AuthToken.OrEmpty(), update.PlayerId};
    _log.Info("Saving credentials: deviceId={DeviceId}, playerId={PlayerId}", _credentials.DeviceId,
              _credentials.PlayerId);
    return CredentialsStore(_services.PersistentDataPath, _services.Preferences).StoreCredentials(_credentials);
}

// Put together anew for each request, so it picks up the CDN address and offline mode as they are
// at that moment.
ConfigDownloader VantorConnection::Downloader() const {
    return {.Scheduler = _services.Network.Tasks,
            .Http = _services.Http,
            .Retries = FetchRetryPolicy::For(FetchSubject::Configuration, _services.Logs.Config, Config),
            .IsOfflineMode = _endpoint.IsOfflineMode(),
            .CdnAddress = _cdnAddress,
            .PersistentDataPath = _services.PersistentDataPath,
            .StreamingAssetsPath = _services.StreamingAssetsPath};
}

Task<Shared<const ISharedGameConfig>> VantorConnection::GetSpecializedGameConfigAsync(ContentHash configVersion,
                                                                                      ContentHash patchesVersion,
                                                                                      GameConfigSpecializationKey key,
                                                                                      CancellationToken token) const {
    // The downloader is a temporary that ends with this statement, while the returned task may
    // still be running.
    return Downloader().GetSpecializedGameConfigAsync(configVersion, patchesVersion, std::move(key), std::move(token));
}

} // namespace Vantor
