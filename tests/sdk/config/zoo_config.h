// A small game's config, with one of everything that the config system handles.
#pragma once

#include <map>

#include "sdk/config/build/game_config_build.h"
#include "sdk/config/server_game_config_base.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/features/schedules/vant_schedule.h"

namespace Vantor::Zoo {

struct PetId;
struct PetInfo;
struct KeeperInfo;
struct ZooGlobals;

// Stands before its item types, which a config's header must not need.
class ZooConfig : public ISharedGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(ZooConfig);

    GameConfigLibrary<PetId, PetInfo> Pets;
    GameConfigLibrary<int32_t, KeeperInfo> Keepers;
    GameConfigStructure<ZooGlobals> Globals;
};

class ZooServerConfig : public IServerGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(ZooServerConfig);
};

VANT_STRING_ID(PetId);
VANT_ENUM(Diet, Anything, Fish, Hay);

struct AnimalInfo : IGameConfigData<PetId> {
    PetId Id;

    PetId ConfigKey() const { return Id; }
};
VANT_DECLARE(AnimalInfo);

struct PetInfo : AnimalInfo, IGameConfigPostLoad {
    int32_t Legs = 4;
    VantRef<PetInfo> Friend;
    VantRef<KeeperInfo> Keeper;
    Nullable<std::vector<Diet>> Meals;
    Owned<VantScheduleBase> Show;

    /// Follows references of a later entry, which must be resolved by the time this is computed.
    PetId KeepersFavourite;

    void PostLoad() override;
};
VANT_DECLARE(PetInfo);

struct KeeperInfo : IGameConfigData<int32_t> {
    int32_t ConfigKey = 0;
    VantRef<AnimalInfo> Favourite;
};
VANT_DECLARE(KeeperInfo);

struct KeeperSource {
    int32_t Badge = 0;
    PetId Likes;

    KeeperInfo ToConfigData() const;
};
VANT_DECLARE(KeeperSource);

struct ZooGlobals : GameConfigKeyValue {
    int32_t TicketPrice = 0;
    std::string Motto;
    VantRef<PetInfo> Mascot;
};
VANT_DECLARE(ZooGlobals);

/// CSV text by sheet name.
using Sheets = std::map<std::string, std::string>;

Sheets SampleSheets();
/// Builds the entries that there are sheets for.
ConfigArchive BuildZoo(Sheets sheets, std::optional<ConfigArchive> parent = std::nullopt, bool debugPrints = false);
/// The shared config of a player in the given "Experiment/Variant"s.
Shared<const ZooConfig> ImportZoo(const ConfigArchive& fullArchive, std::vector<std::string> variants = {});

inline PetId Pet(std::string_view id) {
    return PetId::FromString(id);
}

} // namespace Vantor::Zoo
