#include "client/app/loading/scene_loader_helper.h"

#include "client/app/loading/loading_controller.h"
#include "engine/scene/scenes.h"

namespace Client {

void SceneLoaderHelper::LoadVantorStart() {
    if (auto* loadingScreen = Engine::FindInScene<LoadingController>()) loadingScreen->Destroy();
    Engine::Scenes::Load(StartScene);
}

} // namespace Client
