/*
 * Builds merge chains from sheet rows or from item lists in code, and answers questions about
 * positions, items and discovery rewards. A chain is a list of levels, each holding one item or
 * several alternatives, and callers see both kinds through the same element interface. Reading by
 * position uses the primary levels, while looking up an item's position uses the fallback levels
 * when there are any. Items are held as references by key, so questions about types need only the
 * keys, while those that return definitions go through the references.
 */
#include "logic/board/chains/merge_chain_definition.h"

#include <algorithm>

#include "logic/board/chains/codex_info.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/build/config_extensions.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/references/vant_ref_lists.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IMergeChainElement, "GameLogic.MergeChains");

VANT_CLASS(SingleMergeChainElement, "GameLogic.MergeChains",
    Base(IMergeChainElement),
    TypeCode(1),
    Member(1, Item));

VANT_CLASS(ListMergeChainElement, "GameLogic.MergeChains",
    Base(IMergeChainElement),
    TypeCode(2),
    Member(1, Items));

VANT_CLASS(MergeChainDefinition, "GameLogic.MergeChains",
    Member(1, ConfigKey),
    Member(2, PrimaryChain),
    Member(3, FallbackChain),
    Member(4, CodexCategory),
    Member(5, DiscoveryRewardRef));

VANT_RECORD(MergeChainSource, "GameLogic.MergeChains",
    Field(ConfigKey),
    Field(Item),
    Field(FallbackItem),
    Field(CodexCategory),
    Field(DiscoveryReward));

namespace {

using Elements = MergeChainDefinition::Elements;

// Keeps the order and count of the levels, so the position in the result is the position in the
// input. A lone item and a list with one item give different element classes here, unlike in
// ConstructMergeChainElement.
Elements ToElements(const MergeChainDefinition::Levels& levels) {
    Elements elements;
    for (const auto& level : levels) {
        if (const ItemType* single = std::get_if<ItemType>(&level)) {
            elements.emplace_back(MakeShared<SingleMergeChainElement>(*single));
        } else {
            elements.emplace_back(MakeShared<ListMergeChainElement>(std::get<std::vector<ItemType>>(level)));
        }
    }
    return elements;
}

// Each string is one level. With "A" and "B;C" the chain has length 2, and its second level holds
// both B and C.
Elements ParseElements(const std::vector<std::string>& levels) {
    Elements elements;
    for (const std::string& level : levels) elements.push_back(ConstructMergeChainElement(level));
    return elements;
}

// Gives First and Last an error that names the empty chain. Without it GetItem would still throw,
// but with a message about position 0 or -1.
void RequireLevels(const MergeChainDefinition& chain) {
    if (chain.Length() == 0)
        throw InvalidOperationException(Format("Merge chain {0} has no elements", chain.ConfigKey));
}

} // namespace

SingleMergeChainElement::SingleMergeChainElement(ItemType itemType)
    : Item(VantRef<ItemDefinition>::FromKey(itemType)) {}

bool SingleMergeChainElement::Contains(ItemType itemType) const {
    return Item.Key() == itemType;
}

Ptr<const ItemDefinition> SingleMergeChainElement::First() const {
    return &Item.Ref();
}

ItemType SingleMergeChainElement::FirstType() const {
    return Item.Key();
}

ListMergeChainElement::ListMergeChainElement(const std::vector<ItemType>& itemTypes) {
    for (const ItemType itemType : itemTypes) Items.push_back(VantRef<ItemDefinition>::FromKey(itemType));
}

bool ListMergeChainElement::Contains(ItemType itemType) const {
    return std::ranges::any_of(Items, [=](const VantRef<ItemDefinition>& item) { return item.Key() == itemType; });
}

// An empty list has no front element, so null is returned here, and FirstType returns
// ItemType::None for the same case.
Ptr<const ItemDefinition> ListMergeChainElement::First() const {
    return Items.empty() ? nullptr : &Items.front().Ref();
}

std::vector<Ptr<const ItemDefinition>> ListMergeChainElement::All() const {
    return VantRefUnwrap(Items);
}

ItemType ListMergeChainElement::FirstType() const {
    return Items.empty() ? ItemType::None : Items.front().Key();
}

// The count of names picks the class: "A" gives a SingleMergeChainElement, "A;B" a
// ListMergeChainElement with A in front. The order of names matters, since the front item is the
// one that First and FirstType report.
Shared<const IMergeChainElement> ConstructMergeChainElement(std::string_view source) {
    std::vector<ItemType> itemTypes;
    for (const std::string_view name : Split(source, ';')) {
        itemTypes.push_back(ConfigExtensions::ParseEnum<ItemType>(name));
    }
    if (itemTypes.size() == 1) return MakeShared<SingleMergeChainElement>(itemTypes.front());
    return MakeShared<ListMergeChainElement>(itemTypes);
}

