#include "client/account/rating/rating_popup.h"

#include "client/account/rating/native_rating_prompt.h"

namespace Client {

void RatingPopup::PopulateContent() {
    const RatingPopupMenuState& state = MenuState();
    _headerLabel->SetText(state.LocalizedTitle);
    _descriptionText->SetText(state.LocalizedQuestion);
    _goodRatingButton->SetText(state.LocalizedGoodRatingButtonText);
    _badRatingButton->SetText(state.LocalizedBadRatingButtonText);
}

void RatingPopup::DisposeContent() {
    ShowNativeRatingPrompt::SetPlayerHasClosedEngineUI();
}

void RatingPopup::Close() {
    // Before the pop, whose end tells the story, which waits for the flag; the disposal comes only after that.
    ShowNativeRatingPrompt::SetPlayerHasClosedEngineUI();
    Menus().PopMenuAndShowPrevious();
}

void RatingPopup::PositiveActionDone() {
    if (!AcceptClick()) return;

    // Opening the popup again, as the bad answer's follow-up does, replaces the state.
    const auto action = HasMenuState() ? MenuState().GoodRatingAction : nullptr;
    Close();
    if (action) action(*this);
}

void RatingPopup::NegativeActionDone() {
    if (Menus().RefusesClick(this)) return;

    const auto action = HasMenuState() ? MenuState().NegativeRatingAction : nullptr;
    Close();
    if (action) action(*this);
}

} // namespace Client
