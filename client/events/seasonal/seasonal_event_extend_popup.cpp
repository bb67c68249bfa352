/*
 * Shows the offer to extend a board event and carries out the player's answer. PopulateContent
 * fills the fixed texts, registers the impression and starts a repeating UpdateText for the two
 * countdowns. Buying runs through the purchase manager's callbacks, declining through
 * FinalizeRelatedEvents, and both end in Dismiss, which notes the review and calls the opener
 * back. The full-screen loader is raised before a purchase and taken down by whichever callback
 * answers.
 */
#include "client/events/seasonal/seasonal_event_extend_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/screen/fullscreen_loading.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/events/extension/game_event_extension_purchase_manager.h"
#include "client/shop/iap_extensions.h"
#include "client/shop/shop_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;
using Vantor::VantDuration;

namespace {

// Looks the event up anew at each use, and gives null without a player or for an id that the
// config does not know.
const BoardEventInfo* InfoOf(EventId eventId) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->Config().BoardEvents.TryGetValue(eventId) : nullptr;
}

// Measured on the player model's clock. Empty means no end, no player or no time left; an end at
// exactly the current time counts as over. The callers turn an empty text into their expired
// wording.
std::string TimeUntil(const Vantor::Nullable<Vantor::VantTime>& end) {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!end || !player || (*end - player->CurrentTime()).Milliseconds <= 0) return {};
    return LocMan::GetFormattedDeltaTime(*end - player->CurrentTime());
}

/// The scene's, or the store's own answers when a scene has none.
IGameEventExtensionPurchaseManager* Purchases() {
    return GameEventExtensionPurchaseManager::Instance();
}

// Takes the menus as an argument rather than from a popup, so that it also works once the offer is
// gone.
void TellThatThePurchaseFailed(MenuController& menus, const PurchaseResult& result) {
    if (FullscreenLoading* loading = FullscreenLoading::Instance()) loading->HideLoader();
    ShowShopWarningOrErrorPopupMenu(menus, LocMan::Get("IAPShopPurchaseGenericError"),
                                    IapExtensions::Localized(result.FailureReason()),
                                    LocMan::Get("ShopWarningOrError_Ok"));
}

} // namespace

void SeasonalEventExtendPopup::PopulateContent() {
    const BoardEventInfo* info = InfoOf(MenuState().EventId);
    if (!info) return;
    // A popup may come back from an earlier opening, so the name is set at each one, in the language of the day.
    _eventNameLabel->SetText(QString::fromStdString(LocMan::Get(info->NameLocalizationId.OrEmpty())));
    // Everything below needs the product, so without one the price, the duration, the impression
    // and the countdown are all left out.
    if (!info->ExtensionInAppProduct.IsResolved()) return;
    const InAppProductInfo& product = *info->ExtensionInAppProduct;

    if (IGameEventExtensionPurchaseManager* purchases = Purchases()) {
        _priceLabel->SetText(QString::fromStdString(purchases->GetPrice(product)));
    }
    const VantDuration duration = MenuState().ExtensionDuration;
    if (duration.Milliseconds < VantDuration::MillisecondsPerDay) {
        CLog::Warning("[{0}] defined extension [duration={1}] is shorter than 1 day which will cause issues in UI!",
                      "SeasonalEventExtendPopup", duration.ToString());
    }
    // 48 hours are 172,800,000 ms, and divided by the 86,400,000 of a day they show as "+2".
    _extensionDurationLabel->SetText(
        QString::fromStdString(Vantor::Format("+{0}", duration.Milliseconds / VantDuration::MillisecondsPerDay)));

    CommonAnalyticsEventData impression(AnalyticsEventType::OfferImpression);
    impression.ItemName = product.Name.OrEmpty();
    if (const auto id = product.AnalyticsId()) impression.IapPlatformId = *id;
    impression.Parameters = {{"automatic_show", MenuState().AutomaticShow}, {"placement", "SeasonalEventExtendPopup"}};
    Analytics().RegisterEvent(impression);

    // Fills both countdowns at once, so that they do not wait for the repeating call.
    UpdateText();
    // An earlier filling may have left its repetition running; it is stopped before the handle is
    // replaced, so that only one keeps ticking.
    _updates.Stop();
    _updates = CallRepeatedly(UpdateInterval, UpdateInterval, [this] { UpdateText(); });
}

