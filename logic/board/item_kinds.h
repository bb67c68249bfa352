// What kind of item a definition is. Every test takes a missing definition, warns about it and answers false.
#pragma once

#include "logic/board/items/item_visibility.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

bool IsCoinItem(Ptr<const ItemDefinition> definition);
bool IsEnergyItem(Ptr<const ItemDefinition> definition);
bool IsExperienceItem(Ptr<const ItemDefinition> definition);
bool IsEventProgressItem(Ptr<const ItemDefinition> definition);
bool IsDiamondItem(Ptr<const ItemDefinition> definition);
bool IsBoosterItem(Ptr<const ItemDefinition> definition);
bool IsPiggyBankItem(Ptr<const ItemDefinition> definition);
bool IsBox(Ptr<const ItemDefinition> definition);
bool IsBoxOrChest(Ptr<const ItemDefinition> definition);
bool IsBoosterThatIsNotActive(Ptr<const ItemDefinition> definition);
bool IsBoosterThatIsActive(Ptr<const ItemDefinition> definition);
bool IsTimeSkipItem(Ptr<const ItemDefinition> definition);
bool IsInfiniteEnergyItem(Ptr<const ItemDefinition> definition);
bool IsTimeStorageItem(Ptr<const ItemDefinition> definition);
bool IsChargeSupportingItem(Ptr<const ItemDefinition> definition);
bool IsDecayingItem(Ptr<const ItemDefinition> definition);
bool IsBoosterAcceleratedDecayingItem(Ptr<const ItemDefinition> definition);
bool IsBoosterShardItem(Ptr<const ItemDefinition> definition);
bool IsTimeSkipBoosterShardItem(Ptr<const ItemDefinition> definition);
bool IsGarageCleanupEventProducer(Ptr<const ItemDefinition> definition);

/// The visibility of the items that this one produces.
ItemVisibility ProductionVisibility(const ItemDefinition& definition);

/// The referenced definition, or null when it is that of `ItemType::None`.
Ptr<const ItemDefinition> Deref(const VantRef<ItemDefinition>& reference);

bool CanBeAddedToInventory(Ptr<const MergeItem> item, VantTime currentTime);

/// Orders items by the time they have left. A missing item, or one without a timer, has less than any other.
class RemainingDurationComparer {
public:
    static const RemainingDurationComparer Instance;
    static const RemainingDurationComparer Inverse;

    int32_t Compare(Ptr<const MergeItem> a, Ptr<const MergeItem> b) const;
    bool operator()(Ptr<const MergeItem> a, Ptr<const MergeItem> b) const { return Compare(a, b) < 0; }

private:
    constexpr explicit RemainingDurationComparer(int32_t correctionQuotient)
        : _correctionQuotient(correctionQuotient) {}

    int32_t _correctionQuotient;
};

} // namespace GameLogic
