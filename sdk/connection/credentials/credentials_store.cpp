#include "sdk/connection/credentials/credentials_store.h"

#include "sdk/connection/credentials/atomic_file_read_write_util.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/clog.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

constexpr std::string_view FileName = "VantorCredentials.dat";
constexpr std::string_view DeviceIdKey = "did";
constexpr std::string_view AuthTokenKey = "at";
constexpr std::string_view PlayerIdKey = "pid";

} // namespace

VANT_CLASS(CredentialsData, "Vantor.Core",
    Member(1, DeviceId),
    Member(2, AuthToken, Hide),
    Member(3, PlayerId));

CredentialsStore::CredentialsStore(std::string_view persistentDataPath, IPlayerPreferences& preferences)
    : _path(JoinPath(persistentDataPath, FileName)), _preferences(preferences) {}

LoadedCredentials CredentialsStore::TryGetCredentials() const {
    if (const auto credentials = TryGetFileCredentials()) {
        StoreLegacyCredentials(*credentials);
        return {credentials};
    }
    if (const auto credentials = TryGetLegacyCredentials()) {
        return {credentials, !TryStoreFileCredentials(*credentials)};
    }
    CLog::Warning("Cannot find any credentials, defaulting.");
    return {};
}

bool CredentialsStore::StoreCredentials(const DeviceCredentials& credentials) const {
    StoreLegacyCredentials(credentials);
    return TryStoreFileCredentials(credentials);
}

void CredentialsStore::ClearCredentials() const {
    for (const std::string_view key : {DeviceIdKey, PlayerIdKey, AuthTokenKey}) _preferences.DeleteKey(key);
    // Keys that outlived a crash would bring the credentials back at the next start.
    _preferences.Save();
    AtomicFileReadWriteUtil::DeleteBlob(_path);
}

void CredentialsStore::StoreLegacyCredentials(const DeviceCredentials& credentials) const {
    _preferences.SetString(DeviceIdKey, credentials.DeviceId);
    _preferences.SetString(AuthTokenKey, credentials.AuthToken);
    _preferences.SetString(PlayerIdKey, credentials.PlayerId.ToString());
    _preferences.Save();
}

bool CredentialsStore::TryStoreFileCredentials(const DeviceCredentials& credentials) const {
    return AtomicFileReadWriteUtil::TryWriteBlob(_path, SerializeCredentialsBlob(credentials));
}

std::vector<uint8_t> CredentialsStore::SerializeCredentialsBlob(const DeviceCredentials& credentials) {
    const CredentialsData data{credentials.DeviceId, credentials.AuthToken, credentials.PlayerId};
    return VantSerialization::SerializeTagged(data, VantSerializationFlags::IncludeAll);
}

std::optional<DeviceCredentials> CredentialsStore::TryDeserializeCredentialsBlob(std::span<const uint8_t> blob) {
    try {
        const auto data =
            VantSerialization::DeserializeTagged<CredentialsData>(blob, VantSerializationFlags::IncludeAll);
        if (data.DeviceId.OrEmpty().empty() || data.AuthToken.OrEmpty().empty()) return std::nullopt;
        if (!data.PlayerId.IsValid()) return std::nullopt;
        return DeviceCredentials{*data.DeviceId, *data.AuthToken, data.PlayerId};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<DeviceCredentials> CredentialsStore::TryGetFileCredentials() const {
    const auto blob = AtomicFileReadWriteUtil::TryReadBlob(_path);
    return blob ? TryDeserializeCredentialsBlob(*blob) : std::nullopt;
}

std::optional<DeviceCredentials> CredentialsStore::TryGetLegacyCredentials() const {
    const auto deviceId = _preferences.TryGetString(DeviceIdKey);
    const auto authToken = _preferences.TryGetString(AuthTokenKey);
    const auto playerId = _preferences.TryGetString(PlayerIdKey);
    if (!deviceId || !authToken || !playerId) return std::nullopt;

    try {
        return DeviceCredentials{*deviceId, *authToken, EntityId::ParseFromString(*playerId)};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace Vantor
