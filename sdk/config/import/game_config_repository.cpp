/*
 * Keeps the program's config classes and picks out the shared and the server one. The constructor
 * makes the choice once, so a second class for a side fails at startup, while a missing one fails
 * only when SharedGameConfigType or ServerGameConfigType asks for it. InitializeSingleton must run
 * before Instance.
 */
#include "sdk/config/import/game_config_repository.h"

#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

using Side = GameConfigTypeInfo::Side;

// Made on first use and empty until InitializeSingleton fills it.
std::optional<GameConfigRepository>& Singleton() {
    static std::optional<GameConfigRepository> repository;
    return repository;
}

// Tells only Shared from the rest, which suffices because the callers here pass either Shared or
// Server.
std::string_view InterfaceOf(Side side) {
    return side == Side::Shared ? "ISharedGameConfig" : "IServerGameConfig";
}

// Goes on after the first match in order to catch a second one. The same class listed twice counts
// as two. Returns null if the side has none.
const GameConfigTypeInfo* FindOnly(std::span<const GameConfigTypeInfo* const> types, Side side) {
    const GameConfigTypeInfo* found = nullptr;
    for (const GameConfigTypeInfo* type : types) {
        if (type->ConfigSide() != side) continue;
        if (found) {
            throw InvalidOperationException(
                Format("Multiple {0} implementations: {1} and {2}", InterfaceOf(side), found->Name(), type->Name()));
        }
        found = type;
    }
    return found;
}

const GameConfigTypeInfo& Required(const GameConfigTypeInfo* type, Side side) {
    if (!type) throw InvalidOperationException(Format("No {0} implementation has been registered", InterfaceOf(side)));
    return *type;
}

} // namespace

// Relies on _configTypes being declared first in the class: it is filled before FindOnly reads it,
// and by then the parameter has been moved from.
GameConfigRepository::GameConfigRepository(std::vector<const GameConfigTypeInfo*> configTypes)
    : _configTypes(std::move(configTypes)),
      _sharedType(FindOnly(_configTypes, Side::Shared)),
      _serverType(FindOnly(_configTypes, Side::Server)) {}

void GameConfigRepository::InitializeSingleton(std::vector<const GameConfigTypeInfo*> configTypes) {
    // The new repository is complete before it is assigned, so if its constructor throws, the
    // earlier one stays.
    Singleton() = GameConfigRepository(std::move(configTypes));
}

bool GameConfigRepository::IsInitialized() {
    return Singleton().has_value();
}

const GameConfigRepository& GameConfigRepository::Instance() {
    if (!IsInitialized()) {
        throw InvalidOperationException("VantorCore.Initialize() must be called before GameConfigs can be used");
    }
    return *Singleton();
}

const GameConfigTypeInfo& GameConfigRepository::SharedGameConfigType() const {
    return Required(_sharedType, Side::Shared);
}

const GameConfigTypeInfo& GameConfigRepository::ServerGameConfigType() const {
    return Required(_serverType, Side::Server);
}

void GameConfigRepository::AddSerializableTypes(TypeList& types) const {
    for (const GameConfigTypeInfo* type : _configTypes) type->AddSerializableTypes(types);
}

} // namespace Vantor
