// Routines that a view runs before it touches the player model.
#pragma once

#include "engine/frame/routine.h"

namespace Client::VantorUtilities {

/// Ends at once if there is a model, and otherwise looks again after every interval.
Engine::Routine AwaitPlayer(float pollSeconds);
/// Looks at the end of every frame, and so never ends at once.
Engine::Routine AwaitPlayer();

} // namespace Client::VantorUtilities
