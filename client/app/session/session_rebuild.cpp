#include "client/app/session/session_rebuild.h"

#include <utility>

#include "client/app/loading/scene_loader_helper.h"
#include "engine/app/service.h"
#include "engine/scene/scenes.h"

namespace Client {

SessionRebuild& SessionRebuild::Instance() {
    return Engine::Service<SessionRebuild>();
}

SessionRebuild::SessionRebuild()
    : _loads(Engine::Scenes::Loaded().Subscribe([this](const std::string& name) {
          // Only the main scene has something to greet with; the start scene on the way leaves the mark as it is.
          if (name == SceneLoaderHelper::MainScene) _isRebuild = std::exchange(_expected, false);
      })) {}

void SessionRebuild::Expect() {
    _expected = true;
}

} // namespace Client
