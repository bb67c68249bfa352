// The kinds of activables that the program has, found through the attributes of its types (activable_attributes.h). It
// lets code that knows no kind get from a key to the config item and to the player's set.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/features/activables/activable_key.h"
#include "sdk/features/activables/activable_visible_status.h"

namespace Vantor {

class GameConfigLibraryBase;
class GameConfigTypeInfo;
class IPlayerModelBase;
class ISharedGameConfig;
class IVantActivableSet;
struct GameConfigEntryInfo;
struct IVantActivableConfigData;
struct MemberInfo;

class VantActivableRepository {
public:
    struct CategorySpec {
        VantActivableCategoryId Id;
        std::string DisplayName;
        std::string ShortSingularDisplayName;
        std::string Description;
        std::vector<VantActivableKindId> Kinds = {};
    };

    /// The types and the library are null in a kind whose integration is incomplete.
    struct KindSpec {
        VantActivableKindId Id;
        std::string DisplayName;
        std::string Description;
        VantActivableCategoryId CategoryId;

        const TypeInfo* ActivableSetType = nullptr;
        const TypeInfo* ConfigDataType = nullptr;
        const TypeInfo* ConfigKeyType = nullptr;
        /// The members of the item that not every activable has.
        std::vector<const MemberInfo*> GameSpecificConfigDataMembers = {};
        const GameConfigEntryInfo* GameConfigLibrary = nullptr;
        /// The member that holds the set, by type of player model.
        std::unordered_map<const TypeInfo*, const MemberInfo*> PlayerSubModel = {};

        AnyConfigKey ParseActivableId(std::string_view text) const;
        /// Null when the player has no set of this kind.
        const IVantActivableSet* TryGetSet(const IPlayerModelBase& player) const;
        IVantActivableSet* TryGetSet(IPlayerModelBase& player) const;
    };

    /// Throws for inconsistent declarations, and warns of incomplete ones.
    VantActivableRepository(std::span<const TypeInfo* const> types,
                            std::span<const GameConfigTypeInfo* const> configTypes);

    /// From the serializer's types and the config repository, which must both be initialized.
    static void InitializeSingleton();
    /// Null before `InitializeSingleton`.
    static const VantActivableRepository* Instance();

    /// By ascending id.
    const OrderedDictionary<VantActivableCategoryId, CategorySpec>& AllCategories() const { return _categories; }
    /// By category, then by id. Sets are adjusted in this order.
    const OrderedDictionary<VantActivableKindId, KindSpec>& AllKinds() const { return _kinds; }
    /// Null for a state that no kind claims.
    VantActivableKindId TryGetKindIdForConcreteActivableStateType(const TypeInfo& type) const;

private:
    using Types = std::span<const TypeInfo* const>;

    void RegisterCategories(Types types);
    void RegisterKinds(Types types);
    template <class Attribute>
    void AssignTypes(Types types, std::string_view attributeName, const TypeInfo* KindSpec::* slot);
    void RegisterStateTypes(Types types);
    void RegisterLibraries(const GameConfigTypeInfo& configType);
    void RegisterPlayerSubModels(const TypeInfo& playerType);
    void CheckSet(const KindSpec& kind) const;

    OrderedDictionary<VantActivableCategoryId, CategorySpec> _categories;
    OrderedDictionary<VantActivableKindId, KindSpec> _kinds;
    OrderedDictionary<const TypeInfo*, VantActivableKindId> _kindByStateType;
};

/// Each of these needs the repository, and throws `KeyNotFoundException` for an unknown kind or activable.
namespace VantActivableUtil {

const VantActivableRepository::KindSpec& GetKind(VantActivableKindId kindId);
const GameConfigLibraryBase& GetGameConfigLibraryForKind(VantActivableKindId kindId,
                                                         const ISharedGameConfig& gameConfig);
const IVantActivableSet& GetPlayerActivableSetForKind(VantActivableKindId kindId, const IPlayerModelBase& player);
IVantActivableSet& GetPlayerActivableSetForKind(VantActivableKindId kindId, IPlayerModelBase& player);
const IVantActivableConfigData& GetActivableGameConfigData(const VantActivableKey& key,
                                                           const ISharedGameConfig& gameConfig);

std::vector<AnyConfigKey> GetActivableIdsOfKind(VantActivableKindId kindId, const ISharedGameConfig& gameConfig);
std::vector<VantActivableKindId> GetKindIdsInCategory(VantActivableCategoryId categoryId);
std::vector<VantActivableKey> GetActivableKeysOfKind(VantActivableKindId kindId, const ISharedGameConfig& gameConfig);
std::vector<VantActivableKey> GetActivableKeysInCategory(VantActivableCategoryId categoryId,
                                                         const ISharedGameConfig& gameConfig);

Nullable<VantActivableVisibleStatus> TryGetVisibleStatus(const VantActivableKey& key, const IPlayerModelBase& player,
                                                         const ISharedGameConfig& gameConfig);

} // namespace VantActivableUtil
} // namespace Vantor
