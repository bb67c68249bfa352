// The files in which the offline server keeps the player: the current state and, beside it, the one before it. A store
// writes the state to a ".new" file, moves the current one to ".old" and the new one into its place, so that wherever
// it is interrupted one of the two holds a whole state, and a current file that cannot be read costs the player no more
// than the time between two stores.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

class Executor;

/// The disk refused to give a copy's bytes. It may give them later.
VANT_EXCEPTION(StoredPlayerRefusedException, IOException);

struct DefaultPersistedOfflineState {
    VantTime PersistedAt;
    int32_t PlayerSchemaVersion = 0;
    VantSerialized<IPlayerModelBase> PlayerModel;
};
VANT_DECLARE(DefaultPersistedOfflineState);

/// For the main thread. Must be owned by a `std::shared_ptr`.
class OfflineStateFile final : public std::enable_shared_from_this<OfflineStateFile> {
public:
    /// A disk may refuse a read for a moment; only a read that fails this often in a row makes a copy unreadable.
    static constexpr int ReadAttempts = 4;
    /// How long to wait before each attempt after the first.
    static constexpr std::array<VantDuration, ReadAttempts - 1> ReadRetryDelays = {
        VantDuration::FromMilliseconds(100), VantDuration::FromMilliseconds(500), VantDuration::FromSeconds(2)};

    OfflineStateFile(std::string path, LogChannel log) : _path(std::move(path)), _log(std::move(log)) {}

    /// The current file, then the last good copy: the order in which to try them.
    std::vector<std::string> Copies() const;
    /// None when nothing is there. Tries once: throws `StoredPlayerRefusedException` when the disk refuses the bytes,
    /// whatever the reason, and `InvalidDataException` when they hold no player or a folder is in the copy's place.
    std::optional<DefaultPersistedOfflineState> Read(const std::string& copy, int32_t logicVersion) const;
    /// Renames a copy that cannot be used to a name of its own, for somebody to rescue the player in it. Until that
    /// has succeeded, each write tries it again first, and fails rather than replace the copy.
    void SetAside(const std::string& copy, const std::string& reason);

    // A failure is logged. A write never replaces one that was asked for after it.
    void Write(const DefaultPersistedOfflineState& state, int32_t logicVersion);
    /// Spares the frame the wait for the disk.
    void WriteOn(Executor& workers, const DefaultPersistedOfflineState& state, int32_t logicVersion);

    /// How many of the writes that have ended failed since the last one that succeeded.
    int ConsecutiveFailures() const { return _consecutiveFailures.load(); }
    /// Whether a write that was asked for has yet to end.
    bool IsWriting() const { return _lastEnded.load() < _lastRequested; }

private:
    void WriteBytes(uint64_t sequenceNumber, const std::vector<uint8_t>& bytes);
    struct PendingSetAside {
        std::string Reason;
        bool HasFailed = false;
    };

    void Replace(const std::vector<uint8_t>& bytes);
    /// A folder where a copy belongs would fail every store.
    void MoveAsideFolderAt(const std::string& path);
    /// False while a copy must still be kept from being replaced. Needs the write lock.
    bool TrySetAsidePending();
    void Ended(uint64_t sequenceNumber);

    const std::string _path;
    const LogChannel _log;
    uint64_t _lastRequested = 0;

    std::mutex _writeMutex;
    uint64_t _lastAttempted = 0;
    std::map<std::string, PendingSetAside> _toSetAside;

    std::atomic<uint64_t> _lastEnded = 0;
    std::atomic<int> _consecutiveFailures = 0;
};

} // namespace Vantor
