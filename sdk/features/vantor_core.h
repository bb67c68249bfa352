// Brings up, once in a process, every registry that is built from the program's declarations. A host without a
// connection, such as the config builder, needs no other start-up.
#pragma once

#include <vector>

#include "sdk/core/core_options.h"
#include "sdk/core/pointers.h"

namespace Vantor {

class GameConfigTypeInfo;
class Integrations;
class IPlayerModelBase;
class TypeList;

/// What a game adds to the SDK's own declarations.
struct GameDeclarations {
    VantorCoreOptions Options;
    std::vector<const GameConfigTypeInfo*> ConfigTypes;
    /// Makes a blank model of the game's class.
    Shared<IPlayerModelBase> (*MakePlayerModel)() = nullptr;
    /// Each layer appends its own. Integrations that come later may replace earlier ones by deriving from them.
    std::vector<void (*)(TypeList&)> Types;
    std::vector<void (*)(Vantor::Integrations&)> Integrations;
};

namespace VantorCore {

/// Does nothing after the first call, even if that one failed.
void Initialize(GameDeclarations game);
bool IsInitialized();

/// For a layer that starts after the core may have: makes its types serializable, unless they were declared already.
/// No other thread may be using the serializer.
void EnsureTypes(void (*registerTypes)(TypeList&));

// These throw `InvalidOperationException` before `Initialize`.
const VantorCoreOptions& Options();
Shared<IPlayerModelBase> MakePlayerModel();

} // namespace VantorCore
} // namespace Vantor
