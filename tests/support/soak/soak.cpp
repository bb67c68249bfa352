/*
 * Deals actions to a player on a client while a server's copy replays what the client flushes. A
 * run is a chain of sessions: each takes turns until its share of actions is used up and ends by
 * serializing the server's copy, from which the next session starts after a simulated absence. One
 * seeded die makes the choices and a manual clock is moved by hand, so the order of draws and
 * clock steps is part of the result. A divergence, or an exception from a well-formed action, ends
 * the run; an exception from a malformed one costs just its session.
 */
#include "tests/support/soak/soak.h"

#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/mail_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/game_logic.h"
#include "sdk/core/text/strings.h"
#include "sdk/features/activables/activable_debug_actions.h"
#include "sdk/model/actions/server_action_markers.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "tests/support/logic/sample_game.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/soak/action_dealer.h"
#include "tests/support/soak/purposeful_moves.h"
#include "tests/support/soak/replayed_session.h"

namespace GameLogic {
namespace {

constexpr int32_t MostActionsInSession = 300;
constexpr int32_t LongestAbsenceMinutes = 30 * 60;
constexpr int32_t LongestFrameMilliseconds = 700;
constexpr int32_t LongestIdleSeconds = 90;
constexpr int32_t TurnsPerIdle = 150;
constexpr int32_t TurnsPerReload = 40;
constexpr int32_t DealsPerDrasticAction = 10;

// Compares addresses, so it matches exactly the listed types and not classes derived from them.
template <class... TActions>
bool IsOneOf(const TypeInfo* kind) {
    return ((kind == &TypeOf<TActions>()) || ...);
}

/// These only stand for a server's action in a flush.
bool IsMarker(const TypeInfo* kind) {
    return IsOneOf<PlayerSynchronizedServerActionMarker, PlayerUnsynchronizedServerActionMarker>(kind);
}

/// These undo much play, or pile things up faster than play uses them.
bool IsDrastic(const TypeInfo* kind) {
    return IsOneOf<ResetBoardDebug, DiscoverAllItems, AddChestsToPocket, AddDebugPlayerMails,
                   DirectorTryToPauseMergeBoard>(kind);
}

class SoakRun final : IMoveTable {
public:
    explicit SoakRun(const SoakOptions& options) : _options(options), _dice(options.Seed) {
        // The member initializer has already filled the list, so the constructor only takes kinds
        // out of it.
        std::erase_if(_kinds, IsMarker);
        if (!options.EnableConsistencyChecks) return;

        _findings.emplace();
        // The protocol has it unsynchronized although it changes checksummed state, which the checkers rightly report.
        std::erase(_kinds, &TypeOf<PlayerServerDebugForceSetActivablePhase>());
    }

    SoakReport Run() {
        // Restore follows the last session too, so the final stored bytes are also read back once.
        // With zero actions asked for, no session is played and the checksum stays 0.
        try {
            Shared<IPlayerModelBase> player = NewPlayer();
            while (_numActions < _options.NumActions) player = Restore(PlaySession(player));
        } catch (const std::exception& error) {
            // Play counts and remembers an action before it runs it, so this names the last action
            // begun, even when the difference shows in a later frame or flush.
            _report.Failure =
                Format("Action {0}, {1}: {2}", _numActions,
                       _lastAction ? PrettyPrint::Compact(*_lastAction).ToString() : "none", error.what());
        }
        // Filled in after a failure as well; kinds may then be listed just because the run stopped
        // early.
        for (const TypeInfo* kind : _kinds) {
            if (!_succeeded.Contains(kind)) _report.NeverSucceeded.push_back(kind->Name);
        }
        return _report;
    }

private:
    Shared<IPlayerModelBase> NewPlayer() {
        const Shared<IPlayerModelBase> player = PlayerModelUtil::CreateNewPlayerModel<PlayerModel>(
            VantTime::Now(), _config, EntityId::Create(EntityKindCore::Player, 1), nullptr);
        player->LogicVersion = _logicVersion;
        player->OnInitialLogin();
        return player;
    }

    /// Returns what the server stores at its end.
    VantSerialized<IPlayerModelBase> PlaySession(const Shared<IPlayerModelBase>& player) {
        ++_report.NumSessions;
        player->IsOnline = true;
        player->SessionDeviceId = "Device";
        player->OnSessionStarted();
        _session.emplace(player, _findings ? _findings->Channel() : LogChannel::Empty(), _findings.has_value());
        _isSessionLost = false;

        // The 1 gives a session an action to play even on a roll of 0. At 9,900 actions of 10,000,
        // a roll of 250 would end at 10,151 and is cut to 10,000.
        const int64_t end = std::min(_numActions + 1 + _dice.Below(MostActionsInSession), _options.NumActions);
        while (_numActions < end && !_isSessionLost) TakeTurn();
        // A client that threw in the middle of an action may be half changed, so it is not
        // flushed. The server's copy then holds what PlayAnyAction flushed before that action.
        if (!_isSessionLost) _session->Flush();
        ThrowFindings();

        PlayerModel& verified = _session->ServerPlayer();
        FlatIOBuffer buffer;
        // Taken before OnSessionEnded changes the player. Each session overwrites the checksum and
        // the time, so the report keeps those of the last one.
        _report.Checksum = JournalUtil::ComputeChecksum(buffer, verified);
        _report.TimePlayed = verified.CurrentTime() - ManualClock::DefaultStart;
        // The absence in Restore counts from the time of the player that is stored, not from where
        // the turns left the clock.
        _clock.Set(verified.CurrentTime());
        if (_options.OnSessionEnded) _options.OnSessionEnded(verified);
        verified.OnSessionEnded();
        return {verified, VantSerializationFlags::Persisted, _logicVersion};
    }

