// The desktop's review service, which behaves as a phone store's would and shows nothing: it answers on a later frame,
// and can be told how its next requests and launches end.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/platform/review.h"
#include "sdk/core/events/subscription.h"

namespace Engine::Review {

enum class ReviewOutcome {
    Succeed,
    /// The store reports an error.
    Fail,
    /// The player backs out: a request reports an error, a launch ends without a review.
    Cancel,
};

class DesktopReviewService final : public IReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewLaunchResult)> done) override;

    // What the service is told, as a developer or a test would tell it. Each list is taken in order; after it, calls
    // succeed.
    void TellNextRequest(ReviewOutcome outcome) { _requestOutcomes.push_back(outcome); }
    void TellNextLaunch(ReviewOutcome outcome) { _launchOutcomes.push_back(outcome); }

    int NumRequests() const { return _numRequests; }
    int NumLaunches() const { return _numLaunches; }

private:
    static ReviewOutcome Take(std::deque<ReviewOutcome>& outcomes);
    void Later(std::function<void()> work);
    void RunDueWork();

    std::deque<ReviewOutcome> _requestOutcomes;
    std::deque<ReviewOutcome> _launchOutcomes;
    int _numRequests = 0;
    int _numLaunches = 0;
    /// Work for the next frame; what is added while it runs waits for the frame after.
    std::vector<std::function<void()>> _due;
    Vantor::Subscription _frames;
};

} // namespace Engine::Review
