/*
 * Keeps the game's declarations for the whole process and starts the SDK's registries from them,
 * once and in a fixed order. The start-up steps read the declarations through Game(), which throws
 * until Initialize has stored them.
 */
#include "sdk/features/vantor_core.h"

#include <algorithm>
#include <optional>

#include "sdk/config/cells/config_parser.h"
#include "sdk/config/config_registration.h"
#include "sdk/config/import/game_config_repository.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/integration_registry.h"
#include "sdk/features/activables/activable_repository.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/features/mail/mail_types.h"
#include "sdk/model/actions/model_action_repository.h"
#include "sdk/model/model_types.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor::VantorCore {
namespace {

// Whether this holds a value is what IsInitialized reports.
std::optional<GameDeclarations> declarations;

GameDeclarations& Game() {
    if (!declarations) {
        throw InvalidOperationException("VantorCore.Initialize must be called before accessing VantorCore.Options");
    }
    return *declarations;
}

void InitializeIntegrations() {
    Integrations integrations;
    AddConfigIntegrations(integrations);
    AddSdkMailIntegrations(integrations);
    for (const auto add : Game().Integrations) add(integrations);
    IntegrationRegistry::Init(integrations);
}

// Builds the whole type list afresh, so it can run again when EnsureTypes adds to Game().Types.
// GameConfigRepository must exist by then, as it supplies types.
void InitializeSerializer() {
    TypeList types;
    RegisterModelTypes(types);
    RegisterConfigTypes(types);
    GameConfigRepository::Instance().AddSerializableTypes(types);
    for (const auto add : Game().Types) add(types);
    VantSerialization::Initialize(types, Options().SharedNamespaces);
}

} // namespace

void Initialize(GameDeclarations game) {
    // A later call is ignored, whatever declarations it brings.
    if (IsInitialized()) return;
    // Checked before anything is stored, so a refused call leaves the SDK uninitialized and
    // Initialize can be called again.
    if (game.Options.GameMagic.empty()) throw ArgumentNullException("gameMagic");
    declarations = std::move(game);

    InitializeIntegrations();
    GameConfigRepository::InitializeSingleton(Game().ConfigTypes);
    ConfigParser::Initialize();
    InitializeSerializer();
    ModelActionRepository::Initialize();
    VantActivableRepository::InitializeSingleton();
    AnalyticsEventRegistry::Initialize();
}

bool IsInitialized() {
    return declarations.has_value();
}

void EnsureTypes(void (*registerTypes)(TypeList&)) {
    // Compares function pointers, so passing the same function again does not rebuild the
    // serializer.
    if (std::ranges::count(Game().Types, registerTypes) > 0) return;
    Game().Types.push_back(registerTypes);
    InitializeSerializer();
}

const VantorCoreOptions& Options() {
    return Game().Options;
}

Shared<IPlayerModelBase> MakePlayerModel() {
    if (!Game().MakePlayerModel) throw InvalidOperationException("The game has declared no player model");
    return Game().MakePlayerModel();
}

} // namespace Vantor::VantorCore