MergeChainDefinition::MergeChainDefinition(MergeChainId chainId, const Levels& items)
    : MergeChainDefinition(chainId, ToElements(items), nullptr) {}

// The fallback is set here even when the list passed in is empty, and then GetItemIndex finds
// nothing. Use the constructor without fallbacks for a chain that has none.
MergeChainDefinition::MergeChainDefinition(MergeChainId chainId, const Levels& items, const Levels& fallbacks)
    : MergeChainDefinition(chainId, ToElements(items), ToElements(fallbacks)) {}

MergeChainDefinition::MergeChainDefinition(MergeChainId chainId, Elements primaryChain,
                                           Nullable<Elements> fallbackChain)
    : ConfigKey(chainId), PrimaryChain(std::move(primaryChain)), FallbackChain(std::move(fallbackChain)) {}

// Reads the primary levels only and returns the first alternative of the level. With three levels,
// 0 to 2 are valid. The lower bound also catches GetLastItem on an empty chain, which asks for
// position -1.
ItemType MergeChainDefinition::GetItem(int32_t zeroBasedIndex) const {
    if (zeroBasedIndex < 0 || zeroBasedIndex >= Length()) {
        throw ArgumentOutOfRangeException(Format("Merge chain {0} has no position {1}", ConfigKey, zeroBasedIndex),
                                          "zeroBasedIndex");
    }
    return PrimaryChain[zeroBasedIndex]->FirstType();
}

ItemType MergeChainDefinition::First() const {
    RequireLevels(*this);
    return GetItem(0);
}

ItemType MergeChainDefinition::Last() const {
    RequireLevels(*this);
    return GetLastItem();
}

std::vector<ItemType> MergeChainDefinition::ItemTypes() const {
    std::vector<ItemType> itemTypes;
    for (const auto& level : PrimaryChain) itemTypes.push_back(level->FirstType());
    return itemTypes;
}

// Has one entry for each primary level, so indexes match GetItem. A list level without items
// leaves a null entry instead of being skipped.
std::vector<Ptr<const ItemDefinition>> MergeChainDefinition::Items() const {
    std::vector<Ptr<const ItemDefinition>> items;
    for (const auto& level : PrimaryChain) items.push_back(level->First());
    return items;
}

// Matches any alternative of a level, not just its first. With primary levels A, B, C and fallback
// levels D, B, item B gives 1 and item C gives -1, which GetItemLevel turns into 2 and 0. As the
// index may count fallback levels, passing it to GetItem need not give the same item back.
int32_t MergeChainDefinition::GetItemIndex(ItemType itemType) const {
    const Elements& levels = FallbackChain ? *FallbackChain : PrimaryChain;
    const auto found = std::ranges::find_if(levels, [=](const auto& level) { return level->Contains(itemType); });
    return found == levels.end() ? -1 : static_cast<int32_t>(found - levels.begin());
}

// MaybeRef is used because the reference is optional: ToConfigData leaves it unset when the sheet
// column is empty.
Shared<const PlayerReward> MergeChainDefinition::GetDiscoveryCompletionReward() const {
    const CodexDiscoveryRewardInfo* rewards = DiscoveryRewardRef.MaybeRef();
    if (!rewards) return MakeShared<EmptyReward>();
    return rewards->DiscoveryCompletionReward;
}

// OrEmpty gives a missing list the size 0, so every index is turned away before the list is
// dereferenced below. The index is zero-based, so a list of four rewards answers 0 to 3, and 4
// gives an EmptyReward.
Shared<const PlayerReward> MergeChainDefinition::GetDiscoveryReward(int32_t index) const {
    const CodexDiscoveryRewardInfo* rewards = DiscoveryRewardRef.MaybeRef();
    if (!rewards || index < 0 || index >= std::ssize(rewards->DiscoveryRewards.OrEmpty())) {
        return MakeShared<EmptyReward>();
    }
    return (*rewards->DiscoveryRewards)[index];
}

MergeChainDefinition MergeChainSource::ToConfigData() const {
    MergeChainDefinition chain(ConfigKey, ParseElements(Item), nullptr);

    // Even an empty fallback list would hide the primary levels.
    if (!FallbackItem.empty()) chain.FallbackChain = ParseElements(FallbackItem);
    // An empty column leaves the reference as it was constructed, instead of making one from an
    // empty key. The discovery reward below is treated the same way.
    if (!CodexCategory.empty()) {
        chain.CodexCategory = VantRef<CodexCategoryInfo>::FromKey(CodexCategoryId::FromString(CodexCategory));
    }
    if (!DiscoveryReward.empty()) {
        chain.DiscoveryRewardRef =
            VantRef<CodexDiscoveryRewardInfo>::FromKey(CodexDiscoveryRewardId::FromString(DiscoveryReward));
    }
    return chain;
}

} // namespace GameLogic
