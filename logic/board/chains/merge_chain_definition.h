// A merge chain: the items that merging makes one after another, lowest level first.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/item_type.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

struct CodexCategoryInfo;
struct CodexDiscoveryRewardInfo;

/// One level of a chain.
class IMergeChainElement {
public:
    virtual ~IMergeChainElement() = default;

    virtual bool Contains(ItemType itemType) const = 0;
    /// The item that stands for the level.
    virtual Ptr<const ItemDefinition> First() const = 0;
    virtual std::vector<Ptr<const ItemDefinition>> All() const = 0;
    /// The key of `First`, which is known also while the references are unresolved.
    virtual ItemType FirstType() const = 0;
};
VANT_DECLARE(IMergeChainElement);

class SingleMergeChainElement final : public IMergeChainElement {
public:
    SingleMergeChainElement() = default;
    explicit SingleMergeChainElement(ItemType itemType);

    bool Contains(ItemType itemType) const override;
    Ptr<const ItemDefinition> First() const override;
    std::vector<Ptr<const ItemDefinition>> All() const override { return {First()}; }
    ItemType FirstType() const override;

    VantRef<ItemDefinition> Item;
};
VANT_DECLARE(SingleMergeChainElement);

/// A level that can be any of several items.
class ListMergeChainElement final : public IMergeChainElement {
public:
    ListMergeChainElement() = default;
    explicit ListMergeChainElement(const std::vector<ItemType>& itemTypes);

    bool Contains(ItemType itemType) const override;
    Ptr<const ItemDefinition> First() const override;
    std::vector<Ptr<const ItemDefinition>> All() const override;
    ItemType FirstType() const override;

    std::vector<VantRef<ItemDefinition>> Items;
};
VANT_DECLARE(ListMergeChainElement);

/// From an item's name, or several joined by ";".
Shared<const IMergeChainElement> ConstructMergeChainElement(std::string_view source);

struct MergeChainDefinition : IGameConfigData<MergeChainId> {
    using Elements = std::vector<Shared<const IMergeChainElement>>;
    /// Each an item, or a list of alternatives.
    using Levels = std::vector<std::variant<ItemType, std::vector<ItemType>>>;

    MergeChainDefinition() = default;
    MergeChainDefinition(MergeChainId chainId, const Levels& items);
    MergeChainDefinition(MergeChainId chainId, const Levels& items, const Levels& fallbacks);
    MergeChainDefinition(MergeChainId chainId, Elements primaryChain, Nullable<Elements> fallbackChain);

    int32_t Length() const { return static_cast<int32_t>(PrimaryChain.size()); }
    int32_t FallbackLength() const { return static_cast<int32_t>(FallbackChain.OrEmpty().size()); }

    /// Throws for an index outside the chain.
    ItemType GetItem(int32_t zeroBasedIndex) const;
    ItemType operator[](int32_t zeroBasedIndex) const { return GetItem(zeroBasedIndex); }
    ItemType GetLastItem() const { return GetItem(Length() - 1); }
    ItemType First() const;
    ItemType Last() const;
    std::vector<ItemType> ItemTypes() const;
    std::vector<Ptr<const ItemDefinition>> Items() const;

    /// -1 for an item that is not found. A chain with a fallback list searches only that.
    int32_t GetItemIndex(ItemType itemType) const;
    int32_t GetItemLevel(ItemType itemType) const { return GetItemIndex(itemType) + 1; }

    /// An `EmptyReward` where the config has none.
    Shared<const PlayerReward> GetDiscoveryCompletionReward() const;
    Shared<const PlayerReward> GetDiscoveryReward(int32_t index) const;

    MergeChainId ConfigKey;
    Elements PrimaryChain;
    Nullable<Elements> FallbackChain;
    VantRef<CodexCategoryInfo> CodexCategory;
    VantRef<CodexDiscoveryRewardInfo> DiscoveryRewardRef;
};
VANT_DECLARE(MergeChainDefinition);

struct MergeChainSource {
    MergeChainId ConfigKey;
    std::vector<std::string> Item;
    std::vector<std::string> FallbackItem;
    std::string CodexCategory;
    std::string DiscoveryReward;

    MergeChainDefinition ToConfigData() const;
};
VANT_DECLARE(MergeChainSource);

} // namespace GameLogic
