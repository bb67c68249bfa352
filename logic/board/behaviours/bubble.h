// Bubbles: a merge may bring an extra item that the player can buy before it bursts into something cheap.
#pragma once

#include <utility>

#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IGenerationContext;
class IProducerFactory;
class MergeItem;

struct BubbleFeatures {
    static constexpr VantDuration DefaultBubbleDuration = VantDuration::FromMinutes(1);

    VantDuration BubbleDuration;
    Currencies OpenCurrency = Currencies::None;
    int32_t OpenQuantity = 0;
    VantRef<ItemDefinition> ReplacementItem;
    /// The percentage of the merges into this item that also bring one in a bubble.
    int32_t SpawnOdds = 0;

    /// For an item that brings no bubbles, but may still be put in one.
    static BubbleFeatures Placeholder();
};
VANT_DECLARE(BubbleFeatures);

struct BubbleState {
    VantTime BubbleEndTime;
};
VANT_DECLARE(BubbleState);

/// Decides about bubbles after a merge. The rolls depend on the time alone and leave the player's generator untouched.
namespace BubbleSpawnLogic {

inline bool BubblesDisabledDebug = false;
inline constexpr int32_t MaxBubbleItemsOnBoard = 5;

/// The item's odds, which fade as the board fills with items of its chain's last level.
int32_t OddsToSpawnBubble(const ItemDefinition& definition, int32_t maxLevelItemsCount);
bool ShouldSpawn(const ItemDefinition& definition, bool hasBeenDiscovered, int32_t bubbleItemsOnBoard,
                 int32_t playerBehaviourBasedChance, VantTime timestamp, int32_t maxLevelItemsCount);
/// The booster to offer in a bubble; nearly always null.
Ptr<const ItemDefinition> ShouldSpawnBooster(VantTime timestamp, IGenerationContext& generationContext);

} // namespace BubbleSpawnLogic

struct BubbleFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    VantDuration BubbleDuration;
    Currencies OpenCurrency = Currencies::None;
    int32_t OpenCost = 0;
    int32_t SpawnOdds = 0;
    ItemType ReplacementItem = ItemType::None;

    BubbleFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(BubbleFeaturesSource);

/// What an item answers about the bubble around it.
class BubbleView {
public:
    using Price = std::pair<Currencies, int64_t>;

    explicit BubbleView(const MergeItem& item) : _item(item) {}

    bool IsInsideBubble() const;
    /// Throws outside a bubble.
    VantTime GetBubbleEndTime() const;
    Price GetBubbleOpenCost() const;
    /// Null when the bubble bursts into nothing.
    Ptr<const ItemDefinition> GetBubbleReplacementItem() const;

protected:
    const MergeItem& _item;
};

/// Taking an item out of its bubble.
class MutableBubbleView : public BubbleView {
public:
    explicit MutableBubbleView(MergeItem& item) : BubbleView(item) {}

    void RemoveItemFromBubble();
};

// The hot questions stay inline: the board asks them of every item on every update.
inline bool BubbleView::IsInsideBubble() const {
    return _item.Extra().BubbleState != nullptr;
}

inline BubbleView MergeItem::Bubble() const {
    return BubbleView(*this);
}

inline MutableBubbleView MergeItem::Bubble() {
    return MutableBubbleView(*this);
}

} // namespace GameLogic
