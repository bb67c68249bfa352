#include "sdk/connection/runtime/application_pause_tracker.h"

#include <algorithm>

namespace Vantor {

void ApplicationPauseTracker::BeginCounting() {
    _isFirstFrame = true;
    _previousEndOfTheFrameAt = VantTime::Now();
}

void ApplicationPauseTracker::ExpectPause(std::string reason, VantDuration maxDuration) {
    _hint = Hint{VantTime::Now(), std::move(reason), maxDuration};
}

bool ApplicationPauseTracker::TryPause(VantDuration defaultMaxDuration) {
    if (_state.Status == ApplicationPauseStatus::Pausing) {
        _log.Debug("Received application pause while application was already paused. Ignored.");
        return false;
    }

    const VantTime now = VantTime::Now();
    Nullable<VantDuration> declaredMaxDuration;
    Nullable<std::string> reason;
    if (!_hint) {
        _log.Info("Application paused");
    } else if (now - _hint->GivenAt < HintLifetime) {
        _log.Info("Application paused with a declared reason: {Reason}", _hint->Reason);
        declaredMaxDuration = std::max(defaultMaxDuration, _hint->MaxDuration);
        reason = _hint->Reason;
    } else {
        _log.Info("Application paused (declared reason missed due to timeout: {Reason})", _hint->Reason);
    }

    _state.Status = ApplicationPauseStatus::Pausing;
    _state.LastPauseBeganAt = now;
    _state.MaxDuration = declaredMaxDuration.ValueOr(defaultMaxDuration);
    _state.DeclaredMaxDuration = declaredMaxDuration;
    _state.Reason = std::move(reason);
    return true;
}

bool ApplicationPauseTracker::TryResume() {
    if (_state.Status != ApplicationPauseStatus::Pausing) {
        // Platforms report a resume when the application starts.
        if (!_isFirstFrame) _log.Debug("Received application unpause while application was already running. Ignored.");
        return false;
    }

    const VantDuration duration = VantTime::Now() - _state.LastPauseBeganAt;
    _hint.reset();
    _log.Info("Application resumed from pause, duration was {PauseDuration}", duration);

    _state.Status = ApplicationPauseStatus::ResumedFromPauseThisFrame;
    _state.LastPauseDuration = duration;
    return true;
}

void ApplicationPauseTracker::EndFrame(VantDuration defaultMaxDuration) {
    _isFirstFrame = false;
    _previousEndOfTheFrameAt = VantTime::Now();
    if (_state.Status != ApplicationPauseStatus::ResumedFromPauseThisFrame) return;

    _state.Status = ApplicationPauseStatus::Running;
    _state.MaxDuration = defaultMaxDuration;
    _state.DeclaredMaxDuration = nullptr;
    _state.Reason = nullptr;
}

} // namespace Vantor
