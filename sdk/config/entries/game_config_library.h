// A library holds the config items of one sheet by key, in the sheet's order. Nothing changes it once its config is
// loaded. A class can have a library as a member while the key and item types are only declared.
//
//     const PetInfo& cat = config.Pets[catId];             // throws for an unknown key
//     if (const PetInfo* pet = config.Pets.TryGetValue(id)) …
//     for (const PetInfo& pet : config.Pets.Values()) …    // also Keys(), and for (const auto& [id, pet] :
//     config.Pets)
#pragma once

#include <utility>
#include <vector>

#include "sdk/config/entries/config_item_map.h"
#include "sdk/config/entries/game_config_entry.h"

namespace Vantor {

class IGameConfigDataRegistry;

/// All that a library is and does, with keys and items of any type.
class GameConfigLibraryBase : public IGameConfigEntry {
public:
    explicit GameConfigLibraryBase(const TypeInfo& itemType) : _items(itemType) {}
    explicit GameConfigLibraryBase(ConfigItemMap items) : _items(std::move(items)), _isAssigned(true) {}

    int32_t Count() const { return _items.Count(); }
    const ConfigItemMap& EnumerateAll() const { return _items; }
    /// Throws `KeyNotFoundException` unless the key is an item's own.
    const IGameConfigItem& GetInfoByKey(const AnyConfigKey& key) const;
    /// The item that a reference with this key means: aliases count here, and only here.
    const IGameConfigItem* FindByKeyOrAlias(const AnyConfigKey& key) const;

    /// Does nothing if `alias` is an item's own key or `id` is not. A repeated alias moves to the new item.
    void RegisterAlias(const AnyConfigKey& id, const AnyConfigKey& alias);
    /// From alias to the item's own key, in the order of registration.
    const OrderedDictionary<AnyConfigKey, AnyConfigKey>& Aliases() const { return _aliases; }

    /// Lets references to the item type, and to its bases, find the items. The library must stay where it is.
    void RegisterLookups(IGameConfigDataRegistry& registry) const;
    /// For filling and patching, before the config is loaded.
    ConfigItemMap& EditItems() { return _isAssigned = true, _items; }

    const TypeInfo& ContentType() const override { return _items.ItemType(); }
    bool IsAssigned() const override { return _isAssigned; }
    void Swap(IGameConfigEntry& other) override;
    void ResolveVantRefs(const IGameConfigDataResolver& resolver) override;
    void PostLoad() override;
    void BuildTimeValidate() const override;

private:
    ConfigItemMap _items;
    OrderedDictionary<AnyConfigKey, AnyConfigKey> _aliases;
    bool _isAssigned = false;
};

template <class TKey, class TInfo>
class GameConfigLibrary : public GameConfigLibraryBase {
    using Pairs = ConfigItemRange<Detail::AsConfigPair<TKey, TInfo>>;

public:
    using KeyType = TKey;
    using InfoType = TInfo;

    GameConfigLibrary() : GameConfigLibraryBase(TypeOf<TInfo>()) {
        static_assert(std::is_same_v<typename TInfo::KeyType, TKey>, "The item type has keys of another type");
    }

    static GameConfigLibrary FromItems(std::vector<TInfo> items) {
        GameConfigLibrary library;
        library.EditItems();
        for (TInfo& item : items) library.Add(std::move(item));
        return library;
    }

    /// For filling a library by hand, before the config is loaded.
    TInfo& Add(TInfo item) {
        const Shared<TInfo> added = MakeShared<TInfo>(std::move(item));
        EditItems().Add(added);
        return *added;
    }

    // These know only the items' own keys, not their aliases.
    const TInfo& operator[](const TKey& key) const {
        return static_cast<const TInfo&>(GetInfoByKey(AnyConfigKey(key)));
    }
    const TInfo* TryGetValue(const TKey& key) const {
        return static_cast<const TInfo*>(EnumerateAll().Find(AnyConfigKey(key)));
    }
    bool ContainsKey(const TKey& key) const { return EnumerateAll().Find(AnyConfigKey(key)) != nullptr; }

    auto Keys() const { return ConfigItemRange<Detail::AsConfigKey<TKey>>(EnumerateAll()); }
    auto Values() const { return ConfigItems<TInfo>(EnumerateAll()); }
    /// For a config's `OnLoaded`, which may complete the items.
    auto MutableValues() { return ConfigItemRange<Detail::AsConfigItem<TInfo>>(EnumerateAll()); }
    auto begin() const { return Pairs(EnumerateAll()).begin(); }
    auto end() const { return Pairs(EnumerateAll()).end(); }

    void RegisterAlias(const TKey& id, const TKey& alias) {
        GameConfigLibraryBase::RegisterAlias(AnyConfigKey(id), AnyConfigKey(alias));
    }
    bool HasAlias(const TKey& alias) const { return Aliases().ContainsKey(AnyConfigKey(alias)); }
    /// The item's own key; throws for an unknown alias.
    TKey ResolveAlias(const TKey& alias) const { return Aliases().At(AnyConfigKey(alias)).template As<TKey>(); }
    /// Pairs of an item's own key and its alias.
    auto GetAliases() const {
        std::vector<std::pair<TKey, TKey>> pairs;
        for (const auto& [alias, id] : Aliases()) pairs.emplace_back(id.template As<TKey>(), alias.template As<TKey>());
        return pairs;
    }
};

} // namespace Vantor
