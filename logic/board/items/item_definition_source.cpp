/*
 * Builds an item definition from one sheet row and the feature blocks of the behaviour sheets.
 * Plain columns are copied, the chain's id becomes a reference, and each missing block is replaced
 * by a default. Code that reads the definition can therefore follow its thirteen feature pointers
 * without testing them.
 */
#include "logic/board/items/item_definition_source.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/charges.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/portal.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/behaviours/time_container.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The sheet must have the `LevelNumber` and `MergeChain` columns, but a cell of the latter may
// stay empty, for an item outside any chain.
VANT_RECORD(ItemDefinitionSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(PoolTag),
    Field(SkinName),
    Field(LevelNumber, Attribute(RequiredColumn())),
    Field(Movable),
    Field(Tags),
    Field(MergeChain, Attribute(RequiredColumn{.AllowsEmptyCells = true})),
    Field(CostInDiamonds),
    Field(ConfirmableMergeResults));

namespace {

/// A default is made anew each time, since its references get resolved against one config.
template <class Features>
Shared<const Features> OrDefault(const Shared<const Features>& features, Features (*makeDefault)()) {
    // Given features are shared, not copied. `makeDefault` is passed as a function so that it runs
    // only when they are missing.
    if (features) return features;
    return MakeShared<Features>(makeDefault());
}

} // namespace

ItemDefinition ItemDefinitionSource::ToConfigData(const ItemFeatures& features) const {
    ItemDefinition item;
    item.ConfigKey = ConfigKey;
    item.PoolTag = PoolTag;
    item.SkinName = SkinName;
    item.LevelNumber = LevelNumber;
    item.Movable = Movable;
    item.CostInDiamonds = CostInDiamonds;
    item.Tags = Tags;
    item.ConfirmableMergeResults = ConfirmableMergeResults;
    // Without a chain id the reference stays unset, which is what makes
    // `ItemDefinition::MergeChain` return null.
    if (MergeChain) item.MergeChainRef = VantRef<MergeChainDefinition>::FromKey(MergeChain);

    // With the default argument `{}` all thirteen blocks are null, and each line below puts in its
    // own default. A feature added to `ItemFeatures` needs a line here as well, or its pointer in
    // the definition stays null.
    item.MergeFeatures = OrDefault(features.Merge, &MergeFeatures::NoMerge);
    item.ActivationFeatures = OrDefault(features.Activation, &ActivationFeatures::NoActivation);
    item.SpawnFeatures = OrDefault(features.Spawn, &SpawnFeatures::NoSpawn);
    item.DecayFeatures = OrDefault(features.Decay, &DecayFeatures::NoDecay);
    item.ChestFeatures = OrDefault(features.Chest, &ChestFeatures::NoChest);
    item.CollectableFeatures = OrDefault(features.Collectable, &CollectableFeatures::NoCollectable);
    item.BoosterFeatures = OrDefault(features.Booster, &BoosterFeatures::NoBoost);
    item.BubbleFeatures = OrDefault(features.Bubble, &BubbleFeatures::Placeholder);
    item.SinkFeatures = OrDefault(features.Sink, &SinkFeatures::NoSink);
    item.ConsumableFeatures = OrDefault(features.Consumable, &ConsumableFeatures::NoConsumable);
    item.PortalFeatures = OrDefault(features.Portal, &PortalFeatures::NoPortal);
    item.ChargesFeatures = OrDefault(features.Charges, &ChargesFeatures::NoCharges);
    item.TimeContainer = OrDefault(features.TimeContainer, &TimeContainerFeatures::NoContainer);
    return item;
}

} // namespace GameLogic
