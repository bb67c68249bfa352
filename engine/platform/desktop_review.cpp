/*
 * Queues every answer in _due and runs the queue at the start of a frame. Later subscribes to the
 * frame clock when the first work arrives, and RunDueWork drops the subscription on the first
 * frame that finds nothing to do. Requests and launches draw their outcomes from separate lists,
 * so one does not use up the other's.
 */
#include "engine/platform/desktop_review.h"

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"

namespace Engine::Review {

IReviewService& ReviewService() {
    return Service<DesktopReviewService>();
}

void DesktopReviewService::RequestReviewFlow(std::function<void(ReviewRequestResult)> done) {
    ++_numRequests;
    // The outcome is taken now, so that what the service was told applies to the calls in the order they came.
    Later([outcome = Take(_requestOutcomes), done = std::move(done), number = _numRequests] {
        switch (outcome) {
            case ReviewOutcome::Succeed:
                // The number is the one copied at the call, so the first two requests, made
                // together, get Desktop review 1 and Desktop review 2.
                return done({.Info = ReviewInfo{"Desktop review " + std::to_string(number)}, .Error = {}});
            case ReviewOutcome::Fail: return done({.Info = std::nullopt, .Error = "Review service unavailable"});
            case ReviewOutcome::Cancel: return done({.Info = std::nullopt, .Error = "Review request cancelled"});
        }
    });
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(ReviewLaunchResult)> done) {
    ++_numLaunches;
    Later([outcome = Take(_launchOutcomes), done = std::move(done)] {
        switch (outcome) {
            case ReviewOutcome::Succeed: return done({.Result = "Completed", .Error = {}});
            case ReviewOutcome::Fail: return done({.Result = "Failed", .Error = "Review flow could not start"});
            case ReviewOutcome::Cancel: return done({.Result = "Cancelled", .Error = {}});
        }
    });
}

ReviewOutcome DesktopReviewService::Take(std::deque<ReviewOutcome>& outcomes) {
    if (outcomes.empty()) return ReviewOutcome::Succeed;

    const ReviewOutcome outcome = outcomes.front();
    outcomes.pop_front();
    return outcome;
}

void DesktopReviewService::Later(std::function<void()> work) {
    _due.push_back(std::move(work));
    if (!_frames) _frames = FrameClock::OnPhase(FramePhase::Begin, [this] { RunDueWork(); });
}

void DesktopReviewService::RunDueWork() {
    // Taking the list whole keeps the loop valid when an answer asks for more work, which goes
    // into the fresh _due.
    std::vector<std::function<void()>> work = std::exchange(_due, {});
    if (work.empty()) _frames = {};
    // A caller that throws must not stop the other answers.
    for (std::function<void()>& step : work) Guarded(step);
}

} // namespace Engine::Review
