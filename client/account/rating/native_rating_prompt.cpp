/*
 * Asks the store for its own review in two steps, first requesting one and then launching it with
 * the info received. When the native flow is switched off, or either step reports an error, the
 * store page opens instead. Each store callback fills a slot that the routine polls from frame to
 * frame. Every path that reaches its end sets the one flag which the story reads.
 */
#include "client/account/rating/native_rating_prompt.h"

#include <memory>
#include <optional>

#include "engine/app/service.h"
#include "engine/platform/browser.h"
#include "engine/platform/review.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client::ShowNativeRatingPrompt {

using namespace Engine::Review;
using Vantor::CLog;

namespace {

struct RatingPromptState {
    bool PlayerHasClosedEngineUI = false;
};

/// Filled by the store's answer, on a later frame; shared with it, since the routine may be gone by then.
template <class Result>
using Answer = std::shared_ptr<std::optional<Result>>;

} // namespace

bool PlayerHasClosedEngineUI() {
    return Engine::Service<RatingPromptState>().PlayerHasClosedEngineUI;
}

void SetPlayerHasClosedEngineUI() {
    Engine::Service<RatingPromptState>().PlayerHasClosedEngineUI = true;
}

Engine::Routine RequestReview(const GameLogic::PlayerModel& player) {
    // A config without this row counts as switched off: TryGetValue gives null, and the store page
    // opens.
    const GameLogic::GameFeatureSetting* native =
        player.Config().GameFeatures.TryGetValue(GameLogic::GameFeatureId::AndroidNativeReviewFlow);
    co_await RequestGoogleReview(native && native->IsEnabled);
}

Engine::Routine RequestGoogleReview(bool useNativeReviewFlow) {
    const std::string url = GooglePlayManualReviewUrl;
    if (!useNativeReviewFlow) {
        CLog::Log("[GooglePlay] Native review flow is disabled, opening [url=" + url + "]");
        OpenUrl(url);
        co_return;
    }

    const Answer<ReviewRequestResult> request = std::make_shared<std::optional<ReviewRequestResult>>();
    ReviewService().RequestReviewFlow([request](ReviewRequestResult result) { *request = std::move(result); });
    // There is no time limit: until the store answers, the routine stays here and opens nothing.
    co_await Engine::WaitUntil([request] { return request->has_value(); });
    if (!(*request)->Error.empty()) {
        CLog::Error("[GooglePlay] Request for review failed [error={0}], opening [url={1}]", (*request)->Error, url);
        OpenUrl(url);
        co_return;
    }

    // Reached only with an empty Error. Info is dereferenced unchecked, so a result without an
    // error must carry one.
    const ReviewInfo info = *(*request)->Info;
    CLog::Log("[GooglePlay] Received a review [info={0}]", info.Description);
    const Answer<ReviewLaunchResult> launch = std::make_shared<std::optional<ReviewLaunchResult>>();
    ReviewService().LaunchReviewFlow(info, [launch](ReviewLaunchResult result) { *launch = std::move(result); });
    co_await Engine::WaitUntil([launch] { return launch->has_value(); });
    if (!(*launch)->Error.empty()) {
        CLog::Error("[GooglePlay] Request for review failed [error={0}], opening [url={1}]", (*launch)->Error, url);
        OpenUrl(url);
    }
    CLog::Log("[GooglePlay] LaunchReviewFlow reported [result={0}] ", (*launch)->Result);
    SetPlayerHasClosedEngineUI();
}

void OpenUrl(const std::string& address) {
    // The flag is set first and does not depend on whether the address could be opened.
    SetPlayerHasClosedEngineUI();
    Engine::Browser::Open(QString::fromStdString(address));
}

} // namespace Client::ShowNativeRatingPrompt
