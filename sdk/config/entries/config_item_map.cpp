/*
 * The dictionary holds items as `IGameConfigItem`, while serialization works on the address of the
 * typed object; `ValueOf`, `Adopt` and `New` cross between the two views through the item type's
 * `ConfigItem` access. Keys are read from the items themselves. A table is read into loose items
 * first and then passed through `Add`, so imported items meet the same checks as those added
 * singly.
 */
#include "sdk/config/entries/config_item_map.h"

#include "sdk/core/text/format.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/shared_object_arena.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

std::string ConfigItemMap::LibraryName() const {
    return Format("GameConfigLibrary<{0}, {1}>", _itemType->Key->SimpleName, _itemType->SimpleName);
}

IGameConfigItem* ConfigItemMap::Find(const AnyConfigKey& key) const {
    const Item* item = _items.TryGetValue(key);
    return item ? item->Get() : nullptr;
}

void ConfigItemMap::Add(Item item) {
    if (!item) throw InvalidOperationException("Imported a null item in " + LibraryName());

    // The key must be taken before the item is moved into the dictionary, and the error message
    // below needs it as well.
    const AnyConfigKey key = KeyOf(*item);
    if (key.IsNull()) throw InvalidOperationException("Imported an item with ConfigKey==null in " + LibraryName());
    if (!_items.AddIfAbsent(key, std::move(item))) {
        throw ValueError<InvalidOperationException>(
            Format("{0}", key), Format("Imported an item with non-unique key: {0} in {1}", key, LibraryName()));
    }
}

// Overwrites the value in its existing slot, so the config order stays the same. The item must not
// be null, since its key is read without a check.
bool ConfigItemMap::TryReplace(Item item) {
    Item* place = _items.TryGetValue(KeyOf(*item));
    if (place) *place = std::move(item);
    return place != nullptr;
}

AnyConfigKey ConfigItemMap::KeyOf(const IGameConfigItem& item) const {
    return _itemType->ConfigItem->KeyOf(ValueOf(const_cast<IGameConfigItem&>(item)).Address());
}

ValueRef ConfigItemMap::ValueOf(IGameConfigItem& item) const {
    const void* object = _itemType->ConfigItem->AsObject(&item);
    // A null object means that the item is not of this map's type.
    if (!object) throw InvalidCastException("The item does not belong in " + LibraryName());
    return {*_itemType, const_cast<void*>(object)};
}

ConfigItemMap::Item ConfigItemMap::Adopt(BoxedValue value) {
    const ConfigItemAccess& access = *value.Type().ConfigItem;
    // The box gives up the object and the shared pointer becomes its owner, with a separately
    // allocated count, unlike in `New`.
    return std::shared_ptr<IGameConfigItem>(const_cast<IGameConfigItem*>(access.AsItem(value.Release())));
}

ConfigItemMap::Item ConfigItemMap::New(const TypeInfo& itemType) {
    std::shared_ptr<void> owner = itemType.NewShared();
    auto* const item = const_cast<IGameConfigItem*>(itemType.ConfigItem->AsItem(owner.get()));
    // Shares the count of `owner` but points at the item part, so that the last release destroys
    // the whole object as `NewShared` arranged.
    return std::shared_ptr<IGameConfigItem>(std::move(owner), item);
}

std::vector<uint8_t> ConfigItemMap::ToTable() const {
    std::vector<const void*> objects;
    objects.reserve(_items.size());
    for (const Item& item : _items.Values()) objects.push_back(ValueOf(*item).Address());
    return VantSerialization::WriteTable(*_itemType, objects, VantSerializationFlags::IncludeAll);
}

ConfigItemMap ConfigItemMap::FromTable(const TypeInfo& itemType, std::span<const uint8_t> bytes,
                                       const IGameConfigDataResolver* resolver) {
    ConfigItemMap map(itemType);
    std::vector<Item> items;
    const SharedObjectArena::Scope arena; // the items, and the shared objects within them
    // `items` may reallocate as it grows, but that moves only the pointers; the object addresses
    // already given to the reader stay valid.
    const auto addItem = [&] { return map.ValueOf(*items.emplace_back(New(itemType))).Address(); };
    if (!VantSerialization::ReadTable(bytes, itemType, addItem, resolver)) {
        throw VantSerializationException("Imported a null table as " + map.LibraryName());
    }

    map._items.Reserve(static_cast<int32_t>(items.size()));
    // Keys are known only once the table has been read, hence the second pass. A table of three
    // rows makes three default items, fills them, and adds them in row order; a null or repeated
    // key throws, and no map is returned. An empty table gives an empty map, unlike a null one.
    for (Item& item : items) map.Add(std::move(item));
    return map;
}

ConfigItemMap ConfigItemMap::Clone(const IGameConfigDataResolver* resolver) const {
    // The round trip through bytes makes new items, so changing the copy leaves the originals
    // alone.
    return FromTable(*_itemType, ToTable(), resolver);
}

} // namespace Vantor
