// What the SDK's runtime has recorded of the application's pauses. The connection reads it, to tell the server and to
// tell a session that was lost in the background from a real failure.
#pragma once

#include <string>

#include "sdk/core/enum.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

VANT_ENUM(ApplicationPauseStatus, Running = 0, Pausing = 1, ResumedFromPauseThisFrame = 2);

struct ApplicationPauseState {
    ApplicationPauseStatus Status = ApplicationPauseStatus::Running;
    VantTime LastPauseBeganAt;
    /// Of the last pause that has ended.
    VantDuration LastPauseDuration;
    /// A longer pause ends the session.
    VantDuration MaxDuration;
    // What the game has declared of the current pause.
    Nullable<VantDuration> DeclaredMaxDuration;
    Nullable<std::string> Reason;
};

} // namespace Vantor
