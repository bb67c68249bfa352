/*
 * Looks items up by key or alias and offers that lookup to a registry, through which references
 * from other entries can find them. Items and aliases are separate maps, and an item's own key
 * takes precedence over an alias. The load hooks and the build check walk the items in config
 * order.
 */
#include "sdk/config/entries/game_config_library.h"

#include "sdk/config/game_config_resolvers.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

const IGameConfigItem& GameConfigLibraryBase::GetInfoByKey(const AnyConfigKey& key) const {
    const IGameConfigItem* item = _items.Find(key);
    if (!item) throw KeyNotFoundException(Format("{0} does not contain key {1}", _items.LibraryName(), key));
    return *item;
}

const IGameConfigItem* GameConfigLibraryBase::FindByKeyOrAlias(const AnyConfigKey& key) const {
    if (const IGameConfigItem* item = _items.Find(key)) return item;
    // Follows one step only. With alias `Old` registered for `New`, a search for `Old` misses the
    // items, gets `New` from the aliases and finds that item; the result is null if `New` is no
    // longer there.
    const AnyConfigKey* id = _aliases.TryGetValue(key);
    return id ? _items.Find(*id) : nullptr;
}

void GameConfigLibraryBase::RegisterAlias(const AnyConfigKey& id, const AnyConfigKey& alias) {
    // An alias that equals an item's key, or whose target does not exist, is skipped silently.
    // Items must therefore be in place before their aliases are registered. If an alias is
    // registered twice, the later target wins.
    if (_items.Find(alias) || !_items.Find(id)) return;
    _aliases.AddOrReplace(alias, id);
}

void GameConfigLibraryBase::RegisterLookups(IGameConfigDataRegistry& registry) const {
    for (const TypeInfo* type : ContentType().Hierarchy()) {
        // Registered for each type in the hierarchy, so a reference declared with one of those
        // types also reaches this library. The lambda keeps `this`: the library must stay at its
        // address while the registry is in use, and after a `Swap` the lookup sees the new
        // contents.
        registry.RegisterReferenceResolver(*type, [this](const AnyConfigKey& key) { return FindByKeyOrAlias(key); });
    }
}

void GameConfigLibraryBase::Swap(IGameConfigEntry& other) {
    if (other.ContentType() != ContentType()) {
        throw InvalidCastException(Format("{0} cannot hold a {1}", _items.LibraryName(), other.ContentType()));
    }
    auto& library = Cast<GameConfigLibraryBase>(other);
    std::swap(_items, library._items);
    std::swap(_aliases, library._aliases);
    // All three change hands together, since aliases name keys of their own items and the flag
    // tells whether those contents were ever assigned.
    std::swap(_isAssigned, library._isAssigned);
}

void GameConfigLibraryBase::ResolveVantRefs(const IGameConfigDataResolver& resolver) {
    // Spares a walk over every item when the type cannot contain references.
    if (!ContentType().MayHoldVantRefs) return;
    for (const auto& [key, item] : _items) VantSerialization::ResolveVantRefsIn(_items.ValueOf(*item), &resolver);
}

void GameConfigLibraryBase::PostLoad() {
    for (const auto& [key, item] : _items) {
        // The hook is optional: items without `IGameConfigPostLoad` give null and are passed over.
        if (auto* hook = item.As<IGameConfigPostLoad>()) hook->PostLoad();
    }
}

void GameConfigLibraryBase::BuildTimeValidate() const {
    const TypeInfo& keyType = *ContentType().Key;
    // An object key without its own text form is refused first, even when the library is empty.
    if (keyType.IsObject() && !keyType.ToText) {
        throw InvalidOperationException(
            Format("The type {0} must override 'string ToString()', because it is used as a GameConfigLibrary<> key.",
                   keyType));
    }

    OrderedDictionary<std::string, AnyConfigKey> keysByText;
    for (const auto& [key, item] : _items) {
        const std::string text = key.ToString();
        // Different keys must also differ as text. If two keys both print as `Sword`, the first is
        // stored, the second is refused by `AddIfAbsent`, and the error names both, taking the
        // first from `keysByText`.
        if (keysByText.AddIfAbsent(text, key)) continue;
        throw InvalidOperationException(Format(
            "{0} contains items '{1}' and '{2}' whose ToString() produces identical value '{3}'. This is usually "
            "because the default ToString() returns the class name. The ToString() must produce unique string "
            "values for unique keys for the JSON serialization to dashboard to work correctly.",
            _items.LibraryName(), keysByText[text], key, text));
    }
}

} // namespace Vantor
