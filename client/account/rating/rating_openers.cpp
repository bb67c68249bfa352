/*
 * Builds the states for the two questions, which share one state type, and binds each answer to
 * what follows it. A good first answer starts the review routine, a bad one the feedback question
 * after a short wait, and a good answer there goes on to support. The actions receive the popup
 * that was answered and start their routines on it, so they need nothing kept from the time of
 * opening.
 */
#include "client/account/rating/rating_openers.h"

#include "client/account/rating/native_rating_prompt.h"
#include "client/account/rating/rating_popup.h"
#include "client/account/rating/rating_popups.h"
#include "client/account/support/help_shift_wrapper.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;

namespace {

/// Lets the rating popup go before the next one comes.
constexpr double FeedbackDelaySeconds = 0.1;

// The controller is fetched after the wait, so no reference to it is held across the pause.
Engine::Routine ShowFeedbackLater() {
    co_await Engine::WaitSeconds(FeedbackDelaySeconds);
    ShowFeedbackPopupMenu(*MenuController::Instance());
}

} // namespace

void ShowRatingPopupMenu(MenuController& menus) {
    menus.Open(MenuTags::ratingPopupMenuTag,
               RatingPopupMenuState{
                   .LocalizedTitle = LocMan::Get("RateDialogTopic"),
                   .LocalizedQuestion = LocMan::Get("RateDialogContent"),
                   .LocalizedGoodRatingButtonText = LocMan::Get("RateDialogConfirm"),
                   .LocalizedBadRatingButtonText = LocMan::Get("RateDialogCancel"),
                   .GoodRatingAction =
                       [](Engine::Component& host) {
                           // The player is looked up when the answer is given, not when the popup
                           // opens, and a player model must exist by then.
                           host.StartRoutine(ShowNativeRatingPrompt::RequestReview(*VantorClient::PlayerModel()));
                       },
                   .NegativeRatingAction =
                       [](Engine::Component& host) {
                           // With the feedback feature off, a bad answer just closes the popup and
                           // no second question comes.
                           const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
                           if (PlayerExtensions::FeatureEnabled(player, GameFeatureId::HelpshiftFeedback))
                               host.StartRoutine(ShowFeedbackLater());
                       },
               });
}

void ShowFeedbackPopupMenu(MenuController& menus) {
    // Only the tag, the title and the question differ in what the player sees; the button texts
    // are those of the first question. The bad answer has an empty action, which the popup tests
    // for before calling, so it simply closes.
    menus.Open(MenuTags::feedbackPopupMenuTag, RatingPopupMenuState{
                                                   .LocalizedTitle = LocMan::Get("RateDialogBadOutcomeTopic"),
                                                   .LocalizedQuestion = LocMan::Get("RateDialogBadOutcomeContent"),
                                                   .LocalizedGoodRatingButtonText = LocMan::Get("RateDialogConfirm"),
                                                   .LocalizedBadRatingButtonText = LocMan::Get("RateDialogCancel"),
                                                   .GoodRatingAction =
                                                       [](Engine::Component&) {
                                                           HelpShiftWrapper::SubmitSaveFiles(
                                                               /*fromSeparateSupportScene=*/true,
                                                               HelpShiftWrapper::RatingsContext);
                                                       },
                                                   .NegativeRatingAction = {},
                                               });
}

} // namespace Client
