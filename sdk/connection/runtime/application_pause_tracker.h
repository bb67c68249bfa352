// Keeps track of the application's frames and pauses, by which the SDK decides whether a session can go on.
#pragma once

#include <optional>
#include <string>

#include "sdk/connection/supervisor/application_pause_state.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class ApplicationPauseTracker {
public:
    /// How soon a pause must follow its announcement.
    static constexpr VantDuration HintLifetime = VantDuration::FromSeconds(1);

    explicit ApplicationPauseTracker(LogChannel log) : _log(std::move(log)) {}

    const ApplicationPauseState& State() const { return _state; }
    VantTime PreviousEndOfTheFrameAt() const { return _previousEndOfTheFrameAt; }

    /// Makes now the end of the previous frame, and the frame that follows the first.
    void BeginCounting();
    void ExpectPause(std::string reason, VantDuration maxDuration);
    // Each is false when the application is in that state already.
    bool TryPause(VantDuration defaultMaxDuration);
    bool TryResume();
    void EndFrame(VantDuration defaultMaxDuration);

private:
    struct Hint {
        VantTime GivenAt;
        std::string Reason;
        VantDuration MaxDuration;
    };

    const LogChannel _log;
    std::optional<Hint> _hint;
    bool _isFirstFrame = true;
    VantTime _previousEndOfTheFrameAt;
    ApplicationPauseState _state;
};

} // namespace Vantor
