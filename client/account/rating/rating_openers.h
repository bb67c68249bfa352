// Asking whether the player enjoys the game, and after a bad answer, whether the player would tell support why.
#pragma once

#include "client/account/terms/terms_openers.h"

namespace Client {

class MenuController;

inline constexpr std::string_view RatingsSupportContext = "ratings";

/// A good answer leads to the store's review; a bad one, where the game's features and its support allow, to the
/// question about feedback.
void ShowRatingPopupMenu(MenuController& menus, ContactSupport contactSupport = {});
void ShowFeedbackPopupMenu(MenuController& menus, ContactSupport contactSupport);

} // namespace Client
