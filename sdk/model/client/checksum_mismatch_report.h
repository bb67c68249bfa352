// The client's answer when the server's replay has come to another state: the operation is run once more from the state
// before it, and the outcome is compared with the server's.
#pragma once

#include "sdk/model/client/player_messages.h"
#include "sdk/model/journal/leader_journal.h"

namespace Vantor {

/// Commits the journal up to the mismatching operation. When the journal does not hold that operation, the report says
/// so and the journal stays as it is.
PlayerChecksumMismatchDetails ReportChecksumMismatch(ModelJournal::Leader& journal,
                                                     const PlayerChecksumMismatch& mismatch, int32_t logicVersion);

} // namespace Vantor
