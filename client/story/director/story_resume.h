// What a rebuilt scene shows again of the story: the director's records outlive the scene, but the hints it had
// started live in the scene and go with it.
#pragma once

#include "client/story/director/director_event_context.h"

namespace Client::StoryTable {

/// While the opening has led to the garage and the player has not yet opened it, shows the hand at the garage button
/// again.
void ResumeTheWayToTheGarage(const IDirectorEventContext& context);

/// While the saw's step points at the log's marker on the house view and the log is still there, shows the hand at the
/// marker again, with the saw's line in its banner.
void ResumeTheWayToTheLog(const IDirectorEventContext& context);

} // namespace Client::StoryTable
