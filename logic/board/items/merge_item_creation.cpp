// How an item gets its states: as a new item, from the item that turns into it, or from two that merge.
#include "logic/board/behaviours/activation.h"

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

// Takes the states as they are and starts no timer. The other two constructors delegate to it
// first, so that definition and visibility are set before they build any states.
MergeItem::MergeItem(const ItemDefinition& definition, ItemVisibility itemVisibility, MergeItemExtra states)
    : _definitionRef(VantRef<ItemDefinition>::FromItem(definition)),
      _visibility(itemVisibility),
      _extra(std::move(states)) {}

MergeItem::MergeItem(const ItemDefinition& definition, VantTime timestamp, ItemVisibility itemVisibility,
                     bool insideBubble)
    : MergeItem(definition, itemVisibility, {}) {
    // A covered item gets its decay state here too. `NextEvent` reports nothing for it until it is
    // visible, and `UpdateVisibility` then replaces the state with one that starts at that moment.
    StartDecaying(timestamp);
    CreateFreshStates(timestamp);
    // The end is stored as a point in time: a bubble made at 12:00 that lasts 60 seconds ends at
    // 12:01. Bubble features are only needed when the item is inside one.
    if (insideBubble)
        _extra.BubbleState = MakeOwned<BubbleState>(timestamp + definition.BubbleFeatures->BubbleDuration);
}

// `StartDecaying` is not called here, because it would replace the decay carried over from the
// source with a new one.
MergeItem::MergeItem(const ItemDefinition& resultingItem, const MergeItem& sourceItem, VantTime timestamp)
    : MergeItem(resultingItem, ItemVisibility::Visible, {}) {
    _extra.DecayState = DecayState::FromExisting(*resultingItem.DecayFeatures, sourceItem._extra.DecayState, timestamp);
    // The end has to be estimated anew, since the features that govern the decay are now those of
    // the resulting item.
    if (Decay().IsItemDecayable()) Decay().CalculateNextEstimatedDecayEndTime(timestamp);
    CreateFreshStates(timestamp);
}

// Builds the states that the definition calls for, except decay, which both callers settle
// beforehand. Booster and bubble are not touched.
void MergeItem::CreateFreshStates(VantTime timestamp) {
    const ItemDefinition& definition = Definition();

    if (definition.ActivationFeatures->Activable()) {
        _extra.ActivationState = MakeOwned<ActivationState>(timestamp);
        // No step is due until `StartProducing` estimates one. For a covered item that happens
        // only when `UpdateVisibility` uncovers it.
        _extra.ActivationState->SetNextStepTime(nullptr);
    }
    if (definition.SpawnFeatures->Spawnable()) {
        _extra.SpawnState = MakeOwned<SpawnState>(timestamp);
        _extra.SpawnState->SetNextStepTime(nullptr);
    }
    // Gives each producer an empty storage under the same conditions as its state above.
    FlushStorages();
    if (IsItemVisible()) StartProducing(timestamp);

    if (Chest().IsChest()) _extra.ChestState = MakeOwned<ChestState>();
    _extra.SinkState = definition.SinkFeatures->CreateState();
    if (IsItemTimeStorage()) {
        _extra.TimeContainerState = MakeOwned<TimeContainerState>(definition.TimeContainer->DefaultInitialTime);
    }
    if (IsItemSupportingCharges()) {
        _extra.ChargeState = MakeOwned<ChargesState>(definition.ChargesFeatures->DefaultInitialCharges);
    }
}

// Replaces any decay state there is, so earlier progress is dropped. An item that needs none
// returns early and keeps what it has.
void MergeItem::StartDecaying(VantTime timestamp) {
    if (!Definition().DecayFeatures->NeedsDecayState()) return;
    _extra.DecayState = MakeOwned<DecayState>(timestamp);
    Decay().CalculateNextEstimatedDecayEndTime(timestamp);
}

