// From the error of a server connection to a state, and from a state to what the player is told.
#include <gmock/gmock.h>

#include "sdk/connection/connection_types.h"
#include "sdk/connection/supervisor/connection_lost_event.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/connection/supervisor/transport_error_translation.h"
#include "sdk/serialization/table.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using Reason = ConnectionLostReason;
using Why = SessionForceTerminateReason;
using Progress = ConnectionStatistics::CurrentConnectionStats;

struct NewReason final : Why {};
struct FarNewerReason final : Why {};
struct UnregisteredReason final : Why {};
VANT_CLASS(NewReason, "Tests", Base(SessionForceTerminateReason), TypeCode(20), AllowNoMembers);
VANT_CLASS(FarNewerReason, "Tests", Base(SessionForceTerminateReason), TypeCode(60), AllowNoMembers);

VANT_USE_TYPES(RegisterConnectionTypes);
VANT_USE_TYPES([](TypeList& types) { types.Add<NewReason, FarNewerReason>(); });

constexpr Progress NoProbe{false, false, std::nullopt};
constexpr Progress Reachable{false, false, true};
constexpr Progress Unreachable{false, false, false};
constexpr Progress Greeted{true, false, false};
constexpr Progress InSession{true, true, false};

template <class Error, class... Args>
ConnectionStatePtr From(Args... args) {
    return TranslateError(MakeShared<Error>(args...));
}

template <class Kind>
ConnectionStatePtr TerminatedFor() {
    return From<SessionForceTerminatedError>(MakeShared<Kind>());
}

