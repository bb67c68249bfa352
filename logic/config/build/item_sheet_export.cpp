/*
 * Turns a finished game config back into spreadsheet sheets: the item sheets, the merge chains and
 * the rotating offers. ExportSheets collects pointers to the library rows and hands them to one
 * function per sheet, which picks the rows that belong there and adds them to a SheetWriter.
 * Helpers above them turn polymorphic parts such as producers, placements, cycles and actions into
 * a type name followed by arguments, by trying one concrete class after another. A kind that no
 * helper knows throws, so an export either covers everything it meets or fails as a whole. Cells
 * are matched to columns by position alone, so headers and row expressions must change together.
 */
#include "logic/config/build/item_sheet_export.h"

#include <fmt/format.h>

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
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producers.h"
#include "logic/config/build/item_library.h"
#include "logic/config/build/sheet_writer.h"
#include "logic/config/shared_game_config.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "sdk/core/collections/sequences.h"

namespace GameLogic::ItemsEditorExtensions {

namespace {

// Filled by ProducerCells: three fixed cells, then an item and weight pair as often as the
// producer needs. The two lists below have the same shape under prefixed names, because a sheet
// such as Spawn holds two producers in one row and their columns must stay distinct.
constexpr std::string_view ProducerColumns = "ProducerType,RandomMarker,InitialSequence,[Item],[Weight]";
constexpr std::string_view DecayProducerColumns =
    "DecayProducerType,DecayRandomMarker,DecayInitialSequence,[DecayItem],[DecayWeight]";
constexpr std::string_view AdditionalSpawnColumns =
    "AdditionalSpawnProducerType,AdditionalSpawnRandomMarker,AdditionalSpawnInitialSequence,[AdditionalSpawnItem],"
    "[AdditionalSpawnWeight]";

// Makes one cell from each argument, in argument order, so a call has to list its values in the
// order of the header columns.
template <class... Values>
SheetCells Cells(const Values&... values) {
    return {Format("{0}", values)...};
}

// For lists of varying length: an empty range gives no cells at all, not one empty cell.
template <class Range>
SheetCells CellsOf(const Range& values) {
    SheetCells cells;
    for (const auto& value : values) cells.push_back(Format("{0}", value));
    return cells;
}

// An unset reference still yields a cell, an empty one, so that the cells after it stay under
// their own columns.
template <class Item>
std::string KeyOrEmpty(const VantRef<Item>& reference) {
    return reference ? Format("{0}", reference.Key()) : "";
}

std::string Boolean(bool value) {
    return value ? "true" : "false";
}

// Writes a fixed-point number with six decimals, so 1.5 becomes 1.500000 and finer fractions are
// rounded.
std::string Decimal(auto fixedPoint) {
    return fmt::format("{:.6f}", fixedPoint.Double());
}

// The argument serves only to deduce Kind, which is its static type. The message therefore names
// the interface, such as IItemProducer, and not the concrete class. Being noreturn, it can end a
// function that must otherwise return a value.
template <class Kind>
[[noreturn]] void ThrowUnknownKind(const Kind&) {
    throw InvalidOperationException(Format("Don't know how to export [type={0}]", TypeOf<Kind>().Name));
}

// The common form of every producer, from which ProducerCells makes separate cells and
// CompactProducer a single one. Fields that a kind does not use stay empty.
struct ProducerSpelling {
    std::string Type;
    std::string Marker;
    std::string InitialSequence;
    /// An item, its weight, and so on.
    SheetCells Odds;
};

// Flattens the odds into alternating cells: A with weight 3 and B with weight 1 become A, 3, B, 1.
SheetCells OddsCells(const std::vector<ItemOdds>& odds) {
    SheetCells cells;
    for (const ItemOdds& entry : odds) AddAll(cells, Cells(entry.Type.Key(), entry.Weight));
    return cells;
}

// Translates a producer into its sheet form. Null is answered first and spelled None, which keeps
// a missing producer distinct from an EmptyProducer, spelled Empty. A new producer class needs a
// branch here, or any item that uses it stops the export.
ProducerSpelling Spell(Ptr<const IItemProducer> producer) {
    if (!producer) return {"None"};
    if (producer.As<EmptyProducer>()) return {"Empty"};
    if (producer.As<GarageCleanupEventProducer>()) return {"GarageCleanupEvent"};
    if (const auto* random = producer.As<RandomProducer>())
        return {.Type = "Random", .Odds = OddsCells(random->OddsList)};
    if (const auto* random = producer.As<ControlledRandomProducer>()) {
        return {.Type = "ControlledRandom",
                .Marker = ToString(random->ItemType),
                .Odds = OddsCells(random->GenerationOdds)};
    }
    if (const auto* constant = producer.As<ConstantProducer>()) {
        // Quantities take the place of weights in the same pairs, so two of A and one of B give A,
        // 2, B, 1. The lists run in parallel, and at() throws if a product has no quantity.
        ProducerSpelling spelling{"Constant"};
        for (size_t i = 0; i < constant->Products.size(); ++i) {
            AddAll(spelling.Odds, Cells(constant->Products[i].Key(), constant->Quantities.at(i)));
        }
        return spelling;
    }
    // A prefix has no type name of its own. It is spelled as its base producer with the marker
    // added, so a prefix Intro over a constant two of A gives type Constant, sequence Intro and
    // the pair A, 2. The items behind the marker are written by ItemsCsvSequences.
    if (const auto* prefix = producer.As<PrefixProducer>()) {
        ProducerSpelling spelling = Spell(prefix->BaseProducer.Get());
        spelling.InitialSequence = prefix->Marker;
        return spelling;
    }
    ThrowUnknownKind(*producer);
}

// Lays the spelling out in the order of ProducerColumns and its two prefixed variants. The pairs
// must come last, since their number varies. A null producer fills the three fixed cells with None
// and two empty strings.
template <class Producer>
SheetCells ProducerCells(const Shared<const Producer>& producer) {
    const ProducerSpelling spelling = Spell(producer.Get());
    SheetCells cells{spelling.Type, spelling.Marker, spelling.InitialSequence};
    AddAll(cells, spelling.Odds);
    return cells;
}

// Packs a producer into one cell, with semicolons between type, marker and odds, for the merge
// collection sheet, where producers are themselves elements of a repeated list. This form has no
// place for an initial sequence, so a prefixed producer is refused rather than written without its
// marker.
std::string CompactProducer(const Shared<const IItemProducer>& producer) {
    const ProducerSpelling spelling = Spell(producer.Get());
    if (!spelling.InitialSequence.empty()) {
        throw InvalidOperationException(Format("Cannot convert {0} to CSV", spelling.InitialSequence));
    }
    SheetCells fields{spelling.Type, spelling.Marker};
    AddAll(fields, spelling.Odds);
    return Join(";", fields);
}

// Collects the producers in which ItemsCsvSequences looks for prefixes. The first entry is null
// unless the item merges with its own kind. Producers of merge collections are left out because
// CompactProducer rejects prefixes there. A feature that gains a producer must be added here, or
// its sequence would be named in a row but never listed.
std::vector<Ptr<const IItemProducer>> ProducersOf(const ItemDefinition& item) {
    const auto* same = item.MergeFeatures->Mechanic.As<SameItemsMergeMechanic>();
    return {same ? same->ResultProducer.Get() : nullptr,
            item.MergeFeatures->AdditionalSpawnProducer.Get(),
            item.ActivationFeatures->ActivationSpawn.Get(),
            item.ActivationFeatures->DecayAfterLastCycleProducer.Get(),
            item.SpawnFeatures->Spawn.Get(),
            item.SpawnFeatures->DecayProducer.Get(),
            item.DecayFeatures->ItemProducer.Get(),
            item.ChestFeatures->LootProducer.Get()};
}

// Recovers the style from the class of the placement. The enum differs from the one for spawning:
// SpiralPlacement is NearRandomSpot here but RandomSpot in SpawnStyleOf.
ActivationPlacementStyle ActivationStyleOf(const Shared<const IPlacement>& placement) {
    if (placement.As<Clockwise3x3Placement>()) return ActivationPlacementStyle::Near3x3;
    if (placement.As<AnyEmptyPlacement>()) return ActivationPlacementStyle::TotalRandomSpot;
    if (placement.As<SpiralPlacement>()) return ActivationPlacementStyle::NearRandomSpot;
    ThrowUnknownKind(*placement);
}

// Accepts a different set of placements than ActivationStyleOf: the cross and the larger 3x3 are
// known only here, while AnyEmptyPlacement is known only there and throws here.
SpawnStyle SpawnStyleOf(const Shared<const IPlacement>& placement) {
    if (placement.As<CrossShapePlacement>()) return SpawnStyle::NearHorizontalAndVertical;
    if (placement.As<Clockwise3x3Placement>()) return SpawnStyle::Near3x3;
    if (placement.As<ClockwiseLarger3x3Placement>()) return SpawnStyle::Near3x3Bigger;
    if (placement.As<SpiralPlacement>()) return SpawnStyle::RandomSpot;
    ThrowUnknownKind(*placement);
}

// The order is shared by the CycleColumns of the activation and spawn sheets. The amount per step
// precedes the number of steps: a cycle of 3 steps with 2 items each ends in 2, 3 and the cycle
// count.
SheetCells TimingCells(const ProductionCycle& cycle) {
    const CycleTiming timing = cycle.Timing();
    return Cells(timing.StepDelay, timing.FirstCycleStartDelay, timing.DelayBetweenCycles, timing.AmountPerStep,
                 timing.StepsInCycle, timing.Cycles);
}

// The two special cycles are written by name alone, with no timing cells. They must be tested
// first, because TimingCells accepts any cycle and would turn them into Default rows with numbers.
SheetCells SpawnCycleCells(const Shared<const ISpawnCycle>& cycle) {
    if (cycle.As<InfiniteSpawnEveryTenSeconds>()) return {"Infinite"};
    if (cycle.As<SpawnThreeInEveryFiveSeconds>()) return {"ThreeInFive"};
    SheetCells cells{"Default"};
    AddAll(cells, TimingCells(*cycle));
    return cells;
}

// The second cell names the calculation and so tells how to read the last one: a multiplier for
// Merge, a factor for Level.
SheetCells CurrencyActionCells(const Shared<const ICalculateCollectValue>& calculator) {
    if (const auto* merge = calculator.As<MergeMathBasedCollectValue>()) {
        return Cells("Currency", "Merge", merge->Currency, merge->Multiplier);
    }
    if (const auto* level = calculator.As<LevelBasedCollectValue>()) {
        return Cells("Currency", "Level", level->Currency, level->Factor);
    }
    ThrowUnknownKind(*calculator);
}

// The first cell is the ActionType and the rest fall under the repeated ActionArg column. Their
// number depends on the type: three for Currency, one for each of the others.
SheetCells CollectActionCells(const Shared<const ICollectAction>& action) {
    if (const auto* currency = action.As<CollectCurrencyAction>())
        return CurrencyActionCells(currency->ValueCalculator);
    if (const auto* transform = action.As<TransformCollectAction>())
        return Cells("Transform", transform->TransformsInto.Key());
    if (const auto* skip = action.As<TimeSkipCollectAction>()) return Cells("TimeSkip", skip->DurationToSkip);
    if (const auto* event = action.As<CollectEventProgressAction>())
        return Cells("EventProgress", event->ProgressItem.Key());
    if (const auto* energy = action.As<InfiniteEnergyCollectAction>()) return Cells("InfiniteEnergy", energy->Duration);
    ThrowUnknownKind(*action);
}

// Each scored item takes one cell that holds both values, so item A with score 5 becomes A;5.
SheetCells SinkCells(std::string_view type, ItemType reward, int32_t finalScore, const ItemTypeScores& scores) {
    SheetCells cells = Cells(type, reward, finalScore);
    for (const auto& [item, score] : scores) cells.push_back(Format("{0};{1}", item, score));
    return cells;
}

SheetCells SinkCells(const Shared<const ISinkStateFactory>& factory) {
    if (const auto* sink = factory.As<SimpleSinkStateFactory>()) {
        return SinkCells("Simple", sink->Reward.Key(), sink->ScoreTarget, sink->Scores);
    }
    if (const auto* sink = factory.As<SingleTargetSinkStateFactory>()) {
        return SinkCells("Single", sink->Reward.Key(), sink->ScoreTarget, sink->Scores);
    }
    // This kind has a target for each item instead of one total. The targets go into the Scores
    // column and FinalScore is written as 0, so the meaning of Scores depends on the FactoryType.
    if (const auto* sink = factory.As<MultiTargetSinkStateFactory>()) {
        return SinkCells("Multiple", sink->Reward.Key(), 0, sink->ScoreTargets);
    }
    ThrowUnknownKind(*factory);
}

SheetCells LogicCells(const Shared<const IConsumptionLogic>& logic) {
    if (logic.As<ScissorsConsumptionLogic>()) return {"Scissors"};
    if (logic.As<RechargerConsumptionLogic>()) return {"Recharger"};
    if (logic.As<DustRemoverConsumptionLogic>()) return {"DustRemoval"};
    if (logic.As<WebRemovalConsumptionLogic>()) return {"WebRemoval"};
    // The only logic with arguments: its applicable tags follow the type name, one cell each.
    if (const auto* levelUp = logic.As<LevelUpConsumptionLogic>()) {
        SheetCells cells{"LevelUp"};
        AddAll(cells, levelUp->ApplicableTags());
        return cells;
    }
    ThrowUnknownKind(*logic);
}

// Compares exactly the values that the bubble sheet has columns for. A column added to that sheet
// needs a comparison here too, or an item that differs from the placeholder only in that value
// would get no row.
bool IsPlaceholder(const BubbleFeatures& bubble) {
    const BubbleFeatures placeholder = BubbleFeatures::Placeholder();
    return bubble.SpawnOdds == placeholder.SpawnOdds && bubble.BubbleDuration == placeholder.BubbleDuration &&
           bubble.OpenCurrency == placeholder.OpenCurrency && bubble.OpenQuantity == placeholder.OpenQuantity &&
           bubble.ReplacementItem.Key() == placeholder.ReplacementItem.Key();
}

// One cell for each level, in chain order. Items that share a level are joined within the cell, so
// a level with A and B gives A;B and the position of a cell still tells its level.
SheetCells LevelCells(const MergeChainDefinition::Elements& levels) {
    SheetCells cells;
    for (const auto& level : levels) {
        std::vector<ItemType> alternatives;
        for (const Ptr<const ItemDefinition> item : level->All()) alternatives.push_back(item->ConfigKey);
        cells.push_back(Join(";", alternatives));
    }
    return cells;
}

// Returns pointers into the library, not copies, so they are valid only while the config is alive
// and unchanged.
template <class Key, class Item>
std::vector<const Item*> RowsOf(const GameConfigLibrary<Key, Item>& library) {
    std::vector<const Item*> rows;
    for (const Item& row : library.Values()) rows.push_back(&row);
    return rows;
}

} // namespace

// The only item sheet without a filter: every item gets a row here, even one with no behaviour at
// all. Tags and confirmable results vary in length, so each is a column group of its own, apart
// from the fixed cells.
SpreadsheetContent ItemCsvCommon(Items items) {
    SheetWriter sheet(ItemSheet::Common, {"ConfigKey,PoolTag,SkinName,LevelNumber,Movable", "[Tags]",
                                          "MergeChain,CostInDiamonds", "[ConfirmableMergeResults]"});
    for (const ItemDefinition* item : items) {
        sheet.AddRow(
            {Cells(item->ConfigKey, item->PoolTag, item->SkinName.OrEmpty(), item->LevelNumber, Boolean(item->Movable)),
             item->Tags.OrEmpty(), Cells(KeyOrEmpty(item->MergeChainRef), Decimal(item->CostInDiamonds)),
             item->ConfirmableMergeResults.OrEmpty()});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemCsvMergeSame(Items items) {
    SheetWriter sheet(ItemSheet::MergeSame,
                      {"ConfigKey,ResultVisibility,FlushStorage,ResetTimers", ProducerColumns, AdditionalSpawnColumns});
    for (const ItemDefinition* item : items) {
        const MergeFeatures& merge = *item->MergeFeatures;
        // Collection merges belong to ItemCsvMergeCollection and unmergeable items to neither
        // sheet. Any other mechanic throws below, so a new kind of merge cannot drop out of the
        // export unnoticed.
        if (!merge.Mergeable() || merge.Mechanic.As<MergeCollectionMergeMechanics>()) continue;
        const auto* same = merge.Mechanic.As<SameItemsMergeMechanic>();
        if (!same) throw InvalidOperationException("Cannot export non-mergeable items");

        sheet.AddRow(
            {Cells(item->ConfigKey, same->ResultVisibility, Boolean(same->FlushStorage), Boolean(same->ResetTimers)),
             ProducerCells(same->ResultProducer), ProducerCells(merge.AdditionalSpawnProducer)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemCsvMergeCollection(Items items) {
    SheetWriter sheet(ItemSheet::MergeCollections, {"ConfigKey,ResultVisibility,FlushStorage,ResetTimers",
                                                    "[First],[Second],[Producer]", AdditionalSpawnColumns});
    for (const ItemDefinition* item : items) {
        const auto* mechanic = item->MergeFeatures->Mechanic.As<MergeCollectionMergeMechanics>();
        if (!mechanic) continue;

        // Each pair adds three cells: both ingredients and the producer in compact form. A
        // producer spread over several cells would break the step of three on which the repeated
        // columns rely.
        SheetCells pairs;
        for (const auto& [pair, producer] : mechanic->MergeCollection->Collection) {
            AddAll(pairs, Cells(pair.First, pair.Second, CompactProducer(producer)));
        }
        // This sheet's two flag columns are read crosswise.
        sheet.AddRow({Cells(item->ConfigKey, mechanic->ResultVisibility, Boolean(mechanic->ResetTimers),
                            Boolean(mechanic->FlushStorage)),
                      pairs, ProducerCells(item->MergeFeatures->AdditionalSpawnProducer)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvActivation(Items items) {
    constexpr std::string_view CycleColumns =
        "ActivationDelay,FirstCycleStartDelay,DelayBetweenCycles,"
        "HowManyAreGeneratedInCycle,ActivationAmountInCycle,HowManyCycles";
    SheetWriter sheet(ItemSheet::Activation, {"ConfigKey", ProducerColumns, "PlacementStyle", CycleColumns,
                                              "StorageMax", DecayProducerColumns, "ProductVisibility"});
    for (const ItemDefinition* item : items) {
        const ActivationFeatures& activation = *item->ActivationFeatures;
        // A missing cycle means that the item does not activate. The test has to come first, since
        // the row dereferences the cycle, and ActivationStyleOf throws for a placement it does not
        // know.
        if (!activation.ActivationCycle) continue;
        sheet.AddRow({item->ConfigKey, ProducerCells(activation.ActivationSpawn),
                      ActivationStyleOf(activation.Placement), TimingCells(*activation.ActivationCycle),
                      activation.StorageMax, ProducerCells(activation.DecayAfterLastCycleProducer),
                      activation.SpawnVisibility});
    }
    return sheet.ToSheet();
}

// Differs from the activation sheet in its cycle columns, which begin with a type. SpawnCycleCells
// fills that cell for every row and the six timing cells only for Default.
SpreadsheetContent ItemsCsvSpawn(Items items) {
    constexpr std::string_view CycleColumns =
        "SpawnCycleType,SpawnDelay,FirstCycleStartDelay,DelayBetweenCycles,"
        "HowManyAreGeneratedPerSpawn,SpawnAmountInCycle,HowManyCycles";
    SheetWriter sheet(ItemSheet::Spawn, {"ConfigKey", ProducerColumns, "SpawnStyle", CycleColumns, "StorageMax",
                                         DecayProducerColumns, "ProductVisibility"});
    for (const ItemDefinition* item : items) {
        const SpawnFeatures& spawn = *item->SpawnFeatures;
        // Items without a spawn cycle do not spawn and are skipped before their placement is
        // looked at.
        if (!spawn.SpawnCycle) continue;
        sheet.AddRow({item->ConfigKey, ProducerCells(spawn.Spawn), SpawnStyleOf(spawn.Placement),
                      SpawnCycleCells(spawn.SpawnCycle), spawn.StorageMax, ProducerCells(spawn.DecayProducer),
                      spawn.SpawnVisibility});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvDecay(Items items) {
    SheetWriter sheet(ItemSheet::Decay, {"ConfigKey,DoesDecay,Lifetime", ProducerColumns,
                                         "DecayMergeMode,DecayInheritMode,DoesBoosterAccelerateDecay"});
    for (const ItemDefinition* item : items) {
        const DecayFeatures& decay = *item->DecayFeatures;
        // NeedsDecayState selects the rows, not DoesDecay, which is a column with its own value.
        if (!decay.NeedsDecayState()) continue;
        sheet.AddRow({Cells(item->ConfigKey, Boolean(decay.DoesDecay), decay.Lifetime),
                      ProducerCells(decay.ItemProducer),
                      Cells(decay.DecayMergeMode, decay.DecayInheritMode, Boolean(decay.DoesBoosterAccelerateDecay))});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvChest(Items items) {
    SheetWriter sheet(ItemSheet::Chests, {"ConfigKey,OpenDuration,HowManyToRoll,HintLocId", ProducerColumns});
    for (const ItemDefinition* item : items) {
        const ChestFeatures& chest = *item->ChestFeatures;
        // A chest keeps its contents in LootProducer, which takes the usual producer columns after
        // the fixed ones.
        if (!chest.IsChest) continue;
        sheet.AddRow({Cells(item->ConfigKey, chest.OpenDuration, chest.HowManyToRoll, chest.HintLocId.OrEmpty()),
                      ProducerCells(chest.LootProducer)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvCollectable(Items items) {
    SheetWriter sheet(ItemSheet::Collectable, {"ConfigKey", "ActionType,[ActionArg]"});
    for (const ItemDefinition* item : items) {
        const CollectableFeatures& collectable = *item->CollectableFeatures;
        // The action is examined only for collectable items, so an unknown or unset action on any
        // other item does not stop the export.
        if (collectable.Collectable) sheet.AddRow({item->ConfigKey, CollectActionCells(collectable.CollectAction)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvBooster(Items items) {
    SheetWriter sheet(ItemSheet::Booster, {"ConfigKey", "Area", "[AffectsOnly]", "BoostFactor"});
    for (const ItemDefinition* item : items) {
        const BoosterFeatures& booster = *item->BoosterFeatures;
        if (!booster.DoesBoost) continue;
        // Affected items take one cell each. An empty set leaves that group without cells, while
        // the boost factor stays in a group of its own after it.
        sheet.AddRow(
            {item->ConfigKey, booster.BoostAreaStyle, CellsOf(booster.AffectedItemsSet), Decimal(booster.BoostFactor)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvBubble(Items items) {
    SheetWriter sheet(ItemSheet::Bubble, {"ConfigKey,SpawnOdds,BubbleDuration,OpenCurrency,OpenCost,ReplacementItem"});
    for (const ItemDefinition* item : items) {
        const BubbleFeatures& bubble = *item->BubbleFeatures;
        // Bubble rows are chosen by value: an item whose bubble data equals the placeholder is
        // left out.
        if (IsPlaceholder(bubble)) continue;
        sheet.AddRow({Cells(item->ConfigKey, bubble.SpawnOdds, bubble.BubbleDuration, bubble.OpenCurrency,
                            bubble.OpenQuantity, bubble.ReplacementItem.Key())});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvSink(Items items) {
    SheetWriter sheet(ItemSheet::Sink, {"ConfigKey", "FactoryType,Reward,FinalScore,[Scores]"});
    for (const ItemDefinition* item : items) {
        // The factory is read only when IsSink is set, as SinkCells throws for any factory it does
        // not recognise.
        if (item->SinkFeatures->IsSink) sheet.AddRow({item->ConfigKey, SinkCells(item->SinkFeatures->Factory)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvConsumable(Items items) {
    SheetWriter sheet(ItemSheet::Consumable,
                      {"ConfigKey", "LogicType,[LogicArgs]", "AllowNearMatching", "DragSafeAreaEnabled"});
    for (const ItemDefinition* item : items) {
        const ConsumableFeatures& tool = *item->ConsumableFeatures;
        // Tested before LogicCells, which throws for a logic it does not know. Arguments appear
        // only for LevelUp, so the two flags that follow are separate groups.
        if (!tool.IsConsumable) continue;
        sheet.AddRow({item->ConfigKey, LogicCells(tool.Logic), Boolean(tool.AllowNearMatching),
                      Boolean(tool.DragSafeAreaEnabled)});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvPortal(Items items) {
    SheetWriter sheet(ItemSheet::Portal, {"ConfigKey", "TargetBoard"});
    for (const ItemDefinition* item : items) {
        if (item->PortalFeatures->IsPortal) sheet.AddRow({item->ConfigKey, item->PortalFeatures->TargetBoardId});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvCharges(Items items) {
    SheetWriter sheet(ItemSheet::Charges, {"ConfigKey", "InitialCharges", "MergeBehavior"});
    for (const ItemDefinition* item : items) {
        const ChargesFeatures& charges = *item->ChargesFeatures;
        // Items without charge support are left out, so their default charges and merge behaviour
        // do not appear in any sheet.
        if (charges.SupportsCharges)
            sheet.AddRow({item->ConfigKey, charges.DefaultInitialCharges, charges.MergeBehavior});
    }
    return sheet.ToSheet();
}

SpreadsheetContent ItemsCsvTimeContainer(Items items) {
    SheetWriter sheet(ItemSheet::TimeContainer, {"ConfigKey", "InitialTime", "MergeBehavior"});
    for (const ItemDefinition* item : items) {
        const TimeContainerFeatures& time = *item->TimeContainer;
        if (time.StoresTime) sheet.AddRow({item->ConfigKey, time.DefaultInitialTime, time.MergeBehavior});
    }
    return sheet.ToSheet();
}

// Lists the items behind each InitialSequence marker that ProducerCells wrote into the other
// sheets. Rows come in the order in which the markers are first met, item by item and then in the
// order of ProducersOf.
SpreadsheetContent ItemsCsvSequences(Items items) {
    SheetWriter sheet(ItemSheet::ProductSequences, {"Sequence", "[Items]"});
    OrderedSet<std::string> written;
    for (const ItemDefinition* item : items) {
        for (const Ptr<const IItemProducer> producer : ProducersOf(*item)) {
            const auto* prefix = producer.As<PrefixProducer>();
            // A marker gets a single row however many producers use it: two items that both start
            // with Intro share one. Only the first producer's items are written, so producers with
            // the same marker must have the same sequence.
            if (!prefix || !written.Add(prefix->Marker)) continue;

            SheetCells sequence;
            // An unset product becomes an empty cell, which keeps the later products at their
            // places in the sequence.
            for (const auto& product : prefix->Items) sequence.push_back(KeyOrEmpty(product));
            sheet.AddRow({prefix->Marker, sequence});
        }
    }
    return sheet.ToSheet();
}

// The primary and fallback levels are separate repeated columns, both built by LevelCells. A chain
// without a fallback adds no cells to the second.
SpreadsheetContent MergeChainsCsv(std::span<const MergeChainDefinition* const> chains) {
    SheetWriter sheet("MergeChains", {"ConfigKey,CodexCategory,DiscoveryReward", "[Item]", "[FallbackItem]"});
    for (const MergeChainDefinition* chain : chains) {
        sheet.AddRow({Cells(chain->ConfigKey, KeyOrEmpty(chain->CodexCategory), KeyOrEmpty(chain->DiscoveryRewardRef)),
                      LevelCells(chain->PrimaryChain), LevelCells(chain->FallbackChain.OrEmpty())});
    }
    return sheet.ToSheet();
}

// Flattens the groups into one row for each offer. Which group an offer belongs to is not recorded
// here but in RotatingOfferGroupsCsv, which refers to the same ids.
SpreadsheetContent RotatingOffersCsv(std::span<const RotatingOfferGroupDefinition* const> groups) {
    SheetWriter sheet("FlashSale", {"ConfigKey,Item,Quantity,Weight,PriceCurrency,PriceAmount"});
    OrderedSet<ShopItemId> written;
    for (const RotatingOfferGroupDefinition* group : groups) {
        for (const auto& [id, offer] : group->Offers.OrEmpty()) {
            // An offer may be listed in several groups. The first mention writes its row and later
            // ones are skipped, so that ConfigKey stays unique.
            if (!written.Add(id)) continue;
            const auto* price = offer->ItemCost.As<GameCurrencyCost>();
            // The sheet has room for one currency and one amount, so an offer with any other kind
            // of cost stops the export.
            if (!price) ThrowUnknownKind(*offer->ItemCost);
            sheet.AddRow({Cells(id, offer->ItemRef.Key(), offer->Quantity, offer->Weight, price->Currency(),
                                price->CurrencyAmount)});
        }
    }
    return sheet.ToSheet();
}

// Holds only the offer ids, one cell each, whose details are in the FlashSale sheet. A group
// without offers still gets a row, with its key and weight.
SpreadsheetContent RotatingOfferGroupsCsv(std::span<const RotatingOfferGroupDefinition* const> groups) {
    SheetWriter sheet("FlashSaleGroups", {"ConfigKey", "Weight", "[Offer]"});
    for (const RotatingOfferGroupDefinition* group : groups) {
        sheet.AddRow({group->ConfigKey, group->Weight, CellsOf(group->Offers.OrEmpty().Keys())});
    }
    return sheet.ToSheet();
}

// Builds the item sheets in the order of ItemSheet::All, then those for chains and offers. A new
// item sheet needs an entry here as well as its name there. An exception from any sheet leaves the
// function without a result, so no partial export is returned.
std::vector<SpreadsheetContent> ExportSheets(const SharedGameConfig& config) {
    // The row pointers are collected once and shared by all item sheets, so items keep the same
    // relative order in each of them.
    const auto items = RowsOf(config.Items);
    const auto groups = RowsOf(config.RotatingOffers);
    return {
        ItemCsvCommon(items),
        ItemCsvMergeSame(items),
        ItemCsvMergeCollection(items),
        ItemsCsvActivation(items),
        ItemsCsvSpawn(items),
        ItemsCsvDecay(items),
        ItemsCsvChest(items),
        ItemsCsvCollectable(items),
        ItemsCsvBooster(items),
        ItemsCsvBubble(items),
        ItemsCsvSink(items),
        ItemsCsvConsumable(items),
        ItemsCsvPortal(items),
        ItemsCsvCharges(items),
        ItemsCsvTimeContainer(items),
        ItemsCsvSequences(items),
        MergeChainsCsv(RowsOf(config.MergeChains)),
        RotatingOffersCsv(groups),
        RotatingOfferGroupsCsv(groups),
    };
}

} // namespace GameLogic::ItemsEditorExtensions
