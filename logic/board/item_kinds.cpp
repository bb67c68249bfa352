/*
 * Sorts item definitions into kinds by three sorts of evidence: the range their key falls in, the
 * type of their collect action, or a flag or tag in their data. The tests on definitions go
 * through `IsPresent` before they read anything, so a null one is logged and ends the test.
 * Feature blocks are mostly read without a check, relying on the config build to fill them. The
 * rest works on references and live items: production visibility, inventory rules and an ordering
 * by remaining time.
 */
#include "logic/board/item_kinds.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/items/item_tags.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/logging/clog.h"

namespace GameLogic {
namespace {

// Logs as well as tests, so it stands first in each condition, where its false answer keeps the
// rest from reading through a null pointer.
template <class Pointer>
bool IsPresent(const Pointer& pointer, std::string_view name = "itemDefinition") {
    if (!pointer) CLog::Warning("{0} is null!", name);
    return pointer != nullptr;
}

// Both ends count, and the order of the `ItemType` values matters: a value placed between `first`
// and `last` joins the kind, while a new level after `last` stays out until the range is widened.
bool IsBetween(const ItemDefinition& definition, ItemType first, ItemType last) {
    return definition.ConfigKey >= first && definition.ConfigKey <= last;
}

template <class Action>
bool IsCollectedBy(const ItemDefinition& definition) {
    // Goes by the type of the action, not by its settings. `As` gives null for an action of
    // another type.
    return definition.CollectableFeatures->CollectAction.As<Action>() != nullptr;
}

} // namespace

// Each metal needs its own range, since bronze ends at level 6 while silver and gold go on to 7.
bool IsCoinItem(Ptr<const ItemDefinition> definition) {
    if (!IsPresent(definition)) return false;
    return IsBetween(*definition, ItemType::BronzeCoin_01, ItemType::BronzeCoin_06) ||
           IsBetween(*definition, ItemType::SilverCoin_01, ItemType::SilverCoin_07) ||
           IsBetween(*definition, ItemType::GoldCoin_01, ItemType::GoldCoin_07);
}

bool IsEnergyItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::Energy_01, ItemType::Energy_05);
}

bool IsExperienceItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::Experience_01, ItemType::Experience_05);
}

bool IsEventProgressItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::EventProgress_01, ItemType::EventProgress_05);
}

bool IsDiamondItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::Diamond_01, ItemType::Diamond_04);
}

bool IsBoosterItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::Booster_01, ItemType::Booster_04);
}

bool IsPiggyBankItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsBetween(*definition, ItemType::PiggyBank_01, ItemType::PiggyBank_05);
}

// Compares with four single keys instead of a range, so a new box has to be added here by hand.
bool IsBox(Ptr<const ItemDefinition> definition) {
    if (!IsPresent(definition)) return false;
    const ItemType type = definition->ConfigKey;
    return type == ItemType::SimpleBrownBox_01 || type == ItemType::ClothCoveredBrownBox_01 ||
           type == ItemType::RedBox_01 || type == ItemType::BlueBox_01;
}

bool IsBoxOrChest(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && (definition->ChestFeatures->IsChest || IsBox(definition));
}

bool IsBoosterThatIsNotActive(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsCollectedBy<TransformCollectAction>(*definition);
}

// Narrower than the test above: whatever passes here also passes `IsBoosterThatIsNotActive`, which
// does not look at `DoesBoost`. To tell the two apart, ask this one first.
bool IsBoosterThatIsActive(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsCollectedBy<TransformCollectAction>(*definition) &&
           definition->BoosterFeatures->DoesBoost;
}

bool IsTimeSkipItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsCollectedBy<TimeSkipCollectAction>(*definition);
}

bool IsInfiniteEnergyItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && IsCollectedBy<InfiniteEnergyCollectAction>(*definition);
}

bool IsTimeStorageItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && definition->TimeContainer->StoresTime;
}

bool IsChargeSupportingItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && definition->ChargesFeatures->SupportsCharges;
}

bool IsDecayingItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && definition->DecayFeatures->DoesDecay;
}

// The acceleration flag counts only while `DoesDecay` is set. `IsDecayingItem` has already dealt
// with null.
bool IsBoosterAcceleratedDecayingItem(Ptr<const ItemDefinition> definition) {
    return IsDecayingItem(definition) && definition->DecayFeatures->DoesBoosterAccelerateDecay;
}

bool IsBoosterShardItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && definition->PoolTag == ItemTags::BoosterShardItem;
}

bool IsTimeSkipBoosterShardItem(Ptr<const ItemDefinition> definition) {
    return IsPresent(definition) && definition->PoolTag == ItemTags::TimeSkipBoosterShardItem;
}

bool IsGarageCleanupEventProducer(Ptr<const ItemDefinition> definition) {
    if (!IsPresent(definition)) return false;
    // Each link on the way to the producer is tested under its own name, so the log tells which
    // one was null.
    if (!IsPresent(definition->ActivationFeatures, "itemDefinition ActivationFeatures")) return false;

    const auto& producer = definition->ActivationFeatures->ActivationSpawn;
    return IsPresent(producer, "itemDefinition ActivationSpawn") && producer.As<GarageCleanupEventProducer>();
}

// Activation wins when an item can both be activated and spawn by itself. One that does neither
// gets `Visible`, so callers need no special case.
ItemVisibility ProductionVisibility(const ItemDefinition& definition) {
    if (definition.ActivationFeatures->Activable()) return definition.ActivationFeatures->SpawnVisibility;
    if (definition.SpawnFeatures->Spawnable()) return definition.SpawnFeatures->SpawnVisibility;
    return ItemVisibility::Visible;
}

Ptr<const ItemDefinition> Deref(const VantRef<ItemDefinition>& reference) {
    // Looks at the key before calling `Ref`, so a reference to `None` is never followed.
    return reference.Key() == ItemType::None ? nullptr : &reference.Ref();
}

// A missing item is simply refused, without the warning that definitions get. A chest is kept out
// just while it is opening at `currentTime`; before and after that it may go in if the other
// conditions hold.
bool CanBeAddedToInventory(Ptr<const MergeItem> item, VantTime currentTime) {
    if (!item || !item->IsItemVisible() || item->Bubble().IsInsideBubble() || item->IsPortal()) return false;
    return !(item->Chest().IsChest() && item->Chest().IsOpening(currentTime));
}

// The factor 1 puts the shortest time first and -1 the longest. The constructor is `constexpr`, so
// both are ready before any dynamic initialization runs.
const RemainingDurationComparer RemainingDurationComparer::Instance(1);
const RemainingDurationComparer RemainingDurationComparer::Inverse(-1);

int32_t RemainingDurationComparer::Compare(Ptr<const MergeItem> a, Ptr<const MergeItem> b) const {
    const Nullable<VantDuration> left = a ? a->Decay().RemainingDuration() : nullptr;
    const Nullable<VantDuration> right = b ? b->Decay().RemainingDuration() : nullptr;
    // Without two times to compare, only having one counts: an item with no timer sorts before one
    // with 5 seconds left, and two without are equal. The factor applies here too, so `Inverse`
    // puts items without a timer last.
    if (!left || !right) return _correctionQuotient * Vantor::Compare(left.HasValue(), right.HasValue());
    return _correctionQuotient * Vantor::Compare(*left, *right);
}

} // namespace GameLogic
