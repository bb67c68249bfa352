// Keeps the three values that a device logs in with across runs: in a file, and in three preference keys, the older
// format, which are still written and serve when the file does not.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/connection/credentials/player_preferences.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct DeviceCredentials {
    std::string DeviceId;
    std::string AuthToken;
    EntityId PlayerId;

    bool operator==(const DeviceCredentials&) const = default;
};

/// The payload of the credentials file.
struct CredentialsData {
    Nullable<std::string> DeviceId;
    Nullable<std::string> AuthToken;
    EntityId PlayerId;
};
VANT_DECLARE(CredentialsData);

struct LoadedCredentials {
    /// None for a new device.
    std::optional<DeviceCredentials> Credentials;
    /// The credentials came from the preference keys and could not be moved into the file.
    bool PendingIOError = false;
};

/// Holds nothing itself: any number of stores may stand for the same folder.
class CredentialsStore {
public:
    CredentialsStore(std::string_view persistentDataPath, IPlayerPreferences& preferences);

    const std::string& GetCredentialStorePath() const { return _path; }

    /// Also brings the copy that was not read up to date.
    LoadedCredentials TryGetCredentials() const;
    /// Whether the file was written; the keys always are.
    bool StoreCredentials(const DeviceCredentials& credentials) const;
    /// Throws `IOException` when the file cannot be deleted.
    void ClearCredentials() const;

    void StoreLegacyCredentials(const DeviceCredentials& credentials) const;
    bool TryStoreFileCredentials(const DeviceCredentials& credentials) const;

    static std::vector<uint8_t> SerializeCredentialsBlob(const DeviceCredentials& credentials);
    /// None for damaged bytes, and for credentials that lack a part.
    static std::optional<DeviceCredentials> TryDeserializeCredentialsBlob(std::span<const uint8_t> blob);

private:
    std::optional<DeviceCredentials> TryGetFileCredentials() const;
    std::optional<DeviceCredentials> TryGetLegacyCredentials() const;

    std::string _path;
    IPlayerPreferences& _preferences;
};

} // namespace Vantor
