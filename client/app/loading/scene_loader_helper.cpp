#include "client/app/loading/scene_loader_helper.h"

#include "client/app/loading/loading_screen.h"
#include "engine/scene/scenes.h"

namespace Client {

void SceneLoaderHelper::LoadVantorStart() {
    if (auto* loadingScreen = Engine::FindInScene<ILoadingScreen>()) loadingScreen->Destroy();
    // Its views have lost their player, and this spares them the start or update that they would still get.
    if (Engine::Scenes::CurrentName() == MainScene) Engine::DestroyObject(Engine::Scenes::Root());
    Engine::Scenes::Load(StartScene);
}

} // namespace Client
