// Starts the platform's ads service once for the run of the game. The game shows no ads: nothing asks the service for
// one.
#pragma once

#include "client/app/singleton.h"
#include "engine/platform/ads.h"

namespace Client {

class EngineAds : public Singleton<EngineAds>, private Engine::Advertisement::IInitializationListener {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(androidGameId, "5550001")
    ENGINE_STRING(iosGameId, "5550002")

protected:
    void OnAwake() override { InitializeAds(); }
    void OnBeingDestroyed() override;

private:
    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(Engine::Advertisement::InitializationError error, const std::string& message) override;
};

} // namespace Client
