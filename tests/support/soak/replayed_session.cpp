/*
 * Plays the same session on a client and on a server journal, and throws a Divergence when their
 * checksums differ. Execute gives an action to the client or issues it from the server, depending
 * on the flags of its type. What the client flushes is queued, then replayed by Flush or RunFrame,
 * which stage each operation and commit it against the client's checksum. The first conflict is
 * kept until both sides have reached the same point, so that the error can compare their states.
 */
#include "tests/support/soak/replayed_session.h"

#include <algorithm>

#include "sdk/model/actions/model_action_repository.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"

namespace GameLogic {
namespace {

constexpr auto OverNetwork = VantSerializationFlags::SendOverNetwork;
constexpr int32_t FirstOperation = 1;

// The client's player is rebuilt from bytes, so that the client does not work on the server's own
// object and the two can drift apart if the rules allow it.
Shared<IPlayerModelBase> SendToClient(const IPlayerModelBase& player) {
    const VantSerialized<IPlayerModelBase> bytes(player, OverNetwork, player.LogicVersion);
    const Shared<IPlayerModelBase> copy = bytes.Deserialize(player.GetDataResolver(), player.LogicVersion);
    copy->SetGameConfig(player.GameConfig);
    copy->LogicVersion = player.LogicVersion;
    return copy;
}

Owned<ModelJournal::Follower> Follow(Shared<IModel> player, JournalPosition position) {
    auto journal = MakeOwned<ModelJournal::Follower>(LogChannel::Empty());
    journal->Setup(std::move(player), position);
    return journal;
}

std::string Describe(const CommitResult& conflict) {
    if (conflict.HasCheckpointDrift) return "The server's player differs from a replay on a copy of it";
    return Format(
        "The checksums differ on tick {0}, after {1}", conflict.ConflictAfterPosition.Tick,
        conflict.ConflictAction ? PrettyPrint::Compact(*conflict.ConflictAction).ToString() : "the tick itself");
}

// Uses the bytes that the checksum is computed from, so a difference that causes a conflict can be
// found in this text.
std::string DumpChecksummedState(const PlayerModel& player) {
    FlatIOBuffer buffer;
    JournalUtil::ComputeChecksum(buffer, player);
    return TaggedWireSerializer::ToString(buffer.Contents());
}

/// The printer leaves out private members, such as the states of events, so the bytes are compared as well.
std::string Compare(const PlayerModel& client, const PlayerModel& server) {
    constexpr size_t Context = 300;
    const std::string ofClient = DumpChecksummedState(client);
    const std::string ofServer = DumpChecksummedState(server);
    const size_t first = std::ranges::mismatch(ofClient, ofServer).in1 - ofClient.begin();
    // Starts up to 300 characters before the difference, without going below zero: a mismatch at
    // 1000 starts at 700, one at 120 starts at 0. The mismatch never lies beyond the end of the
    // shorter text, so both calls to substr get a valid start.
    const size_t start = first - std::min(first, Context);

    return Format("Client vs server: {0}\nThe client's bytes, where they first differ:\n{1}\nThe server's:\n{2}",
                  PrettyPrinter::Difference(client, server), ofClient.substr(start, 2 * Context),
                  ofServer.substr(start, 2 * Context));
}

} // namespace

// The order of the members matters: the client is built from the time and the version, and the
// server's journal from the client's staged position. The lambda holds this, so the session must
// stay at its address.
ReplayedSession::ReplayedSession(const Shared<IPlayerModelBase>& serverPlayer, const LogChannel& log,
                                 bool enableConsistencyChecks)
    : _now(serverPlayer->CurrentTime()),
      _logicVersion(serverPlayer->LogicVersion),
      _client({.Log = log,
               .PlayerModel = SendToClient(*serverPlayer),
               .CurrentOperation = FirstOperation,
               .PlayerId = serverPlayer->GetPlayerId(),
               .LogicVersion = _logicVersion,
               .SendMessageToServer =
                   [this](MessagePtr flush) {
                       // Only queued here, because the client is still in the middle of sending.
                       // The replay comes once its call has returned.
                       _flushes.push_back(std::move(flush));
                       return true;
                   },
               .EnableConsistencyChecks = enableConsistencyChecks,
               .StartTime = _now}),
      _server(Follow(serverPlayer, _client.Journal().StagedPosition())) {}

VantActionResult ReplayedSession::Execute(const Shared<PlayerActionBase>& action) {
    const auto issuer = ModelActionRepository::Instance().SpecFromType.At(&DynamicTypeOf(*action)).ExecuteFlags;
    if (issuer == ModelActionExecuteFlags::LeaderSynchronized) return _client.ExecuteAction(action);
    return IssueOnServer(*action, issuer == ModelActionExecuteFlags::FollowerSynchronized);
}

VantActionResult ReplayedSession::IssueOnServer(const PlayerActionBase& action, bool isSynchronized) {
    const VantSerialized<PlayerActionBase> bytes(action, OverNetwork, _logicVersion);
    // The server runs an unpacked copy too, so a member that is lost in serialization is missing
    // on both sides and not just at the client.
    const Shared<const PlayerActionBase> own = bytes.Deserialize(ServerPlayer().GetDataResolver(), _logicVersion);
    const int32_t trackingId = ++_lastTrackingId;

    // The context does not tell the result of a server's action, so that of the checks stands in for it.
    VantActionResult result = DryRun(*own);
    if (isSynchronized) {
        // Stored before the client hears of it, since its flush will bring back only a marker with
        // this tracking id.
        _synchronizedActions.Add(trackingId, own);
        _client.ExecuteServerAction(PlayerEnqueueSynchronizedServerAction(bytes, trackingId));
    } else {
        // A server that is behind the client may judge the action otherwise, which is no fault of the rules.
        Flush();
        _client.ExecuteServerAction(PlayerExecuteUnsynchronizedServerAction(bytes, trackingId));
        // Applied outside the flushed operations, just after the client ran the same action. The
        // flush above has brought the server up to date, and the real result replaces that of the
        // dry run.
        _server->ModifyHistoryInPlace(
            [&](JournalPosition, IModel& player) { result = ModelUtil::RunAction(player, *own); });
    }
    return result;
}

void ReplayedSession::RunFrame(VantDuration duration) {
    // The position comes from a commit in an earlier replay. Exchanging it for null makes sure
    // that each one is used once.
    if (_acknowledged) _client.PurgeSnapshotsUntil(*std::exchange(_acknowledged, nullptr));
    _now += duration;
    _client.Update(_now);
    ReplayFlushes();
}

void ReplayedSession::Flush() {
    _client.FlushActions();
    ReplayFlushes();
}

void ReplayedSession::ReloadServerPlayer() {
    // Queued flushes must reach the old journal first, because the new one starts from the old
    // one's checkpoint.
    Flush();
    _server = Follow(_server->CheckpointModel(), _server->CheckpointPosition());
}

void ReplayedSession::ReplayFlushes() {
    const auto replayAll = [this] {
        // Removed only after the replay, which reads the message by reference.
        for (; !_flushes.empty(); _flushes.pop_front()) Replay(Cast<PlayerFlushActions>(*_flushes.front()));
    };
    replayAll();
    if (_firstConflict.empty()) return;

    // The client keeps no past states, so the server catches up with it to show how they differ.
    _client.FlushActions();
    // With a conflict on record, Replay only stages operations and commits no more, so this cannot
    // replace the first conflict.
    replayAll();
    throw Divergence(Format("{0}. At the end of that frame:\n{1}", _firstConflict, Compare(Player(), ServerPlayer())));
}

// The checksums of a flush form one flat list, from which each operation takes as many as it has
// steps. With operations of 1, 3 and 1 steps, the second takes those at index 1 to 3 and the third
// the one at index 4.
void ReplayedSession::Replay(const PlayerFlushActions& flush) {
    std::span<const uint32_t> checksums = flush.Checksums;
    for (const auto& operation : flush.Operations.Deserialize(ServerPlayer().GetDataResolver(), _logicVersion)) {
        const auto expected = checksums.first(operation.NumSteps);
        checksums = checksums.subspan(operation.NumSteps);
        if (operation.Action) {
            _server->StageAction(ActionToReplay(operation.Action), expected);
        } else {
            _server->StageTick(expected);
        }

        // A commit compares only its last checksum, so each one gets a commit of its own.
        if (expected.back() == NoChecksumComputed || !_firstConflict.empty()) continue;
        // Commits everything staged so far, including earlier operations that came without a
        // checksum.
        const CommitResult result = _server->Commit(_server->StagedPosition());
        if (result.HasConflict) _firstConflict = Describe(result);
        // Kept for the next frame, when the client may drop its snapshots up to here.
        _acknowledged = operation.EndPosition();
    }
}

Shared<const PlayerActionBase> ReplayedSession::ActionToReplay(const Shared<const PlayerActionBase>& received) {
    const auto* marker = received.As<PlayerSynchronizedServerActionMarker>();
    if (!marker) return received;

    // Held by a pointer of its own before the entry is removed, so the action outlives its place
    // in the table.
    const Shared<const PlayerActionBase> action = _synchronizedActions.At(marker->TrackingId);
    _synchronizedActions.Remove(marker->TrackingId);
    return action;
}

} // namespace GameLogic
