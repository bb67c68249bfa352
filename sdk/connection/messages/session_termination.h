// The server's notice that it has ended the session, and its reasons.
#pragma once

#include "sdk/model/message.h"

namespace Vantor {

// Base of the reasons. They are modelled as types, not as an enum, so a receiver asks for the
// concrete type, and a reason could gain fields without changing the message.
struct SessionForceTerminateReason {
    // The reasons are only declared here: a struct cannot derive from the enclosing type until
    // that type is complete, so their definitions follow below.
    struct ReceivedAnotherConnection;
    struct KickedByAdminAction;
    struct InternalServerError;
    struct Unknown;
    struct ClientTimeTooFarBehind;
    struct ClientTimeTooFarAhead;
    struct SessionTooLong;
    struct PlayerBanned;
    struct MaintenanceModeStarted;
    struct PauseDeadlineExceeded;

    // Gives the otherwise empty base a virtual function, without which a dynamic cast could not
    // tell the reasons apart.
    virtual ~SessionForceTerminateReason() = default;
};
VANT_DECLARE(SessionForceTerminateReason);

struct SessionForceTerminateReason::ReceivedAnotherConnection final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::ReceivedAnotherConnection);

struct SessionForceTerminateReason::KickedByAdminAction final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::KickedByAdminAction);

struct SessionForceTerminateReason::InternalServerError final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::InternalServerError);

struct SessionForceTerminateReason::Unknown final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::Unknown);

// This and the next reason separate the two directions in which the client's clock can be off.
struct SessionForceTerminateReason::ClientTimeTooFarBehind final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::ClientTimeTooFarBehind);

struct SessionForceTerminateReason::ClientTimeTooFarAhead final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::ClientTimeTooFarAhead);

struct SessionForceTerminateReason::SessionTooLong final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::SessionTooLong);

// Ends a session that is already running; a ban found at the start is reported as
// SessionStartFailure::ReasonCode::Banned.
struct SessionForceTerminateReason::PlayerBanned final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::PlayerBanned);

// A client may have had warning through UpdateScheduledMaintenanceMode.
struct SessionForceTerminateReason::MaintenanceModeStarted final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::MaintenanceModeStarted);

struct SessionForceTerminateReason::PauseDeadlineExceeded final : SessionForceTerminateReason {};
VANT_DECLARE(SessionForceTerminateReason::PauseDeadlineExceeded);

// Derives from VantMessage and not from SessionControlMessage, so it counts as a payload message
// in acknowledgements.
struct SessionForceTerminateMessage final : VantMessage {
    SessionForceTerminateMessage() = default;
    // Accepts a null reason, so a receiver must check before looking at the type.
    explicit SessionForceTerminateMessage(Shared<const SessionForceTerminateReason> reason)
        : Reason(std::move(reason)) {}

    /// May be null.
    Shared<const SessionForceTerminateReason> Reason;
};
VANT_DECLARE(SessionForceTerminateMessage);

} // namespace Vantor
