// One side's count of the payload messages of a session. It remembers what it has sent until the other side
// acknowledges it, so that a session resumed on a new transport loses nothing and repeats nothing.
#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <variant>

#include "sdk/connection/messages/session_messages.h"

namespace Vantor {

struct SessionParticipantState {
    SessionToken Token;
    int32_t NumSent = 0;
    /// Sent and not yet acknowledged, oldest first.
    std::deque<MessagePtr> RememberedSent;
    int32_t NumAcknowledgedSent = 0;
    int32_t NumReceived = 0;
    /// The value of `NumReceived` that this side last acknowledged.
    int32_t AcknowledgedNumReceived = 0;
    uint32_t ChecksumForForgottenSent = 0;
    uint32_t ChecksumForReceived = 0;

    int32_t NumRememberedSent() const { return static_cast<int32_t>(RememberedSent.size()); }
    int32_t NumForgottenSent() const { return NumSent - NumRememberedSent(); }
    SessionAcknowledgement Acknowledgement() const { return {NumReceived, ChecksumForReceived}; }
    SessionResumptionInfo ResumptionInfo() const { return {Token, Acknowledgement()}; }
};

namespace SessionUtil {

constexpr int32_t AcknowledgementMessageInterval = 5;

/// Both sides must agree on this. While it is off, every checksum is 0 and none is compared.
inline std::atomic<bool> EnableMessagingChecksums = false;

VANT_ENUM(FailureKind,
    MissingAcknowledgement,
    TheirNumReceivedTooHigh,
    TheirNumReceivedTooLow,
    ChecksumMismatch,
    WeHaveNoSession,
    TokenMismatch,
    /// A resumption whose acknowledgement failed; the details name that failure.
    ValidateAckFailure,
    WeHaveForgottenTooMany);

/// Why the other side's account of the session cannot be squared with ours.
struct Failure {
    FailureKind Kind;
    /// The numbers that disagree, as "A=1, B=2".
    std::string Details;

    std::string ToString() const;
};

struct ValidAck {
    int32_t OurNumToNewlyForget = 0;
    int32_t TheirNumReceived = 0;

    std::string ToString() const;
};

struct ReceivePayloadMessageResult {
    int32_t PayloadMessageIndex = 0;
    bool ShouldSendAcknowledgement = false;
};

using ValidateAckResult = std::variant<ValidAck, Failure>;
using ResumeResult = ValidateAckResult;
using ReceiveResult = std::variant<ValidateAckResult, ReceivePayloadMessageResult>;

void HandleSendPayloadMessage(SessionParticipantState& participant, MessagePtr message);

/// Counts a payload message, or applies an acknowledgement if it is valid.
ReceiveResult HandleReceive(SessionParticipantState& participant, const VantMessage& message);

ValidateAckResult ValidateAck(const SessionParticipantState& participant, const Nullable<SessionAcknowledgement>& ack);
void ApplyAck(SessionParticipantState& participant, const ValidAck& ack);

/// After a success, what is still remembered is exactly what the other side lacks.
ResumeResult HandleResume(SessionParticipantState* participant, const SessionResumptionInfo& theirs);

uint32_t ComputeUpdatedMessagingChecksum(uint32_t previous, const VantMessage& message);
void ForgetSentMessage(SessionParticipantState& participant);
/// Forgets the oldest messages beyond the maximum, and returns how many.
int32_t LimitRememberedSentQueue(SessionParticipantState& participant, int32_t maximum);

} // namespace SessionUtil
} // namespace Vantor
