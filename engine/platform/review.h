// The store's in-app review: the game asks the store for a review flow, and then launches the flow with what the store
// gave it. The store answers each call on the main thread, on a later frame than the call.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine::Review {

/// What the store hands over for one launch of its flow.
struct ReviewInfo {
    std::string Description;
};

struct ReviewRequestResult {
    /// Set exactly when `Error` is empty.
    std::optional<ReviewInfo> Info;
    std::string Error;
};

struct ReviewLaunchResult {
    /// How the flow ended, as the store words it.
    std::string Result;
    /// Empty when the flow ran.
    std::string Error;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewLaunchResult)> done) = 0;
};

/// The platform's review service, one for the application. The desktop has only `DesktopReviewService`.
IReviewService& ReviewService();

} // namespace Engine::Review
