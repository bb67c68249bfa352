/*
 * Writes the detail text of the errors that carry more than a plain string, as "Name=value" pairs.
 * The fields are set when the error is constructed and are only read here.
 */
#include "sdk/connection/session/session_errors.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {

std::string CommitIdMismatchMismatchError::Details() const {
    return Format("ClientCommitId={0}, ServerCommitId={1}", ClientCommitId, ServerCommitId);
}

std::string LogicVersionMismatchError::Details() const {
    return Format("ClientSupportedVersions={0}, ServerAcceptedVersions={1}", ClientSupportedVersions,
                  ServerAcceptedVersions);
}

std::string RedirectToServerError::Details() const {
    return Format("RedirectToServer={0}", RedirectToServer);
}

std::string SessionForceTerminatedError::Details() const {
    // The reason is a structured object rather than a string, so the pretty printer turns it into
    // text.
    return Format("Reason={0}", PrettyPrint::Compact(Reason));
}

std::string WatchdogDeadlineExceededError::Details() const {
    return Format("WatchdogType={0}", WatchdogType);
}

} // namespace Vantor