    Shared<IPlayerModelBase> Restore(const VantSerialized<IPlayerModelBase>& stored) {
        const VantDuration absence = VantDuration::FromMinutes(_dice.Below(LongestAbsenceMinutes));
        // The clock moves by the same span that the player is told below; the two must agree.
        _clock.Advance(absence);

        const Shared<IPlayerModelBase> player = stored.Deserialize(_config.Get(), _logicVersion);
        player->SetGameConfig(_config);
        player->LogicVersion = _logicVersion;
        player->OnRestoredFromPersistedState(VantTime::Now(), absence);
        return player;
    }

    void TakeTurn() {
        _dice.OneIn(2) ? MakePurposefulMove(*this, _dice) : PlayAnyAction();
        // A lost session runs no further frame; PlaySession sees the flag and closes it.
        if (_isSessionLost) return;

        const VantDuration frame = _dice.OneIn(TurnsPerIdle)
                                       ? VantDuration::FromSeconds(_dice.Below(LongestIdleSeconds))
                                       : VantDuration::FromMilliseconds(_dice.Below(LongestFrameMilliseconds));
        // Before the replay, so that a rule that reads the wall clock shows.
        _clock.Advance(frame);
        _session->RunFrame(frame);
        if (_dice.OneIn(TurnsPerReload)) _session->ReloadServerPlayer();
        ThrowFindings();
    }

    void PlayAnyAction() {
        const TypeInfo* kind = _dice.Pick(_kinds);
        // A dropped pick does not count as an action, but the turn still runs its frame.
        if (IsDrastic(kind) && !_dice.OneIn(DealsPerDrasticAction)) return;

        const DealtAction dealt = DealAction(*kind, Player(), _dice);
        // What was played so far is not to be lost with the session.
        if (dealt.IsMalformed) _session->Flush();
        try {
            Play(dealt.Action);
        } catch (const Divergence&) {
            // Divergence is a std::exception too, so this clause must come first. Otherwise one
            // that comes up during a malformed action would be filed under Raised and the run
            // would go on.
            throw;
        } catch (const std::exception& error) {
            if (!dealt.IsMalformed) throw;
            _report.Raised.Add(Format("{0}: {1}", kind->Name, error.what()));
            _isSessionLost = true;
        }
    }

    const PlayerModel& Player() override { return _session->Player(); }

    bool Play(Shared<PlayerActionBase> action) override {
        // PlaySession looks at the count only between turns. This holds the limit when one move
        // plays several actions.
        if (_numActions == _options.NumActions) return false;
        ++_numActions;
        _lastAction = action;

        // The server makes no dry run, so one that changes the player shows in the next checksum.
        const VantActionResult checked = _session->DryRun(*action);
        const VantActionResult result = _session->Execute(action);
        // Only a refusal binds: the action must then fail with the same result. After a dry run
        // that succeeds, the action may still fail.
        if (!checked.IsSuccess() && result != checked) {
            throw Divergence(Format("The dry run gave {0}, but the action {1}", checked.Name(), result.Name()));
        }
        // A refused action has used up one of the actions, but counts neither as succeeded nor for
        // its kind.
        if (!result.IsSuccess()) return false;

        ++_report.NumSucceeded;
        _succeeded.Add(&DynamicTypeOf(*action));
        return true;
    }

    void ThrowFindings() {
        if (!_findings) return;
        if (const std::vector<std::string> errors = _findings->Errors(); !errors.empty())
            throw Divergence(Join("\n", errors));
        // Drops entries that are not errors, so that the next call sees only what was logged since
        // this one.
        _findings->Clear();
    }

    // A reference, so the options must outlive the run. It is declared first because the
    // initializers of _dice and _entropy read the seed through it.
    const SoakOptions& _options;
    // Shared with the dealer and the purposeful moves. One more or one fewer draw anywhere shifts
    // all later ones and changes the game that a seed gives.
    Dice _dice;
    ManualClock _clock;
    SeededEntropy _entropy{_options.Seed};
    Shared<const SharedGameConfig> _config = SampleGame::ImportConfig();
    int32_t _logicVersion = GlobalOptions().SupportedLogicVersions.MaxVersion;
    std::vector<const TypeInfo*> _kinds = AllActionKinds();

    // Declared before the session, which is given its channel, and therefore destroyed after it.
    std::optional<CapturedLog> _findings;
    std::optional<ReplayedSession> _session;
    bool _isSessionLost = false;

    int64_t _numActions = 0;
    Shared<const PlayerActionBase> _lastAction;
    OrderedSet<const TypeInfo*> _succeeded;
    SoakReport _report;
};

} // namespace

// Only Run turns exceptions into a failure in the report; one from the setup, such as the import
// of the config, reaches the caller.
SoakReport RunSoak(const SoakOptions& options) {
    return SoakRun(options).Run();
}

} // namespace GameLogic
