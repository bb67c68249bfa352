// Config items of one type by their keys, in config order: what libraries and library patches are made of. It works
// through the item type's description, so that its code exists once for all libraries.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/references/game_config_data.h"

namespace Vantor {

class BoxedValue;
class ValueRef;

class ConfigItemMap {
public:
    using Item = Shared<IGameConfigItem>;
    using Dictionary = OrderedDictionary<AnyConfigKey, Item>;

    explicit ConfigItemMap(const TypeInfo& itemType) : _itemType(&itemType) {}

    const TypeInfo& ItemType() const { return *_itemType; }
    /// "GameConfigLibrary<Key, Item>", as messages call a library of these items.
    std::string LibraryName() const;

    int32_t Count() const { return _items.Count(); }
    IGameConfigItem* Find(const AnyConfigKey& key) const;
    Dictionary::const_iterator begin() const { return _items.begin(); }
    Dictionary::const_iterator end() const { return _items.end(); }

    /// Appends the item under its own key. A null item, a null key and a repeated key are refused.
    void Add(Item item);
    /// Puts the item in the place of the one with its key; false when there is none.
    bool TryReplace(Item item);

    AnyConfigKey KeyOf(const IGameConfigItem& item) const;
    ValueRef ValueOf(IGameConfigItem& item) const;
    /// Takes over a value whose type is a config item's.
    static Item Adopt(BoxedValue value);
    /// A default item of the type, in one allocation with its count of owners.
    static Item New(const TypeInfo& itemType);

    /// The table form, in which an archive holds a library.
    std::vector<uint8_t> ToTable() const;
    static ConfigItemMap FromTable(const TypeInfo& itemType, std::span<const uint8_t> bytes,
                                   const IGameConfigDataResolver* resolver);
    /// Copies of the items, whose references are resolved with `resolver` if there is one.
    ConfigItemMap Clone(const IGameConfigDataResolver* resolver) const;

private:
    const TypeInfo* _itemType;
    Dictionary _items;
};

/// The items of a map, in order, as `Projection::Of(key, item)` presents each.
template <class Projection>
class ConfigItemRange {
public:
    class iterator {
    public:
        using reference = Projection::Result;
        using value_type = std::remove_cvref_t<reference>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        explicit iterator(ConfigItemMap::Dictionary::const_iterator position) : _position(position) {}

        reference operator*() const { return Projection::Of(_position->Key, *_position->Value); }
        iterator& operator++() { return ++_position, *this; }
        iterator operator++(int) { return iterator(_position++); }
        bool operator==(const iterator&) const = default;

    private:
        ConfigItemMap::Dictionary::const_iterator _position;
    };

    /// An empty range.
    ConfigItemRange() = default;
    explicit ConfigItemRange(const ConfigItemMap& items) : _items(&items) {}

    iterator begin() const { return _items ? iterator(_items->begin()) : iterator(); }
    iterator end() const { return _items ? iterator(_items->end()) : iterator(); }
    size_t size() const { return _items ? static_cast<size_t>(_items->Count()) : 0; }
    bool empty() const { return size() == 0; }

private:
    const ConfigItemMap* _items = nullptr;
};

namespace Detail {

template <class Info>
struct AsConfigItem {
    using Result = Info&;
    static Result Of(const AnyConfigKey&, IGameConfigItem& item) { return static_cast<Info&>(item); }
};

template <class Key>
struct AsConfigKey {
    using Result = Key;
    static Result Of(const AnyConfigKey& key, IGameConfigItem&) { return key.As<Key>(); }
};

template <class Key, class Info>
struct AsConfigPair {
    using Result = KeyValue<Key, const Info&>;
    static Result Of(const AnyConfigKey& key, IGameConfigItem& item) {
        return {key.As<Key>(), static_cast<const Info&>(item)};
    }
};

} // namespace Detail

/// A range of `const Info&`.
template <class Info>
using ConfigItems = ConfigItemRange<Detail::AsConfigItem<const Info>>;

} // namespace Vantor

template <class Projection>
inline constexpr bool std::ranges::enable_borrowed_range<Vantor::ConfigItemRange<Projection>> = true;
