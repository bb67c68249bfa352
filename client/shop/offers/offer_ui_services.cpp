/*
 * Bundles the scene's singletons and the shared art into borrowed pointers that the views of
 * offers draw with.
 */
#include "client/shop/offers/offer_ui_services.h"

#include "client/app/pools/game_object_pool_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/ui/art/art_libraries.h"
#include "logic/player/player_model.h"

namespace Client {

OfferUiServices OfferUiServices::OfScene() {
    // Read once: a bundle made while there is no player keeps a null `Config` even after one
    // arrives.
    const auto player = VantorClient::PlayerModel();
    return {
        .Pools = GameObjectPoolManager::Instance(),
        .RewardVisuals = &Client::RewardVisuals(),
        .Animations = RewardAnimationController::Instance(),
        .PopupsLibrary = &OfferPopups(),
        .Config = player ? &player->Config() : nullptr,
    };
}

const StaticOfferPopupsLibrary& OfferPopups() {
    // Built once, on the first call; its address stays valid until the program exits, so bundles
    // may keep it.
    static const StaticOfferPopupsLibrary library("offer_popups");
    return library;
}

} // namespace Client