TEST(ErrorTranslation, EveryErrorGetsItsCodeAndItsReason) {
    struct GameError final : TransientError::ReconnectRequired {
        VANT_CONNECTION_STATE_NAME(GameError)
    };
    using Fetch = TransientError::ConfigFetchFailed;
    const auto fetchTimeout =
        MakeShared<TransientError::Timeout>(TransientError::Timeout::TimeoutSource::ResourceFetch);
    const auto watchdog = From<WatchdogDeadlineExceededError>(ConnectionInternalWatchdogType::Transport);
    const auto logic = [](VantVersionRange server) {
        return From<LogicVersionMismatchError>(VantVersionRange(3, 4), server);
    };

    const struct {
        ConnectionStatePtr State;
        Progress Reached;
        int32_t Code;
        Reason Expected;
        std::string Extra;
    } cases[] = {
        {From<StreamClosedError>(), InSession, 1000, Reason::ConnectionLost},
        {From<EnqueuedCloseError>(), Greeted, 1001, Reason::NoInternetConnection},
        {From<ConnectionRefused>(), Reachable, 1002, Reason::CouldNotConnect},
        {From<CouldNotConnectError>(), Unreachable, 1003, Reason::NoInternetConnection},
        {TerminatedFor<Why::PauseDeadlineExceeded>(), NoProbe, 1004, Reason::CouldNotConnect},
        {From<ConnectTimeoutError>(), InSession, 1100, Reason::NoInternetConnection},
        {From<ConnectTimeoutError>(), Reachable, 1102, Reason::CouldNotConnect},
        {fetchTimeout, InSession, 1113, Reason::NoInternetConnection},
        {From<ReadTimeoutError>(), InSession, 1120, Reason::ConnectionLost},
        {From<HeaderTimeoutError>(), Unreachable, 1122, Reason::ConnectionLost},
        {From<ProtocolStatusError>(ProtocolStatus::ClusterShuttingDown), NoProbe, 1201, Reason::ServerMaintenance},
        {MakeShared<Fetch>(nullptr, Fetch::FailureSource::ResourceFetch), NoProbe, 1304, Reason::CouldNotConnect},
        {MakeShared<Fetch>(nullptr, Fetch::FailureSource::Activation), NoProbe, 1310, Reason::InternalError},
        {From<SessionResumeFailed>(), InSession, 1400, Reason::ConnectionLost},
        {TerminatedFor<Why::PlayerBanned>(), InSession, 1507, Reason::PlayerIsBanned},
        {TerminatedFor<NewReason>(), InSession, 1570, Reason::InternalError, "typecode_20"},
        {TerminatedFor<FarNewerReason>(), InSession, 1598, Reason::InternalError, "typecode_60"},
        {TerminatedFor<UnregisteredReason>(), InSession, 1599, Reason::InternalError},
        {From<SessionForceTerminatedError>(nullptr), InSession, 1599, Reason::InternalError},
        {From<UnexpectedLoginMessageError>("SessionPing"), Greeted, 1600, Reason::InternalError},
        {From<MissingHelloError>(), NoProbe, 1610, Reason::InternalError},
        {From<SessionStartFailed>("why"), Greeted, 1620, Reason::InternalError},
        {From<SessionError>("why"), InSession, 1630, Reason::InternalError},
        {MakeShared<TransientError::SessionLostInBackground>(), InSession, 1700, Reason::ConnectionLost},
        {watchdog, Unreachable, 1803, Reason::InternalError},
        {MakeShared<TransientError::AppTooLongSuspended>(), InSession, 1900, Reason::ConnectionLost},
        {From<TlsError>(TlsError::ErrorCode::NotEncrypted), NoProbe, 2003, Reason::CouldNotConnect},
        {From<WireProtocolVersionMismatch>(11), NoProbe, 2100, Reason::ClientVersionTooOld, "client_3_server_11"},
        {From<WireProtocolVersionMismatch>(2), NoProbe, 2101, Reason::ServerMaintenance, "client_3_server_2"},
        {From<InvalidGameMagic>(0x0A0B0C0Du), NoProbe, 2200, Reason::InternalError, "client_GAME_server_0a0b0c0d"},
        {TerminatedFor<Why::MaintenanceModeStarted>(), InSession, 2300, Reason::ServerMaintenance},
        {logic({5, 6}), Greeted, 2400, Reason::ClientVersionTooOld, "client_3_to_4_server_5_to_6"},
        {logic({1, 2}), Greeted, 2401, Reason::ServerMaintenance, "client_3_to_4_server_1_to_2"},
        {logic({4, 5}), Greeted, 2402, Reason::ServerMaintenance, "client_3_to_4_server_4_to_5"},
        {From<CommitIdMismatchMismatchError>("a", "b"), Greeted, 2500, Reason::InternalError},
        {From<WireFormatError>(nullptr), Greeted, 2601, Reason::InternalError},
        {MakeShared<TerminalError::NoFreeDiskSpace>(), Greeted, 2800, Reason::DeviceLocalStorageError},
        {MakeShared<SocialAuthenticateForceReconnectConnectionError>(), InSession, 8000, Reason::ConnectionLost},
        {From<ProtocolStatusError>(ProtocolStatus::Pending), NoProbe, 9000, Reason::InternalError},
        {TranslateError(nullptr), NoProbe, 9000, Reason::InternalError},
        {From<UsingWrongAuthenticationMethodError>(), Greeted, 9100, Reason::InternalError},
        {MakeShared<GameError>(), InSession, 9100, Reason::InternalError},
        {nullptr, NoProbe, 9100, Reason::InternalError},
    };
    for (const auto& [state, reached, code, reason, extra] : cases) {
        const ConnectionLostEvent event = ConnectionLostEvent::FromError(state, {reached}, "GAME");
        SCOPED_TRACE(event.TechnicalError->ToString());
        EXPECT_EQ(event.TechnicalErrorCode, code);
        EXPECT_EQ(event.Reason, reason);
        EXPECT_EQ(event.ExtraTechnicalInfo, extra);
        EXPECT_EQ(event.AutoReconnectRecommended, code == 1700 || code == 1900 || code == 8000);
    }
}

TEST(ErrorTranslation, TheAnalyticsEventKeepsTheTypeCodeThatTheErrorCodeCannotHold) {
    const ClientEventConnectionFailure event =
        ConnectionLostEvent::FromError(TerminatedFor<FarNewerReason>(), {InSession}, "GAME").AnalyticsEvent();
    EXPECT_EQ(*event.TechnicalErrorString, "force_terminated_unhandled_60");
    EXPECT_EQ(event.TechnicalErrorCode, 1598);
    EXPECT_EQ(*event.PlayerFacingReason, "InternalError");
}

} // namespace
} // namespace Vantor
