// A patch that replaces items of a library where they stand, and appends new ones.
#pragma once

#include <vector>

#include "sdk/config/entries/config_item_map.h"
#include "sdk/config/patches/game_config_entry_patch.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// The part of a library patch that does not depend on the item's C++ type. It works on type-erased
// maps, while the template below adds typed construction and serialization.
class GameConfigLibraryPatchBase : public GameConfigEntryPatch {
public:
    const ConfigItemMap& ReplacedItems() const { return _replacedItems; }
    const ConfigItemMap& AppendedItems() const { return _appendedItems; }

    // For making a patch. A key may occur once in the two lists together.
    void AddReplacedItem(ConfigItemMap::Item item);
    void AddAppendedItem(ConfigItemMap::Item item);

    // Speaks for both lists, since the constructor gives them the same item type.
    const TypeInfo& ContentType() const override { return _replacedItems.ItemType(); }
    void PatchContentDangerouslyInPlace(IGameConfigEntry& entry) const override;
    Owned<IGameConfigEntry> CreatePatched(const IGameConfigEntry& source, const IGameConfigDataResolver* resolver,
                                          IGameConfigDataRegistry& registry) const override;
    const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const override;

protected:
    explicit GameConfigLibraryPatchBase(const TypeInfo& itemType)
        : _replacedItems(itemType), _appendedItems(itemType) {}

    // FromContents relies on this not returning, as it goes on to dereference the list that was
    // null.
    [[noreturn]] void ThrowNullItemList() const;

    // Open to the derived template, whose setters replace a whole map when a patch is read.
    ConfigItemMap _replacedItems;
    ConfigItemMap _appendedItems;

private:
    void RequireNewKey(const IGameConfigItem& item) const;
};

// Binds the patch to one item class. TKey appears only among the type's serialized arguments,
// since the maps work with keys of any type.
template <class TKey, class TInfo>
class GameConfigLibraryPatch final : public GameConfigLibraryPatchBase {
public:
    // Gives an empty patch, which changes nothing and which the setters can fill.
    GameConfigLibraryPatch() : GameConfigLibraryPatchBase(TypeOf<TInfo>()) {}

    // Each item is moved into a shared object of its own. A key that occurs twice, within one list
    // or across both, throws out of the constructor.
    GameConfigLibraryPatch(std::vector<TInfo> replacedItems, std::vector<TInfo> appendedItems)
        : GameConfigLibraryPatch() {
        for (TInfo& item : replacedItems) AddReplacedItem(MakeShared<TInfo>(std::move(item)));
        for (TInfo& item : appendedItems) AddAppendedItem(MakeShared<TInfo>(std::move(item)));
    }

private:
    using Contents = Nullable<std::vector<GameConfigDataContent<TInfo>>>;

    // Shares the items with the map instead of copying them. The result is never null: an empty
    // map gives an empty list, which FromContents accepts.
    static Contents ToContents(const ConfigItemMap& items) {
        std::vector<GameConfigDataContent<TInfo>> contents;
        for (const auto& [key, item] : items) contents.emplace_back(item.template ShareAs<TInfo>());
        return contents;
    }

    // A null list is refused, but an empty one is a patch without items of that kind. The map is
    // built aside, so a throw leaves the patch's present list as it was.
    ConfigItemMap FromContents(const Contents& contents) const {
        if (!contents) ThrowNullItemList();
        ConfigItemMap items(ContentType());
        for (const auto& content : *contents) items.Add(content.ConfigData);
        return items;
    }

    Contents ReplacedContents() const { return ToContents(_replacedItems); }
    Contents AppendedContents() const { return ToContents(_appendedItems); }
    // Replaces the whole list and does not merge with what was there.
    void SetReplacedContents(const Contents& contents) { _replacedItems = FromContents(contents); }
    void SetAppendedContents(const Contents& contents) { _appendedItems = FromContents(contents); }

    // As the class is final, this is also the type of the complete object, as Value() in the base
    // needs.
    const TypeInfo& PatchType() const override { return TypeOf<GameConfigLibraryPatch>(); }

    // The serializer sees two lists of contents and not the maps: each property converts through
    // its getter when written and its setter when read. The names given here belong to the
    // properties and match no member.
    VANT_GENERIC_CLASS(GameConfigLibraryPatch, "Vantor.Core.Config",
        Arguments(TKey, TInfo),
        Property(1, ReplacedContents, SetReplacedContents, Named{"_replacedItemsForSerialization"}),
        Property(2, AppendedContents, SetAppendedContents, Named{"_appendedItemsForSerialization"}));
};

} // namespace Vantor