std::string SeasonalEventExtendPopup::GetActivationTimeLeft() const {
    const std::string left = TimeUntil(MenuState().ActivationEndAt);
    return left.empty() ? LocMan::Get("Seasonal_Event_Extend_Popup_Expired_Text") : left;
}

std::string SeasonalEventExtendPopup::GetReviewTimeLeft() const {
    const std::string left = TimeUntil(MenuState().ReviewEndAt);
    return left.empty() ? LocMan::Get("Expired_Text")
                        : LocMan::GetFormatted("Seasonal_Event_Extend_Popup_Offer_Timer_Param0", left);
}

void SeasonalEventExtendPopup::UpdateText() {
    _timeLeftLabel->SetText(QString::fromStdString(GetActivationTimeLeft()));
    _offerTimerLabel->SetText(QString::fromStdString(GetReviewTimeLeft()));
}

void SeasonalEventExtendPopup::Dismiss() const {
    // The copy keeps the callback alive while it runs, whatever it does to the popup.
    const SeasonalEventExtendMenuState state = MenuState();
    if (const BoardEventInfo* info = InfoOf(state.EventId)) {
        BoardEventPhaseNoted noted(*info);
        noted.NoteReviewState = true;
        StaticActionExecutor::Instance().ExecuteAction(noted);
    }
    // Comes after the noted action, so the opener's code runs once the review has been handed to
    // the executor.
    if (state.OpenersDismissCallback) state.OpenersDismissCallback();
}

void SeasonalEventExtendPopup::ExtendTimeButtonClicked() {
    if (Menus().RefusesClick(this)) return;
    const BoardEventInfo* info = InfoOf(MenuState().EventId);
    IGameEventExtensionPurchaseManager* purchases = Purchases();
    if (!info || !purchases) return;

    // Raised before the purchase starts, so that a callback that answers at once finds the loader
    // to hide.
    if (FullscreenLoading* loading = FullscreenLoading::Instance()) loading->ShowLoader();
    // The server and the store may answer once the popup has closed and gone: the loader goes all the same.
    const Engine::Ref<SeasonalEventExtendPopup> self(this);
    purchases->Purchase(
        *info,
        [self](const BoardEventInfo&) {
            if (FullscreenLoading* loading = FullscreenLoading::Instance()) loading->HideLoader();
            // Tested after the loader has been hidden: from here on the code needs the popup,
            // which may be gone.
            if (!self) return;
            self->Menus().NavigateBack(self);
            self->Dismiss();
        },
        [self, menus = &Menus()](const PurchaseResult& result) {
            // With the popup gone, the review is not noted and the opener not called back; the
            // player is still told of the failure. The menus are held as a plain pointer and must
            // outlive the purchase.
            if (self) return self->PurchaseHasFailed(result);
            TellThatThePurchaseFailed(*menus, result);
        });
}

// Does not close the popup itself: it notes the review, and the error is shown through the menus.
void SeasonalEventExtendPopup::PurchaseHasFailed(const PurchaseResult& result) {
    if (FullscreenLoading* loading = FullscreenLoading::Instance()) loading->HideLoader();
    Dismiss();
    TellThatThePurchaseFailed(Menus(), result);
}

void SeasonalEventExtendPopup::FinalizeRelatedEvents() {
    // A refused close changes nothing: the review is not noted and the extension not skipped.
    if (!Menus().NavigateBack(this)) return;

    // Read before Dismiss runs the opener's callback, so the skip below does not depend on the
    // menu state after it.
    const EventId eventId = MenuState().EventId;
    Dismiss();
    if (const BoardEventInfo* info = InfoOf(eventId))
        StaticActionExecutor::Instance().ExecuteAction(SkipBoardEventExtension(*info));
}

} // namespace Client
