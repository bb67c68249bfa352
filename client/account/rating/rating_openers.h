// Asking whether the player enjoys the game, and after a bad answer, whether the player would tell support why.
#pragma once

namespace Client {

class MenuController;

/// A good answer leads to the store's review; a bad one, where the game's features allow, to the question about
/// feedback, whose good answer opens a conversation with support.
void ShowRatingPopupMenu(MenuController& menus);
void ShowFeedbackPopupMenu(MenuController& menus);

} // namespace Client
