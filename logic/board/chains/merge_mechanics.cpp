/*
 * Decides whether two items may merge and builds the item that results. BaseMergeMechanic fixes
 * the steps of a merge: it asks the derived class for a product, combines the states of both items
 * into a new one, then applies the timer and storage settings. The derived classes differ in which
 * items they accept and where the product comes from: one producer for two equal items, or a
 * producer looked up by pair. Merge does not call CanMerge, so callers have to ask that first.
 */
#include "logic/board/chains/merge_mechanics.h"

#include "logic/board/items/merge_item.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_ABSTRACT(IMergeMechanic, "GameLogic.Merge");

VANT_CLASS(NoMergeMechanic, "GameLogic.Merge",
    Base(IMergeMechanic),
    TypeCode(MergeMechanicTypes::NoMerge),
    AllowNoMembers);

VANT_ABSTRACT(BaseMergeMechanic, "GameLogic.Merge",
    Base(IMergeMechanic),
    Member(1, ResultVisibility),
    Member(2, FlushStorage),
    Member(3, ResetTimers));

// Numbers 1 to 3 are taken by the members of BaseMergeMechanic, so each derived mechanic starts
// its own at 4.
VANT_CLASS(SameItemsMergeMechanic, "GameLogic.Merge",
    Base(BaseMergeMechanic),
    TypeCode(MergeMechanicTypes::SameItems),
    Member(4, ResultProducer));

VANT_CLASS(MergeCollectionMergeMechanics, "GameLogic.Merge",
    Base(BaseMergeMechanic),
    TypeCode(MergeMechanicTypes::Collection),
    Member(4, MergeCollection));

VANT_CLASS(ItemPair, "GameLogic.Merge",
    Member(1, First),
    Member(2, Second));

VANT_CLASS(MergeCollection, "GameLogic.Merge",
    Member(1, Collection));

// Throws instead of returning null, because null from Merge means that no product was found. A
// caller that asks CanMerge first does not get here, as it returns false for every pair.
Shared<MergeItem> NoMergeMechanic::Merge(const MergeItem&, const MergeItem&, VantTime, IGenerationContext&) const {
    throw InvalidOperationException("Attempt to merge item that has no merge mechanics.");
}

// Final, so derived mechanics can change the product but not the order of the steps.
Shared<MergeItem> BaseMergeMechanic::Merge(const MergeItem& source, const MergeItem& target, VantTime timestamp,
                                           IGenerationContext& context) const {
    const Ptr<const ItemDefinition> product = GetMergeProduct(source, target, context);
    // Leaves before any state is combined. This happens, for example, when a collection does not
    // list the pair.
    if (!product) return nullptr;

    auto result = MakeShared<MergeItem>(*product, ResultVisibility,
                                        MergeItem::CombineStates(*product, source, target, timestamp, context));
    // Both settings work on the new item after the states are combined, so they affect what it
    // took over from source and target, while those two stay unchanged.
    if (ResetTimers) result->ResetStates(timestamp);
    if (FlushStorage) result->FlushStorages();
    return result;
}

// Covers only the settings of the base class. Each Equals must also compare what its own class
// adds.
bool BaseMergeMechanic::HasSameSettings(const BaseMergeMechanic& other) const {
    return ResultVisibility == other.ResultVisibility && FlushStorage == other.FlushStorage &&
           ResetTimers == other.ResetTimers;
}

SameItemsMergeMechanic::SameItemsMergeMechanic(Shared<const IItemProducer> resultProducer,
                                               ItemVisibility resultVisibility)
    : SameItemsMergeMechanic(std::move(resultProducer), /*flushStorage=*/false, /*resetTimers=*/true,
                             resultVisibility) {}

// The two flags are neighbours of the same type, so swapping them would still compile. The order
// is flushStorage, then resetTimers, here and in the base constructor.
SameItemsMergeMechanic::SameItemsMergeMechanic(Shared<const IItemProducer> resultProducer, bool flushStorage,
                                               bool resetTimers, ItemVisibility resultVisibility)
    : BaseMergeMechanic(flushStorage, resetTimers, resultVisibility), ResultProducer(std::move(resultProducer)) {}

