// Assembles the item library from its sheets: one with a row for every item, and one for each behaviour with rows for
// the items that have it. A variant lists only the rows that it changes.
#pragma once

#include <string_view>
#include <vector>

#include "logic/board/items/item_definition.h"
#include "sdk/config/build/game_config_builder.h"
#include "sdk/config/build/game_config_builder_services.h"

namespace GameLogic {

namespace ItemSheet {

inline constexpr std::string_view Common = "Items.Common";
inline constexpr std::string_view MergeSame = "Items.Merge.Same";
inline constexpr std::string_view MergeCollections = "Items.Merge.Collections";
inline constexpr std::string_view Activation = "Items.Activation";
inline constexpr std::string_view Spawn = "Items.Spawn";
inline constexpr std::string_view Decay = "Items.Decay";
inline constexpr std::string_view Chests = "Items.Chests";
inline constexpr std::string_view Collectable = "Items.Collectable";
inline constexpr std::string_view Booster = "Items.Booster";
inline constexpr std::string_view Bubble = "Items.Bubble";
inline constexpr std::string_view Sink = "Items.Sink";
inline constexpr std::string_view Consumable = "Items.Consumable";
inline constexpr std::string_view Portal = "Items.Portal";
inline constexpr std::string_view Charges = "Items.Charges";
inline constexpr std::string_view TimeContainer = "Items.TimeContainer";
inline constexpr std::string_view ProductSequences = "ProductSequences";

// clang-format off
inline constexpr std::string_view All[] = {
    Common, MergeSame, MergeCollections, Activation, Spawn, Decay, Chests, Collectable, Booster, Bubble, Sink,
    Consumable, Portal, Charges, TimeContainer, ProductSequences,
};
// clang-format on

} // namespace ItemSheet

/// Throws for a sheet that was not fetched.
const SpreadsheetContent& SheetNamed(const SheetsByName& sheets, std::string_view name);

/// One row for each item, and one for each variant in which any of its sheets differs, in the order of first mention.
std::vector<VariantConfigItem<ItemType, ItemDefinition>> CreateItemsLibrary(GameConfigBuilder& builder,
                                                                            const SheetsByName& sheets);

} // namespace GameLogic
