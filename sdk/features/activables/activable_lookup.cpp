// The ways from a kind to its config items and to a player's set, and what the player model does for all kinds at once.
#include "sdk/config/game_config_type_info.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/activables/activable_repository.h"
#include "sdk/features/activables/activable_set.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {
namespace VantActivableUtil {
namespace {

// Turns the null that `Instance()` gives before initialization into an exception, so the functions
// below can use the result unchecked.
const VantActivableRepository& Repository() {
    if (const VantActivableRepository* repository = VantActivableRepository::Instance()) return *repository;
    throw InvalidOperationException("VantActivableRepository must be initialized before using VantActivableUtil");
}

} // namespace

// The reference points into the singleton, so it must not be kept across another
// `InitializeSingleton`, which destroys the earlier repository.
const VantActivableRepository::KindSpec& GetKind(VantActivableKindId kindId) {
    return Repository().AllKinds()[kindId];
}

const GameConfigLibraryBase& GetGameConfigLibraryForKind(VantActivableKindId kindId,
                                                         const ISharedGameConfig& gameConfig) {
    // `GameConfigLibrary` stays null in a kind with incomplete integration, because the repository
    // merely warns of that. The entry therefore goes through `Ptr` before it is used.
    return Cast<GameConfigLibraryBase>(Ptr(GetKind(kindId).GameConfigLibrary)->In(gameConfig));
}

const IVantActivableSet& GetPlayerActivableSetForKind(VantActivableKindId kindId, const IPlayerModelBase& player) {
    // Null has two causes, a player type without a member for this kind and a member that is
    // itself null. Both end in the same exception.
    if (const IVantActivableSet* set = GetKind(kindId).TryGetSet(player)) return *set;
    throw InvalidOperationException(Format("Model (state) for {0} not found in {1}", kindId, player.TypeName()));
}

IVantActivableSet& GetPlayerActivableSetForKind(VantActivableKindId kindId, IPlayerModelBase& player) {
    // `std::as_const` picks the const overload; without it this function would call itself
    // forever. Dropping const afterwards is sound, since the caller handed in a mutable player.
    return const_cast<IVantActivableSet&>(GetPlayerActivableSetForKind(kindId, std::as_const(player)));
}

const IVantActivableConfigData& GetActivableGameConfigData(const VantActivableKey& key,
                                                           const ISharedGameConfig& gameConfig) {
    return Cast<IVantActivableConfigData>(
        GetGameConfigLibraryForKind(key.KindId, gameConfig).GetInfoByKey(key.ActivableId));
}

std::vector<AnyConfigKey> GetActivableIdsOfKind(VantActivableKindId kindId, const ISharedGameConfig& gameConfig) {
    std::vector<AnyConfigKey> ids;
    for (const auto& [id, item] : GetGameConfigLibraryForKind(kindId, gameConfig).EnumerateAll()) ids.push_back(id);
    return ids;
}

std::vector<VantActivableKindId> GetKindIdsInCategory(VantActivableCategoryId categoryId) {
    const auto* category = Repository().AllCategories().TryGetValue(categoryId);
    // An unknown category gives an empty list, whereas an unknown kind throws.
    return category ? category->Kinds : std::vector<VantActivableKindId>();
}

std::vector<VantActivableKey> GetActivableKeysOfKind(VantActivableKindId kindId, const ISharedGameConfig& gameConfig) {
    std::vector<VantActivableKey> keys;
    for (const AnyConfigKey& id : GetActivableIdsOfKind(kindId, gameConfig)) keys.emplace_back(kindId, id);
    return keys;
}

std::vector<VantActivableKey> GetActivableKeysInCategory(VantActivableCategoryId categoryId,
                                                         const ISharedGameConfig& gameConfig) {
    std::vector<VantActivableKey> keys;
    // Keys come grouped by kind, with the kinds in ascending id as `RegisterKinds` stored them.
    // Kinds A with items 1 and 2, and B with item 7, give A/1, A/2, B/7.
    for (const VantActivableKindId kindId : GetKindIdsInCategory(categoryId)) {
        for (const AnyConfigKey& id : GetActivableIdsOfKind(kindId, gameConfig)) keys.emplace_back(kindId, id);
    }
    return keys;
}

Nullable<VantActivableVisibleStatus> TryGetVisibleStatus(const VantActivableKey& key, const IPlayerModelBase& player,
                                                         const ISharedGameConfig& gameConfig) {
    // A null result means that there is nothing to show to this player. A missing set is an error
    // instead and throws.
    const IVantActivableSet& set = GetPlayerActivableSetForKind(key.KindId, player);
    return set.TryGetVisibleStatus(GetActivableGameConfigData(key, gameConfig), player);
}

} // namespace VantActivableUtil

int32_t IPlayerModelBase::TryAdjustActivableActivations() {
    const VantActivableRepository* repository = VantActivableRepository::Instance();
    // Does not go through `Repository()`: a program without activables gets 0 here rather than an
    // exception.
    if (!repository) return 0;

    int32_t adjustedCount = 0;
    for (const VantActivableRepository::KindSpec& kind : repository->AllKinds().Values()) {
        // A kind that this player has no set for is passed over, so incomplete integration does
        // not stop the adjustment of the others.
        if (IVantActivableSet* set = kind.TryGetSet(*this)) adjustedCount += set->TryAdjustEachActivation(*this);
    }
    return adjustedCount;
}

} // namespace Vantor
