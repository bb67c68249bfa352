// The shared config's lookups, apart from its table so that they need only the items that they read.
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic {

const LanguageInfo& SharedGameConfig::DefaultLanguage() const {
    return Languages[LanguageId::FromString("en")];
}

std::vector<Ptr<const MergeChainDefinition>> SharedGameConfig::GetCodexMergeChains() const {
    std::vector<Ptr<const MergeChainDefinition>> chains;
    for (const MergeChainDefinition& chain : MergeChains.Values()) {
        // The list points at the config's own entries; nothing is copied.
        if (chain.CodexCategory) chains.emplace_back(&chain);
    }
    return chains;
}

std::vector<Ptr<const MergeChainDefinition>> SharedGameConfig::GetMergeChainsInCategory(
    const CodexCategoryId& category) const {
    auto chains = GetCodexMergeChains();
    // Every chain left by `GetCodexMergeChains` has a category, so its key can be compared without
    // a test for an empty reference.
    std::erase_if(chains,
                  [&](Ptr<const MergeChainDefinition> chain) { return chain->CodexCategory.Key() != category; });
    return chains;
}

const ItemDefinition* SharedGameConfig::LookupItem(ItemType type) const {
    // `None` is answered before the library is asked, so an entry stored under it would not be
    // returned.
    return type == ItemType::None ? nullptr : Items.TryGetValue(type);
}

const MergeChainDefinition* SharedGameConfig::LookupChain(ItemType type) const {
    for (const MergeChainDefinition& chain : MergeChains.Values()) {
        // Index 0 is a match too: it is the chain's first item. Only a negative index means that
        // the chain lacks the type.
        if (chain.GetItemIndex(type) >= 0) return &chain;
    }
    return nullptr;
}

const InAppProductInfo* SharedGameConfig::LookupProductInfo(IAPTags tag) const {
    const InAppProductInfo* found = nullptr;
    for (const InAppProductInfo& product : InAppProducts.Values()) {
        if (product.IAPTags != tag) continue;
        // The scan goes on after a match in order to find a second one. With products tagged A, B,
        // A, a lookup of B returns the second product, while A throws at the third.
        if (found) throw InvalidOperationException(Format("More than one in-app product has the tag {0}", tag));
        found = &product;
    }
    return found;
}

} // namespace GameLogic
