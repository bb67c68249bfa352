/*
 * Turns connection states into text for logs and incident reports. The two printers are shared by
 * all states and do only the layout: each asks the state for its name and for a list of member
 * names with their texts. A state that does not override `Members` prints as its name with empty
 * braces.
 */
#include "sdk/connection/supervisor/connection_state.h"

#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/connection/supervisor/default_client_errors.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {

// The printed name is the member's spelling in the code, so renaming a member also changes the
// logs. The list holds only a view of the name, which must therefore outlive it, as a literal
// does.
#define PRINTED(Member)                \
    PrintedMember {                    \
        #Member, Format("{0}", Member) \
    }

// Doubled braces in the format stand for literal ones. After two failed attempts, `Connecting`
// gives `Connecting{ ConnectionAttempt=2}`.
std::string ConnectionState::ToString() const {
    std::string members;
    for (const auto& [name, text] : Members()) members += Format("{0}{1}={2}", members.empty() ? "" : ", ", name, text);
    return Format("{0}{{ {1}}}", Name(), members);
}

std::string ConnectionState::ToVerboseString() const {
    PrintedMembers members = Members();
    // The report is added here and not in `Members`, which keeps it out of the one-line form. It
    // comes from a separate interface, so only a cast at run time can find it.
    if (const auto* diagnosed = dynamic_cast<const IHasNetworkDiagnosticReport*>(this)) {
        members.push_back({"NetworkDiagnosticReport", PrettyPrinter::Verbose(diagnosed->NetworkDiagnosticReport)});
    }

    std::string lines;
    for (const auto& [name, text] : members) {
        // A text that already ends its line, as a multi-line one may, gets no second newline,
        // which would leave a blank line.
        lines += Format("  {0} = {1}{2}", name, text, text.ends_with('\n') ? "" : "\n");
    }
    return Format("{0} {{\n{1}}}\n", Name(), lines);
}

ConnectionState::PrintedMembers Connecting::Members() const {
    return {PRINTED(ConnectionAttempt)};
}

ConnectionState::PrintedMembers Connected::Members() const {
    return {PRINTED(IsHealthy), PRINTED(LatestReceivedMessageTimestamp)};
}

ConnectionState::PrintedMembers TransientError::Timeout::Members() const {
    return {PRINTED(Source)};
}

ConnectionState::PrintedMembers TransientError::ClusterNotReady::Members() const {
    return {PRINTED(Reason)};
}

ConnectionState::PrintedMembers TransientError::ConfigFetchFailed::Members() const {
    return {PRINTED(Exception), PRINTED(Source)};
}

ConnectionState::PrintedMembers TransientError::SessionForceTerminated::Members() const {
    return {{"Reason", PrettyPrinter::Compact(Reason)}};
}

ConnectionState::PrintedMembers TransientError::ProtocolError::Members() const {
    return {PRINTED(Kind), PRINTED(Message)};
}

ConnectionState::PrintedMembers TransientError::InternalWatchdogDeadlineExceeded::Members() const {
    return {PRINTED(WatchdogType)};
}

ConnectionState::PrintedMembers TransientError::TlsError::Members() const {
    return {PRINTED(Error)};
}

ConnectionState::PrintedMembers TerminalError::WireProtocolVersionMismatch::Members() const {
    return {PRINTED(ClientProtocolVersion), PRINTED(ServerProtocolVersion)};
}

ConnectionState::PrintedMembers TerminalError::InvalidGameMagic::Members() const {
    return {PRINTED(Magic)};
}

ConnectionState::PrintedMembers TerminalError::LogicVersionMismatch::Members() const {
    return {PRINTED(ClientSupportedLogicVersions), PRINTED(ServerAcceptedVersions)};
}

ConnectionState::PrintedMembers TerminalError::CommitIdMismatch::Members() const {
    return {PRINTED(ClientCommitId), PRINTED(ServerCommitId)};
}

ConnectionState::PrintedMembers TerminalError::WireFormatError::Members() const {
    return {PRINTED(Exception)};
}

// `Action` can be null, so the pointer itself is handed to the printer and not dereferenced here.
ConnectionState::PrintedMembers PlayerChecksumMismatchConnectionError::Members() const {
    return {PRINTED(TickNumber), {"Action", PrettyPrinter::Compact(Action)}, PRINTED(ModelDiff)};
}

#undef PRINTED

} // namespace Vantor
