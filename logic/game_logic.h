// Starts the shared logic. Every program that loads a config or holds a player calls this first.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/features/vantor_core.h"

namespace GameLogic {

/// What the game and its server must agree on.
const VantorCoreOptions& GlobalOptions();

/// What a layer above adds to the start-up.
struct StartupExtensions {
    void (*RegisterTypes)(TypeList& types) = nullptr;
    /// Runs last, so it may replace the logic's own integrations.
    void (*AddIntegrations)(Integrations& integrations) = nullptr;
};

/// For `VantorSDKConfig::Game`.
GameDeclarations GameLogicDeclarations();

/// For a host without a connection, before anything is serialized. Only the first start-up of a process counts.
void InitializeGameLogic(const StartupExtensions& extensions = {});

} // namespace GameLogic
