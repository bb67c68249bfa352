// The messages that start a session, resume it on a new connection, or give up starting it.
#pragma once

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/messages/session_resources.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/model/player/player_location.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/compression/compression_algorithm.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {

/// What a game's server may add to a started session.
struct ISessionStartSuccessGamePayload {
    // Makes the type polymorphic, so a receiver that holds only the base pointer can find out
    // which payload it got.
    virtual ~ISessionStartSuccessGamePayload() = default;
};
VANT_DECLARE(ISessionStartSuccessGamePayload);

// The payload that SessionStartSuccess::GamePayload can point to. Like its base, it sits outside
// the SessionProtocol namespace.
struct SessionStartInfo final : ISessionStartSuccessGamePayload {
    SessionStartInfo() = default;
    explicit SessionStartInfo(Nullable<std::string> zvidGameAccountToken)
        : ZVIDGameAccountToken(std::move(zvidGameAccountToken)) {}

    /// The partner account service's token for this game account.
    Nullable<std::string> ZVIDGameAccountToken;
};
VANT_DECLARE(SessionStartInfo);

namespace SessionProtocol {

/// What a game may add to its request for a session.
struct ISessionStartRequestGamePayload {
    virtual ~ISessionStartRequestGamePayload() = default;
};

// Asks for a new session and tells the server what the client runs on and which config and
// language versions it has. The server answers with SessionStartSuccess or SessionStartFailure. To
// go on with an existing session, SessionResumeRequest is used instead.
struct SessionStartRequest final : VantMessage {
    /// For reading only: a request that the client sends always carries its time zone.
    SessionStartRequest() = default;
    /// A null `timeZoneInfo` throws ArgumentNullException.
    SessionStartRequest(int32_t queryId, Nullable<std::string> deviceModel, Nullable<PlayerTimeZoneInfo> timeZoneInfo,
                        SessionResourceProposal resourceProposal, bool isDryRun,
                        Shared<const ISessionStartRequestGamePayload> gamePayload,
                        CompressionAlgorithmSet supportedArchiveCompressions,
                        Vantor::ClientAppPauseStatus clientAppPauseStatus);

    /// Numbers the requests of one server connection; the answer carries it back.
    int32_t QueryId = 0;
    // May be null: the constructor checks only the time zone.
    Nullable<std::string> DeviceModel;
    // Nullable although the constructor insists on a value, because a request made by the default
    // constructor starts without one. A reader has to check it.
    Nullable<PlayerTimeZoneInfo> TimeZoneInfo;
    // Versions that the server does not accept come back as a SessionResourceCorrection in the
    // failure.
    SessionResourceProposal ResourceProposal;
    // A dry run has an answer of its own among the failure reasons, ReasonCode::DryRun.
    bool IsDryRun = false;
    // Null when the game adds nothing. The payload is const, so it cannot be changed through the
    // request.
    Shared<const ISessionStartRequestGamePayload> GamePayload;
    CompressionAlgorithmSet SupportedArchiveCompressions;
    // The type is written with its namespace because the member has the same name and would hide
    // it inside this struct.
    Vantor::ClientAppPauseStatus ClientAppPauseStatus = Vantor::ClientAppPauseStatus::Running;
};

// The player's model together with its place in the timeline; the two belong together and must be
// taken at the same moment.
struct InitialPlayerState {
    // Held as serialized data and typed only by the base interface, so this header needs no
    // concrete game model.
    VantSerialized<IPlayerModelBase> PlayerModel;
    /// Where in the player's timeline the state was taken.
    int32_t CurrentOperation = 0;
};

// One experiment and the variant that applies to the player. The analytics ids are separate from
// the typed ids and may be null independently of each other.
struct ActiveExperimentInfo {
    PlayerExperimentId ExperimentId;
    ExperimentVariantId VariantId;
    Nullable<std::string> ExperimentAnalyticsId;
    Nullable<std::string> VariantAnalyticsId;
};

// Gives the client all it needs to begin: the token, the player's id and state, the language
// versions and the experiments. Several fields are nullable and must be checked before use.
struct SessionStartSuccess final : VantMessage {
    int32_t QueryId = 0;
    int32_t LogicVersion = 0;
    // The client hands it back in SessionResumptionInfo::Token when it resumes on a new
    // connection.
    Vantor::SessionToken SessionToken;
    // The schedule as the session starts; UpdateScheduledMaintenanceMode replaces it while the
    // session runs.
    Nullable<Vantor::ScheduledMaintenanceMode> ScheduledMaintenanceMode;
    EntityId PlayerId;
    Nullable<InitialPlayerState> PlayerState;
    // The same map that UpdateLocalizationVersions brings later in the session.
    Nullable<OrderedDictionary<LanguageId, ContentHash>> LocalizationVersions;
    Nullable<std::vector<ActiveExperimentInfo>> ActiveExperiments;
    /// The player may play through maintenance.
    bool DeveloperMaintenanceBypass = false;
    Shared<const ISessionStartSuccessGamePayload> GamePayload;
};

// Refuses a start. With the reason ResourceCorrection it also names the versions the client should
// have: a wrong language, for example, gives reason 2 and a set LanguageUpdate.
struct SessionStartFailure final : VantMessage {
    // The numbers are what gets serialized, so a new reason needs a new number and the existing
    // ones must keep theirs.
    VANT_NESTED_ENUM(ReasonCode, InternalError = 0, DryRun = 1, ResourceCorrection = 2, Banned = 3, WrongAuthenticationPlatform = 4);

    SessionStartFailure() = default;
    // Does not check that the reason and the correction agree: a correction passed with Banned is
    // stored as it is.
    SessionStartFailure(int32_t queryId, ReasonCode reason, SessionResourceCorrection resourceCorrection,
                        Nullable<std::string> debugOnlyErrorMessage)
        : QueryId(queryId),
          Reason(reason),
          ResourceCorrection(std::move(resourceCorrection)),
          DebugOnlyErrorMessage(std::move(debugOnlyErrorMessage)) {}

    int32_t QueryId = 0;
    // A failure whose reason was never set reads as InternalError.
    ReasonCode Reason = ReasonCode::InternalError;
    /// Meaningful only with the reason of that name.
    SessionResourceCorrection ResourceCorrection;
    Nullable<std::string> DebugOnlyErrorMessage;
};

// Presents the token and, if there is one, the count of payload messages the client has received.
// From the count the server can tell what was lost: if it has sent 15 and the client acknowledges
// 12, the last 3 are still owed.
struct SessionResumeRequest final : VantMessage {
    SessionResumeRequest() = default;
    explicit SessionResumeRequest(Nullable<SessionResumptionInfo> sessionToResume) : SessionToResume(sessionToResume) {}

    Nullable<SessionResumptionInfo> SessionToResume;
};

// The other half of the exchange: the server's own count tells the client which of its messages to
// send again. There is no player state here, since the client still has its own from the start.
struct SessionResumeSuccess final : VantMessage {
    SessionResumeSuccess() = default;
    SessionResumeSuccess(Nullable<SessionAcknowledgement> serverSessionAcknowledgement,
                         Vantor::SessionToken sessionToken,
                         Nullable<Vantor::ScheduledMaintenanceMode> scheduledMaintenanceMode)
        : ServerSessionAcknowledgement(serverSessionAcknowledgement),
          SessionToken(sessionToken),
          ScheduledMaintenanceMode(std::move(scheduledMaintenanceMode)) {}

    Nullable<SessionAcknowledgement> ServerSessionAcknowledgement;
    Vantor::SessionToken SessionToken;
    // Sent again on resuming, as the schedule may have changed while the client was disconnected.
    Nullable<Vantor::ScheduledMaintenanceMode> ScheduledMaintenanceMode;
};

// Gives no reason. The client can still ask for a new session with SessionStartRequest.
struct SessionResumeFailure final : VantMessage {};

// Tells the server that the client gives up starting the session. The flag announces the trailer,
// so the abort has to be sent first and the flag must match what follows.
struct SessionStartAbort final : VantMessage {
    SessionStartAbort() = default;
    explicit SessionStartAbort(bool hasReasonTrailer) : HasReasonTrailer(hasReasonTrailer) {}

    /// A `SessionStartAbortReasonTrailer` follows.
    bool HasReasonTrailer = false;
};

// Explains an abort whose flag was set. Either field may be null.
struct SessionStartAbortReasonTrailer final : VantMessage {
    SessionStartAbortReasonTrailer() = default;
    SessionStartAbortReasonTrailer(Nullable<std::string> incidentId, Nullable<std::vector<uint8_t>> incident)
        : IncidentId(std::move(incidentId)), Incident(std::move(incident)) {}

    Nullable<std::string> IncidentId;
    /// The serialized report.
    Nullable<std::vector<uint8_t>> Incident;
};

} // namespace SessionProtocol

// These stand after the inner namespace closes because the names are qualified from Vantor.
VANT_DECLARE(SessionProtocol::ISessionStartRequestGamePayload);
VANT_DECLARE(SessionProtocol::SessionStartRequest);
VANT_DECLARE(SessionProtocol::InitialPlayerState);
VANT_DECLARE(SessionProtocol::ActiveExperimentInfo);
VANT_DECLARE(SessionProtocol::SessionStartSuccess);
VANT_DECLARE(SessionProtocol::SessionStartFailure);
VANT_DECLARE(SessionProtocol::SessionResumeRequest);
VANT_DECLARE(SessionProtocol::SessionResumeSuccess);
VANT_DECLARE(SessionProtocol::SessionResumeFailure);
VANT_DECLARE(SessionProtocol::SessionStartAbort);
VANT_DECLARE(SessionProtocol::SessionStartAbortReasonTrailer);

} // namespace Vantor
