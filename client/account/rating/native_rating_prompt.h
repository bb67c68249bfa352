// The store's side of the question whether the player enjoys the game: the store's own review, or the game's page in
// the store when that is switched off or fails. The story waits for `PlayerHasClosedEngineUI`.
#pragma once

#include <string>

#include "engine/frame/routine.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client::ShowNativeRatingPrompt {

/// The game's page in the store.
inline constexpr const char* GooglePlayManualReviewUrl = "market://details?id=example.vellmoor";

/// False at the start of each run of the game; true once the player has closed the rating or feedback popup, been
/// sent to the store page, or finished the store's review.
bool PlayerHasClosedEngineUI();
void SetPlayerHasClosedEngineUI();

/// Asks for the store's own review where the game's features let it, and otherwise opens the store page.
Engine::Routine RequestReview(const GameLogic::PlayerModel& player);
Engine::Routine RequestGoogleReview(bool useNativeReviewFlow);
void OpenUrl(const std::string& address);

} // namespace Client::ShowNativeRatingPrompt
