/*
 * Picks the game id for the running system, starts the ads service with this object as its
 * listener, and only logs whether the start succeeded.
 */
#include "client/account/rating/engine_ads.h"

#include <QSysInfo>

#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine::Advertisement;

void EngineAds::InitializeAds() {
    // QSysInfo answers "ios" on iPads as well; every other system, desktops included, takes the
    // Android id.
    const bool isIPhone = QSysInfo::productType() == QLatin1String("ios");
    Ads().Initialize(isIPhone ? _iosGameId : _androidGameId, /*testMode=*/false, /*enablePerPlacementLoad=*/true,
                     *this);
}

void EngineAds::OnBeingDestroyed() {
    Ads().Forget(*this);
}

void EngineAds::OnInitializationComplete() {
    Vantor::CLog::Log("[EngineAds] Ads service initialized");
}

void EngineAds::OnInitializationFailed(InitializationError error, const std::string& message) {
    Vantor::CLog::Warning("[EngineAds] Ads service failed to initialize [error={0}]: {1}", NameOf(error), message);
}

} // namespace Client
