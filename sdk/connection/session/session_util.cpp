/*
 * Keeps the two sides' counts of payload messages in step, working only on the state passed in.
 * Sending appends to a queue; an acknowledgement is first validated against the counts without
 * changing them, and only then applied, which drops messages from the front of that queue.
 * Resumption takes the same path after comparing tokens. Checksums, when enabled, are chained over
 * the messages in order, so that equal counts with different contents are noticed.
 */
#include "sdk/connection/session/session_util.h"

#include <algorithm>

#include "sdk/core/hashing/murmur_hash.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::SessionUtil {
namespace {

// The switch is read at each call, so changing it in the middle of a session would leave the two
// sides with chains over different messages.
uint32_t Chain(uint32_t previous, const VantMessage& message) {
    return EnableMessagingChecksums ? ComputeUpdatedMessagingChecksum(previous, message) : previous;
}

ReceivePayloadMessageResult HandleReceivePayloadMessage(SessionParticipantState& participant,
                                                        const VantMessage& message) {
    participant.ChecksumForReceived = Chain(participant.ChecksumForReceived, message);
    const int32_t index = participant.NumReceived++;
    // With an interval of 5 and nothing acknowledged, the fifth message has index 4 and raises
    // `NumReceived` to 5; as 0 + 5 <= 5, it is due. The next is due at 10.
    const bool isDue = participant.AcknowledgedNumReceived + AcknowledgementMessageInterval <= participant.NumReceived;
    if (isDue) participant.AcknowledgedNumReceived = participant.NumReceived;
    return {index, isDue};
}

} // namespace

std::string Failure::ToString() const {
    return Format("{0}{{ {1} }}", Kind, Details);
}

std::string ValidAck::ToString() const {
    return Format("Success{{ OurNumToNewlyForget={0}, TheirNumReceived={1} }}", OurNumToNewlyForget, TheirNumReceived);
}

void HandleSendPayloadMessage(SessionParticipantState& participant, MessagePtr message) {
    participant.RememberedSent.push_back(std::move(message));
    ++participant.NumSent;
}

ReceiveResult HandleReceive(SessionParticipantState& participant, const VantMessage& message) {
    // Everything that is not a control message counts as payload, so a new kind of control message
    // must derive from `SessionControlMessage` or it would shift the count.
    if (!dynamic_cast<const SessionControlMessage*>(&message)) return HandleReceivePayloadMessage(participant, message);

    const auto* ack = dynamic_cast<const SessionAcknowledgementMessage*>(&message);
    if (!ack)
        throw ArgumentException(Format("Unknown {0}: {1}", "SessionControlMessage", PrettyPrint::Compact(message)));

    ValidateAckResult result = ValidateAck(participant, ack->Acknowledgement);
    if (const auto* valid = std::get_if<ValidAck>(&result)) ApplyAck(participant, *valid);
    return result;
}

ValidateAckResult ValidateAck(const SessionParticipantState& participant, const Nullable<SessionAcknowledgement>& ack) {
    if (!ack) return Failure{FailureKind::MissingAcknowledgement};

    const int32_t received = ack->NumReceived;
    if (received > participant.NumSent) {
        return Failure{FailureKind::TheirNumReceivedTooHigh,
                       Format("TheirNumReceived={0}, OurNumSent={1}", received, participant.NumSent)};
    }
    // An acknowledged count may repeat but never go back.
    if (received < participant.NumAcknowledgedSent) {
        return Failure{FailureKind::TheirNumReceivedTooLow, Format("TheirNumReceived={0}, OldNumAcknowledgedByThem={1}",
                                                                   received, participant.NumAcknowledgedSent)};
    }

    // With 10 sent and 4 remembered, 6 are forgotten; a count of 8 newly covers 2. A count of 5
    // covers none, which can happen after `LimitRememberedSentQueue` has dropped messages that
    // were not acknowledged.
    const int32_t newlyCovered = std::max(0, received - participant.NumForgottenSent());
    // Below the forgotten count the checksum cannot be rebuilt, since those messages are gone and
    // only their combined value is left.
    if (EnableMessagingChecksums && received >= participant.NumForgottenSent()) {
        uint32_t checksum = participant.ChecksumForForgottenSent;
        for (int32_t i = 0; i < newlyCovered; ++i) checksum = Chain(checksum, *participant.RememberedSent.at(i));
        if (checksum != ack->ChecksumForReceived) {
            return Failure{FailureKind::ChecksumMismatch,
                           Format("OurChecksum={0}, TheirChecksum={1}", checksum, ack->ChecksumForReceived)};
        }
    }
    return ValidAck{newlyCovered, received};
}

void ApplyAck(SessionParticipantState& participant, const ValidAck& ack) {
    for (int32_t i = 0; i < ack.OurNumToNewlyForget; ++i) ForgetSentMessage(participant);
    // Kept apart from the forgotten count, because the queue limit can forget messages that were
    // never acknowledged.
    participant.NumAcknowledgedSent = ack.TheirNumReceived;
}

ResumeResult HandleResume(SessionParticipantState* participant, const SessionResumptionInfo& theirs) {
    if (!participant) return Failure{FailureKind::WeHaveNoSession};
    if (theirs.Token != participant->Token) {
        return Failure{FailureKind::TokenMismatch,
                       Format("OurToken={0}, TheirToken={1}", participant->Token, theirs.Token)};
    }

    ValidateAckResult result = ValidateAck(*participant, theirs.Acknowledgement);
    const auto* valid = std::get_if<ValidAck>(&result);
    if (!valid) return Failure{FailureKind::ValidateAckFailure, Format("Value={0}", std::get<Failure>(result))};
    // Acceptable in a live session, where the missing messages may still be on their way, but not
    // here: they would have to be sent again and no longer exist.
    if (valid->TheirNumReceived < participant->NumForgottenSent()) {
        return Failure{FailureKind::WeHaveForgottenTooMany,
                       Format("OurNumSent={0}, OurNumRememberedSent={1}, TheirNumReceived={2}", participant->NumSent,
                              participant->NumRememberedSent(), valid->TheirNumReceived)};
    }

    ApplyAck(*participant, *valid);
    return result;
}

uint32_t ComputeUpdatedMessagingChecksum(uint32_t previous, const VantMessage& message) {
    // The bytes are those of the network form, and the previous checksum is the seed, so the order
    // of the messages matters too.
    const auto bytes =
        VantSerialization::SerializeTagged<VantMessage>(message, VantSerializationFlags::SendOverNetwork);
    return MurmurHash::MurmurHash2(bytes, previous);
}

void ForgetSentMessage(SessionParticipantState& participant) {
    // The checksum must take in the message before it is removed. The queue must not be empty, or
    // `at` throws.
    participant.ChecksumForForgottenSent =
        Chain(participant.ChecksumForForgottenSent, *participant.RememberedSent.at(0));
    participant.RememberedSent.pop_front();
}

int32_t LimitRememberedSentQueue(SessionParticipantState& participant, int32_t maximum) {
    // With 12 remembered and a maximum of 10, the 2 oldest go; below the maximum nothing does.
    const int32_t excess = std::max(0, participant.NumRememberedSent() - maximum);
    for (int32_t i = 0; i < excess; ++i) ForgetSentMessage(participant);
    return excess;
}

} // namespace Vantor::SessionUtil
