/*
 * Each component decides once, in Awake, whether a session has to be provided. The spawner removes
 * itself either way, and makes nothing if a MainStateManager is already in the scene.
 */
#include "client/app/offline/direct_start.h"

#include "client/app/deployment/deployment_config.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/app/session/main_state_manager.h"
#include "sdk/connection/runtime/vantor_sdk_behavior.h"

namespace Client {

void VantorOfflineSpawner::Awake() {
    Engine::DestroyComponent(this);
    if (!DeploymentConfig::Selected().IsOfflineMode() || Engine::FindInScene<MainStateManager>()) return;

    // Marked first, so that the mark is already set while the template's objects are being made.
    MainStateManager::MarkAsForceSpawned();
    Engine::Instantiate(_vantorParentToSpawn);
}

void RerouteViaVantorStart::Awake() {
    if (!Vantor::VantorSDKBehavior::Instance()) SceneLoaderHelper::LoadVantorStart();
}

} // namespace Client
