// Starts the shared logic. Every program that loads a config or holds a player calls this first.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/core_options.h"

namespace Vantor {
class Integrations;
}

namespace GameLogic {

/// What the game and its server must agree on.
const VantorCoreOptions& GlobalOptions();

/// What a layer above adds to the start-up.
struct StartupExtensions {
    void (*RegisterTypes)(TypeList& types) = nullptr;
    /// Runs last, so it may replace the logic's own integrations.
    void (*AddIntegrations)(Integrations& integrations) = nullptr;
};

/// Once in a process, before anything is serialized.
void InitializeGameLogic(const StartupExtensions& extensions = {});

// The two halves of that, for a host that initializes the serializer itself in between.
/// Those of the SDK's model and config included.
void RegisterGameLogicTypes(TypeList& types);
void InitializeGameLogicServices(const StartupExtensions& extensions = {});

} // namespace GameLogic
