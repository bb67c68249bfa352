// What the latest session was started with. It stays when the session ends.
#pragma once

#include "engine/app/service.h"
#include "logic/vocabulary.h"

namespace Client {

struct ClientGlobal {
    static ClientGlobal& Instance() { return Engine::Service<ClientGlobal>(); }

    int32_t LogicVersion = -1;
    /// Null before the first session.
    Vantor::Shared<const GameLogic::SharedGameConfig> SharedGameConfig;
};

} // namespace Client
