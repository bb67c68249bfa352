// One session of one player with both of its sides: a client context that runs the player, and a follower journal that
// knows nothing but the serialized flushes and replays them on a copy of its own.
#pragma once

#include <deque>
#include <stdexcept>

#include "logic/player/player_model.h"
#include "sdk/model/client/default_player_client_context.h"
#include "sdk/model/client/player_messages.h"
#include "sdk/model/journal/follower_journal.h"

namespace GameLogic {

/// The rules have proved not to be deterministic. The message says where, and shows the difference.
struct Divergence : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReplayedSession {
public:
    /// The consistency checkers write what they find to `log`.
    ReplayedSession(const Shared<IPlayerModelBase>& serverPlayer, const LogChannel& log, bool enableConsistencyChecks);

    /// The client's copy.
    const PlayerModel& Player() { return Cast<PlayerModel>(_client.Journal().StagedModel()); }
    /// The server's copy, which has seen what was flushed.
    PlayerModel& ServerPlayer() { return Cast<PlayerModel>(_server->StagedModel()); }

    VantActionResult DryRun(const PlayerActionBase& action) { return _client.DryExecuteAction(action); }
    /// The side that its class names issues it.
    VantActionResult Execute(const Shared<PlayerActionBase>& action);

    // These three throw a `Divergence` at the first checksum that differs.
    /// One frame of the client, however long. The server's acknowledgement arrives in the next.
    void RunFrame(VantDuration duration);
    void Flush();
    /// Replaces the server's copy by one that is read back from its bytes.
    void ReloadServerPlayer();

private:
    VantActionResult IssueOnServer(const PlayerActionBase& action, bool isSynchronized);
    void ReplayFlushes();
    void Replay(const PlayerFlushActions& flush);
    Shared<const PlayerActionBase> ActionToReplay(const Shared<const PlayerActionBase>& received);

    VantTime _now;
    int32_t _logicVersion;
    DefaultPlayerClientContext _client;
    Owned<ModelJournal::Follower> _server;

    std::deque<MessagePtr> _flushes;
    Nullable<JournalPosition> _acknowledged;
    OrderedDictionary<int32_t, Shared<const PlayerActionBase>> _synchronizedActions;
    int32_t _lastTrackingId = 0;
    std::string _firstConflict;
};

} // namespace GameLogic
