#include "sdk/connection/messages/message_types.h"

#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/messages/entity_messages.h"
#include "sdk/connection/messages/handshake_messages.h"
#include "sdk/connection/messages/incident_messages.h"
#include "sdk/connection/messages/request_messages.h"
#include "sdk/connection/messages/session_messages.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/messages/session_termination.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/model/model_types.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterMessageTypes(TypeList& types) {
    RegisterModelTypes(types);

    types.Add<SocialAuthenticationClaimDevelopment, SocialAuthenticationClaimGooglePlay,
              SocialAuthenticationClaimGameCenter, SocialAuthenticationClaimGoogleSignIn,
              SocialAuthenticationClaimSignInWithApple, SocialAuthenticationClaimFacebookLogin,
              SocialAuthenticationClaimGameCenter2020, SocialAuthenticationClaimZelvaroId>();
    types.Add<Handshake::ServerHello, Handshake::ClientHello, Handshake::ClientAbandon, Handshake::DeviceLoginRequest,
              Handshake::SocialAuthenticationLoginRequest, Handshake::LoginResponse, Handshake::LogicVersionMismatch,
              Handshake::RedirectToServer, Handshake::SocialAuthenticationLoginFailure,
              Handshake::LoginFailureDueToMaintenanceResponse>();
    types.Add<SessionForceTerminateReason::ReceivedAnotherConnection, SessionForceTerminateReason::KickedByAdminAction,
              SessionForceTerminateReason::InternalServerError, SessionForceTerminateReason::Unknown,
              SessionForceTerminateReason::ClientTimeTooFarBehind, SessionForceTerminateReason::ClientTimeTooFarAhead,
              SessionForceTerminateReason::SessionTooLong, SessionForceTerminateReason::PlayerBanned,
              SessionForceTerminateReason::MaintenanceModeStarted, SessionForceTerminateReason::PauseDeadlineExceeded,
              SessionForceTerminateMessage>();
    types.Add<SessionAcknowledgementMessage, SessionPing, SessionPong, ClientLifecycleHintPausing,
              ClientLifecycleHintUnpausing, ClientLifecycleHintUnpaused, UpdateLocalizationVersions,
              UpdateScheduledMaintenanceMode>();
    types.Add<SessionStartInfo, SessionProtocol::SessionStartRequest, SessionProtocol::SessionStartSuccess,
              SessionProtocol::SessionStartFailure, SessionProtocol::SessionResumeRequest,
              SessionProtocol::SessionResumeSuccess, SessionProtocol::SessionResumeFailure,
              SessionProtocol::SessionStartAbort, SessionProtocol::SessionStartAbortReasonTrailer>();
    types.Add<SessionVantRequestMessage, SessionVantResponseMessage, DevOverwritePlayerStateRequest,
              DevOverwritePlayerStateResponse>();
    types.Add<SocialAuthenticateRequest, SocialAuthenticateResult, SocialAuthenticateResolveConflict,
              SocialAuthenticateForceReconnect, SocialAuthenticateDetach>();
    types.Add<PlayerAvailableIncidentReports, PlayerRequestIncidentReportUploads, PlayerUploadIncidentReport,
              PlayerAckIncidentReportUpload>();
    types.Add<EntityClientToServerEnvelope, EntityEnqueueActionsRequest, EntityActivated, EntityTimelineUpdateMessage,
              EntityServerToClientEnvelope, EntitySwitchedMessage>();
    types.Add<ConnectedToServer, DisconnectedFromServer, ConnectionHandshakeFailure,
              MessageTransportInfoWrapperMessage>();
}

} // namespace Vantor
