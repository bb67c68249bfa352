// The file in which the offline server keeps the player. Whenever a write is interrupted, the file holds the previous
// state or the new one.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

class Executor;

struct DefaultPersistedOfflineState {
    VantTime PersistedAt;
    int32_t PlayerSchemaVersion = 0;
    VantSerialized<IPlayerModelBase> PlayerModel;
};
VANT_DECLARE(DefaultPersistedOfflineState);

/// For the main thread. Must be owned by a `std::shared_ptr`.
class OfflineStateFile final : public std::enable_shared_from_this<OfflineStateFile> {
public:
    OfflineStateFile(std::string path, LogChannel log) : _path(std::move(path)), _log(std::move(log)) {}

    /// None when there is no file. Throws when it cannot be read or decoded.
    std::optional<DefaultPersistedOfflineState> Read(int32_t logicVersion) const;
    /// Renames the file, for somebody to rescue the player in it. If that fails, nothing is written any more.
    void MoveAside(const std::exception& reason);

    // A failure is logged. A write never replaces one that was asked for after it.
    void Write(const DefaultPersistedOfflineState& state, int32_t logicVersion);
    /// Spares the frame the wait for the disk.
    void WriteOn(Executor& workers, const DefaultPersistedOfflineState& state, int32_t logicVersion);

private:
    void WriteBytes(uint64_t sequenceNumber, const std::vector<uint8_t>& bytes);

    const std::string _path;
    const LogChannel _log;
    bool _mustBePreserved = false;
    uint64_t _lastRequested = 0;

    std::mutex _writeMutex;
    uint64_t _lastAttempted = 0;
};

} // namespace Vantor