bool SameItemsMergeMechanic::CanMerge(const MergeItem& source, const MergeItem& target) const {
    return source.ItemType() == target.ItemType();
}

// Ignores both items: the check that they are equal is made only in CanMerge.
Ptr<const ItemDefinition> SameItemsMergeMechanic::GetMergeProduct(const MergeItem&, const MergeItem&,
                                                                  IGenerationContext& context) const {
    return ResultProducer->Produce(context);
}

// A mechanic of another class fails the cast and is unequal. Producers are compared by content
// when both are set; if one is missing, the mechanics are equal only when both are.
bool SameItemsMergeMechanic::Equals(const IMergeMechanic& other) const {
    const auto* same = dynamic_cast<const SameItemsMergeMechanic*>(&other);
    if (!same || !HasSameSettings(*same)) return false;
    if (!ResultProducer || !same->ResultProducer) return ResultProducer == same->ResultProducer;
    return ResultProducer->Equals(*same->ResultProducer);
}

std::string ItemPair::ToString() const {
    return Format("({0}, {1})", First, Second);
}

MergeCollection::MergeCollection(const std::vector<Entry>& entries) {
    for (const auto& [first, second, producer] : entries) Collection.Add(ItemPair{first, second}, producer);
}

// Pairs are stored as written, and (A, B) and (B, A) are different keys, so both directions have
// to be tried.
bool MergeCollection::ContainsPair(ItemPair pair) const {
    return Collection.ContainsKey(pair) || Collection.ContainsKey({pair.Second, pair.First});
}

// The pair as asked for is tried first. If only (A, B) is listed, asking for (B, A) finds it on
// the second try; if both are listed, each direction gets its own producer.
Ptr<const IItemProducer> MergeCollection::GetPairResult(ItemPair pair) const {
    const Shared<const IItemProducer>* producer = Collection.TryGetValue(pair);
    if (!producer) producer = Collection.TryGetValue({pair.Second, pair.First});
    return producer ? producer->Get() : nullptr;
}

// Inside this class the plain name MergeCollection means the member, so the type is written with
// its namespace.
MergeCollectionMergeMechanics::MergeCollectionMergeMechanics(Shared<const GameLogic::MergeCollection> collection,
                                                             ItemVisibility resultVisibility)
    : MergeCollectionMergeMechanics(std::move(collection), /*flushStorage=*/false, /*resetTimers=*/true,
                                    resultVisibility) {}

MergeCollectionMergeMechanics::MergeCollectionMergeMechanics(Shared<const GameLogic::MergeCollection> collection,
                                                             bool flushStorage, bool resetTimers,
                                                             ItemVisibility resultVisibility)
    : BaseMergeMechanic(flushStorage, resetTimers, resultVisibility), MergeCollection(std::move(collection)) {}

bool MergeCollectionMergeMechanics::CanMerge(const MergeItem& source, const MergeItem& target) const {
    return MergeCollection->ContainsPair({source.ItemType(), target.ItemType()});
}

// Source goes first in the pair, so which item is moved onto which can change the product when
// both directions are listed.
Ptr<const ItemDefinition> MergeCollectionMergeMechanics::GetMergeProduct(const MergeItem& source,
                                                                         const MergeItem& target,
                                                                         IGenerationContext& context) const {
    const Ptr<const IItemProducer> producer = MergeCollection->GetPairResult({source.ItemType(), target.ItemType()});
    return producer ? producer->Produce(context) : nullptr;
}

bool MergeCollectionMergeMechanics::Equals(const IMergeMechanic& other) const {
    const auto* same = dynamic_cast<const MergeCollectionMergeMechanics*>(&other);
    return same && HasSameSettings(*same) && MergeCollection == same->MergeCollection;
}

} // namespace GameLogic