// Checks the state as well as the feature, because an item built from given states may lack one
// that its definition supports. In both halves the start time is set before the next fill is
// estimated.
void MergeItem::StartProducing(VantTime timestamp) {
    if (_extra.ActivationState && Definition().ActivationFeatures->Activable()) {
        Activation().SetNewStartTimeOfActivationStorageFill(timestamp, true);
        Activation().CalculateNextEstimatedActivationStorageFillTime(timestamp);
    }
    if (_extra.SpawnState && Definition().SpawnFeatures->Spawnable()) {
        Spawning().SetNewStartTimeOfSpawnStorageFill(timestamp);
        Spawning().CalculateNextEstimatedSpawnStorageFillTime(timestamp);
    }
}

// Production begins again from `timestamp`, but the storages keep their contents; emptying those
// is left to `FlushStorages`. Decay, chest, sink and the other states stay as they are.
void MergeItem::ResetStates(VantTime timestamp) {
    if (Definition().ActivationFeatures->Activable()) _extra.ActivationState = MakeOwned<ActivationState>(timestamp);
    if (Definition().SpawnFeatures->Spawnable()) _extra.SpawnState = MakeOwned<SpawnState>(timestamp);
    StartProducing(timestamp);
}

void MergeItem::FlushStorages() {
    if (Definition().ActivationFeatures->Activable()) _extra.ActivationStorageState = MakeOwned<StorageState>();
    if (Definition().SpawnFeatures->Spawnable()) _extra.SpawnStorageState = MakeOwned<StorageState>();
}

// The product's features decide which states exist, not those of the two merged items. A state
// that an item lacks is passed on as null, for instance when neither item was a chest but the
// product is. Booster, bubble and the amount still owed by a tap are not carried over and keep
// their defaults. Neither source nor target is changed.
MergeItemExtra MergeItem::CombineStates(const ItemDefinition& product, const MergeItem& source, const MergeItem& target,
                                        VantTime timestamp, IGenerationContext& context) {
    const MergeItemExtra& a = source._extra;
    const MergeItemExtra& b = target._extra;
    MergeItemExtra states;

    states.DecayState = DecayState::Combine(*product.DecayFeatures, a.DecayState, b.DecayState, timestamp);
    if (product.ActivationFeatures->Activable()) {
        states.ActivationState =
            MakeOwned<ActivationState>(ActivationState::Combine(a.ActivationState, b.ActivationState, timestamp));
        states.ActivationStorageState = MakeOwned<StorageState>(a.ActivationStorageState, b.ActivationStorageState);
    }
    if (product.SpawnFeatures->Spawnable()) {
        states.SpawnState = MakeOwned<SpawnState>(SpawnState::Combine(a.SpawnState, b.SpawnState, timestamp));
        states.SpawnStorageState = MakeOwned<StorageState>(a.SpawnStorageState, b.SpawnStorageState);
    }
    if (product.ChestFeatures->IsChest) {
        // Each chest state goes in with the features of its own item, since source, target and
        // product may have different definitions.
        states.ChestState = MakeOwned<ChestState>(
            ChestState::Combine(*product.ChestFeatures, *source.Definition().ChestFeatures, a.ChestState,
                                *target.Definition().ChestFeatures, b.ChestState, timestamp, context));
    }
    // What the two sinks have eaten is lost.
    states.SinkState = product.SinkFeatures->CreateState();
    if (product.TimeContainer->StoresTime) {
        states.TimeContainerState = MakeOwned<TimeContainerState>(
            TimeContainerState::Combine(a.TimeContainerState, b.TimeContainerState, *product.TimeContainer));
    }
    if (product.ChargesFeatures->SupportsCharges) {
        states.ChargeState =
            MakeOwned<ChargesState>(ChargesState::Combine(a.ChargeState, b.ChargeState, *product.ChargesFeatures));
    }
    return states;
}

} // namespace GameLogic
