#include "client/shop/offers/special_offers_hud_button.h"

#include "client/app/session/session_rebuild.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/shop_offers_popup.h"
#include "client/ui/navigation/hud_button_taps.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/service.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/shop/store_status.h"

namespace Client {

namespace {

Vantor::OfferPlacementId Placement() {
    return Vantor::OfferPlacementId::FromString(OfferPlacements::OffersPopup);
}

void OpenSpecialOffers(QQuickItem&) {
    ShowShopOffersPopupMenu(*MenuController::Instance());
}

constexpr HudButtonTap Buttons[] = {{"SpecialOffers", HudTap::WithoutPopup, &OpenSpecialOffers}};

} // namespace

void SpecialOffersHudButton::Awake() {
    _taps = HudButtonTaps::Register(Buttons);
}

void SpecialOffersHudButton::Start() {
    Engine::SetActive(_button, false);
    CallRepeatedly(0, _pollSeconds, [this] { Recheck(); });
}

void SpecialOffersHudButton::Recheck() {
    const auto player = VantorClient::PlayerModel();
    if (!player) return;

    // Once, as soon as the first tick of the session has been played; a session built again for a new language has been
    // greeted already.
    if (!_autoShowTried) {
        _autoShowTried = true;
        if (Engine::Service<SpecialOffersSettings>().OpenAtSessionStart && !SessionRebuild::Instance().IsRebuild()) {
            TryAutoShowShopOffersPopupMenu(*MenuController::Instance());
        }
    }

    const IOffersManager& offers = OffersManager::Offers();
    const bool onHouse = !EngineBoardController::Instance()->BoardIsVisible();
    const bool shown = onHouse && GameLogic::ProgressState::IsShopOffersAvailable(*player) &&
                       OffersExtensions::HasActiveOffers(offers, Placement());
    Engine::SetActive(_button, shown);
    // Hiding the button, or the HUD's buttons around it, stops the timer, which cannot count until the button is seen
    // again and must start once it is.
    if (!shown || !Engine::IsActive(_button)) {
        _shownDeadline = {};
        return;
    }

    const Vantor::Nullable<Vantor::VantTime> deadline = OffersExtensions::NearestOfferDeadline(offers, Placement());
    if (_timer && deadline != _shownDeadline) {
        _shownDeadline = deadline;
        _timer->Stop();
        _timer->Initialize(deadline);
    }
    if (_redDot) _redDot->SetOn(player->StoreStatus->ShouldShowShopOfferNotification());
}

} // namespace Client
