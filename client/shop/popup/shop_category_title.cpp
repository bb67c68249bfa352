/*
 * Writes a shop section's title with its countdown, and handles the button for a paid refresh.
 * SetupTimer stores the mode and end time and draws the text once, then Update redraws it at
 * intervals; both go through UpdateText. The remaining time is counted on the player's clock,
 * while the wall clock only spaces the redraws. Show blanks the countdown, so it belongs before
 * SetupTimer.
 */
#include "client/shop/popup/shop_category_title.h"

#include "client/app/session/vantor_client.h"
#include "client/shop/shop_openers.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/time_texts.h"
#include "logic/player/player_model.h"
#include "logic/shop/rotating/rotating_offers.h"

namespace Client {

using Vantor::VantDuration;
using Vantor::VantTime;

namespace {

std::string_view TextKeyOf(ShopCategoryTitle::TextMode mode) {
    switch (mode) {
        case ShopCategoryTitle::TextMode::RefreshIn: return "MergeGridShop_WillRefreshIn";
        case ShopCategoryTitle::TextMode::EndsAt: return "Ends_In";
        case ShopCategoryTitle::TextMode::TimeLeft: return "Time_Left";
    }
    return {};
}

} // namespace

void ShopCategoryTitle::Show(std::string_view titleTextId) {
    _titleText->SetText(LocMan::Get(titleTextId));
    _refreshText->SetText(QString());
}

void ShopCategoryTitle::SetupTimer(TextMode textMode, VantTime endTime) {
    _textMode = textMode;
    _willBeRefreshedTime = endTime;
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    // An end at or before the epoch means no timer. The end is stored before this check, so if
    // only the player is missing, Update fills in the text once there is one.
    if (endTime <= VantTime::Epoch || !player) return _refreshText->SetText(QString());

    UpdateText(player->CurrentTime(), WallClockTime::Now());
}

void ShopCategoryTitle::Update() {
    if (_willBeRefreshedTime <= VantTime::Epoch) return;
    const WallClockTime wallNow = WallClockTime::Now();
    // Strictly more than the delta must have passed since the last write; at exactly the delta the
    // text waits for a later frame.
    if (wallNow <= _lastTextUpdateTime + TextUpdateDelta) return;
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    UpdateText(player->CurrentTime(), wallNow);
}

void ShopCategoryTitle::UpdateText(VantTime now, WallClockTime wallNow) {
    const VantDuration remaining = _willBeRefreshedTime - now;
    // A refresh that is due shows nothing until the shop has rolled; an end that has passed shows a zero.
    if (_textMode == TextMode::RefreshIn && remaining < VantDuration::Zero) {
        _refreshText->SetText(QString());
    } else {
        _refreshText->SetText(GUIHelpers::GetLocalizedTimeLeft(remaining, TextKeyOf(_textMode)));
    }
    // Stamped for a blank text too, so that an overdue refresh is not rewritten in every frame.
    _lastTextUpdateTime = wallNow;
}

void ShopCategoryRefresh::Awake() {
    const auto [currency, cost] = GameLogic::RotatingOfferExtensions::ResetCost;
    _priceButton->SetCurrencyAndAmount(currency, cost);
}

void ShopCategoryRefresh::RefreshButtonClicked() {
    MenuController& menus = *MenuController::Instance();
    if (menus.RefusesClick(this)) return;
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    AudioExtensions::Click(SharedAudioPlayer());
    // Nothing is refreshed here; the message is handed the callback for that.
    ShowShopRefreshMessage(menus, *player, _positiveCallback);
}

} // namespace Client
