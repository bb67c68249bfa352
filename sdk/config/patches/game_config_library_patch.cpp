/*
 * Collects a library patch's items and applies them to a library. The add methods refuse a key
 * that either list already holds. Both ways of patching check the entry's type and then go through
 * Apply, one on the entry's own items and the other on clones, so that only the second leaves its
 * source untouched.
 */
#include "sdk/config/patches/game_config_library_patch.h"

#include "sdk/config/entries/game_config_library.h"
#include "sdk/core/text/format.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/serialization_exceptions.h"

namespace Vantor {
namespace {

// A replaced key must exist and an appended key must not: A, B with B replaced and C appended
// becomes A, the new B, C. Changes made before a throw remain in `items`.
void Apply(const ConfigItemMap& replaced, const ConfigItemMap& appended, ConfigItemMap& items) {
    for (const auto& [key, item] : replaced) {
        if (items.TryReplace(item)) continue;
        throw InvalidOperationException(
            Format("Cannot replace item with key {0}, because it does not already exist", key));
    }
    for (const auto& [key, item] : appended) {
        if (items.Find(key)) {
            throw InvalidOperationException(
                Format("Cannot append new item with key {0}, because an item with that key already exists", key));
        }
        items.Add(item);
    }
}

} // namespace

void GameConfigLibraryPatchBase::AddReplacedItem(ConfigItemMap::Item item) {
    RequireNewKey(*item);
    _replacedItems.Add(std::move(item));
}

void GameConfigLibraryPatchBase::AddAppendedItem(ConfigItemMap::Item item) {
    RequireNewKey(*item);
    _appendedItems.Add(std::move(item));
}

// TryResolveReference searches both lists, so a key that is being replaced cannot be appended as
// well.
void GameConfigLibraryPatchBase::RequireNewKey(const IGameConfigItem& item) const {
    const AnyConfigKey key = _replacedItems.KeyOf(item);
    if (TryResolveReference(ContentType(), key))
        throw ValueError<DuplicateKeyException>(Format("{0}", key), Format("Duplicate key {0}", key));
}

void GameConfigLibraryPatchBase::ThrowNullItemList() const {
    throw VantSerializationException("Imported a null list of items in a patch of " + _replacedItems.LibraryName());
}

void GameConfigLibraryPatchBase::PatchContentDangerouslyInPlace(IGameConfigEntry& entry) const {
    RequireCompatible(entry);
    Apply(_replacedItems, _appendedItems, Cast<GameConfigLibraryBase>(entry).EditItems());
}

Owned<IGameConfigEntry> GameConfigLibraryPatchBase::CreatePatched(const IGameConfigEntry& source,
                                                                  const IGameConfigDataResolver* resolver,
                                                                  IGameConfigDataRegistry& registry) const {
    RequireCompatible(source);
    ConfigItemMap items = Cast<GameConfigLibraryBase>(source).EnumerateAll().Clone(resolver);
    // The patch's items are cloned too, because Apply puts the items it is given into the map and
    // the result would otherwise share them with the patch.
    Apply(_replacedItems.Clone(resolver), _appendedItems.Clone(resolver), items);

    auto library = MakeOwned<GameConfigLibraryBase>(std::move(items));
    // Comes after Apply, when the library holds its final items.
    library->RegisterLookups(registry);
    return library;
}

// Answers only for items that the patch brings. A key that it leaves alone gives null, even if the
// patched library has such an item.
const IGameConfigItem* GameConfigLibraryPatchBase::TryResolveReference(const TypeInfo& itemType,
                                                                       const AnyConfigKey& key) const {
    // Bases count as they do in a library: the SDK's own items refer to each other through theirs.
    if (!ContentType().IsA(itemType)) return nullptr;
    if (const IGameConfigItem* item = _replacedItems.Find(key)) return item;
    return _appendedItems.Find(key);
}

} // namespace Vantor
