// The config classes of the program, among them the one that is shared with the client and the server's own.
#pragma once

#include <span>
#include <vector>

#include "sdk/config/game_config_type_info.h"

namespace Vantor {

class GameConfigRepository {
public:
    /// Refuses a second shared, or a second server, config class.
    explicit GameConfigRepository(std::vector<const GameConfigTypeInfo*> configTypes);

    /// Makes the repository of the process, in place of any earlier one.
    static void InitializeSingleton(std::vector<const GameConfigTypeInfo*> configTypes);
    static bool IsInitialized();
    static const GameConfigRepository& Instance();

    std::span<const GameConfigTypeInfo* const> ConfigTypes() const { return _configTypes; }
    // These throw when the program has no such class.
    const GameConfigTypeInfo& SharedGameConfigType() const;
    const GameConfigTypeInfo& ServerGameConfigType() const;

    /// Adds what the entries of all the classes need.
    void AddSerializableTypes(TypeList& types) const;

private:
    std::vector<const GameConfigTypeInfo*> _configTypes;
    const GameConfigTypeInfo* _sharedType;
    const GameConfigTypeInfo* _serverType;
};

} // namespace Vantor
