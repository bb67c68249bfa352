/*
 * Joins the item sheets into one library of item definitions, with an entry for each pair of item
 * and variant that the common sheet or a feature sheet names. ItemSheetReader parses one sheet at
 * a time into ItemParts and notes the pairs it meets. Once all sheets are read, CreateItemsLibrary
 * walks the noted pairs and gathers the parts of each, taking the baseline's row where a variant
 * has none. A variant named in a single sheet thus still becomes a whole item.
 */
#include "logic/config/build/item_library.h"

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
#include "logic/board/chains/merge_features.h"
#include "logic/board/items/item_definition_source.h"
#include "logic/board/producers/producer_factory.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/value_error.h"

namespace GameLogic {

namespace {

struct ItemId {
    ItemType Type;
    /// Empty for the baseline.
    std::string Variant;

    bool operator==(const ItemId&) const = default;
    // Must draw on no more than what == compares, or equal ids could hash apart.
    size_t GetHashCode() const { return CombineHashes(Type, Variant); }
    std::string ToString() const { return Format("({0}, {1})", Type, Variant); }
};

/// What one kind of sheet says about the items.
template <class Part>
class ItemParts {
public:
    /// One row for each item and variant: a second one, even in the other sheet of the same kind, is refused rather
    /// than dropped. `origin` names the row's key cell.
    void Add(const ItemId& id, Shared<const Part> part, const SheetPlace& origin) {
        // Checked before anything is stored. The exception is blamed on the second row and names
        // the first in its text, so both places can be found.
        if (const SheetPlace* first = _origins.TryGetValue(id)) {
            origin.Blame([&] {
                throw InvalidDataException(
                    Format("{0} has a second row, where the first is in {1}", Describe(id), *first));
            });
        }
        _parts.Add(id, std::move(part));
        _origins.Add(id, origin);
    }

    /// The variant's row, or else the baseline's, or else null.
    Shared<const Part> GetOrDefault(const ItemId& id) const {
        // The fallback goes from variant to baseline, never back. With rows for the baseline and
        // variant B, asking for variant C gives the baseline's part; asking for the baseline when
        // there is only B gives null. A part is taken whole, not mixed cell by cell.
        const Shared<const Part>* part = _parts.TryGetValue(id);
        return part ? *part : _parts.GetValueOrDefault(ItemId{id.Type});
    }

private:
    static std::string Describe(const ItemId& id) {
        if (id.Variant.empty()) return Format("{0}", id.Type);
        return Format("{0} in variant {1}", id.Type, id.Variant);
    }

    OrderedDictionary<ItemId, Shared<const Part>> _parts;
    OrderedDictionary<ItemId, SheetPlace> _origins;
};

class ItemSheetReader {
public:
    ItemSheetReader(GameConfigBuilder& builder, const SheetsByName& sheets)
        : _builder(builder), _sheets(sheets), _producers(ParseItemSequences()) {}

    /// Every item and variant of the sheets read so far, with the first row that names it.
    const OrderedDictionary<ItemId, SheetPlace>& ItemIds() const { return _itemIds; }

    // Keeps the sources unconverted, since their ToConfigData needs the features that the other
    // sheets supply.
    ItemParts<ItemDefinitionSource> ReadCommon() {
        ItemParts<ItemDefinitionSource> parts;
        const std::optional<size_t> keyColumn = KeyColumn(ItemSheet::Common);
        for (const auto& row : Parse<ItemType, ItemDefinitionSource>(ItemSheet::Common)) {
            parts.Add(Mention(row), MakeShared<ItemDefinitionSource>(row.Item), KeyCell(row.Origin, keyColumn));
        }
        return parts;
    }

    /// Adds the sheet's rows to `parts`.
    template <class Source, class Features = decltype(Source().ToConfigData(ProducerFactory()))>
    ItemParts<Features> Read(std::string_view sheetName, ItemParts<Features> parts = {}) {
        const std::optional<size_t> keyColumn = KeyColumn(sheetName);
        for (const auto& row : Parse<ItemType, Source>(sheetName)) {
            // Blame ties whatever the conversion throws to this row.
            const auto part = row.Origin.Blame([&] { return MakeShared<Features>(row.Item.ToConfigData(_producers)); });
            _builder.TrackReferences(ValueRef::Of(*part), part, row.VariantIdMaybe, row.Origin);
            parts.Add(Mention(row), part, KeyCell(row.Origin, keyColumn));
        }
        return parts;
    }

private:
    template <class Key, class Source>
    std::vector<VariantConfigItem<Key, Source>> Parse(std::string_view sheetName) const {
        return _builder.ParseLibrarySheetItems<Key, Source>(SheetNamed(_sheets, sheetName));
    }

    std::optional<size_t> KeyColumn(std::string_view sheetName) const {
        // The header is the first row that is no comment.
        return GameConfigHelper::Preprocess(SheetNamed(_sheets, sheetName)).FindColumn("ConfigKey");
    }

    static SheetPlace KeyCell(SheetPlace row, std::optional<size_t> keyColumn) {
        // `row` is a copy, so the caller's origin keeps its own column. Without a ConfigKey
        // column, the place names no column.
        row.Column = keyColumn;
        return row;
    }

    template <class Source>
    ItemId Mention(const VariantConfigItem<ItemType, Source>& row) {
        const ItemId id{row.Item.ConfigKey, row.VariantIdMaybe.OrEmpty()};
        // The first mention wins. ReadCommon runs first, so an item listed there is placed in the
        // common sheet. An id that only another sheet holds keeps that sheet's row, which is where
        // a missing common entry gets reported.
        _itemIds.AddIfAbsent(id, row.Origin);
        return id;
    }

    ProducerFactory::ItemSequences ParseItemSequences() const {
        ProducerFactory::ItemSequences sequences;
        for (const auto& row : Parse<std::string, ItemSequenceSource>(ItemSheet::ProductSequences)) {
            row.Origin.Blame([&] { sequences.Add(row.Item.Sequence, row.Item.Items); });
        }
        return sequences;
    }

    GameConfigBuilder& _builder;
    const SheetsByName& _sheets;
    // Initialised by ParseItemSequences, which reads `_builder` and `_sheets`. Members are
    // initialised in the order of their declaration, so those two must stay above this one.
    ProducerFactory _producers;
    OrderedDictionary<ItemId, SheetPlace> _itemIds;
};

} // namespace

const SpreadsheetContent& SheetNamed(const SheetsByName& sheets, std::string_view name) {
    // A sheet must be present even if it has no rows. The returned reference points into `sheets`,
    // which has to outlive it.
    const SpreadsheetContent* sheet = sheets.TryGetValue(std::string(name));
    if (!sheet) throw ArgumentException(Format("Unknown config key {0}", name));
    return *sheet;
}

std::vector<VariantConfigItem<ItemType, ItemDefinition>> CreateItemsLibrary(GameConfigBuilder& builder,
                                                                            const SheetsByName& sheets) {
    ItemSheetReader reader(builder, sheets);
    const auto common = reader.ReadCommon();
    const auto mergeSame = reader.Read<MergeFeaturesSameSource>(ItemSheet::MergeSame);
    // Starts from a copy of the MergeSame rows and adds the collection rows to it. One item and
    // variant can thus have merge features from just one of the two sheets; a row in both throws.
    const auto merge = reader.Read<MergeFeaturesCollectionSource>(ItemSheet::MergeCollections, mergeSame);
    const auto activation = reader.Read<ActivationFeaturesSource>(ItemSheet::Activation);
    const auto spawn = reader.Read<SpawnFeaturesSource>(ItemSheet::Spawn);
    const auto decay = reader.Read<DecayFeaturesSource>(ItemSheet::Decay);
    const auto chest = reader.Read<ChestFeaturesSource>(ItemSheet::Chests);
    const auto collectable = reader.Read<CollectableFeaturesSource>(ItemSheet::Collectable);
    const auto booster = reader.Read<BoosterFeaturesSource>(ItemSheet::Booster);
    const auto bubble = reader.Read<BubbleFeaturesSource>(ItemSheet::Bubble);
    const auto sink = reader.Read<SinkFeaturesSource>(ItemSheet::Sink);
    const auto consumable = reader.Read<ConsumableFeaturesSource>(ItemSheet::Consumable);
    const auto portal = reader.Read<PortalFeaturesSource>(ItemSheet::Portal);
    const auto charges = reader.Read<ChargesFeaturesSource>(ItemSheet::Charges);
    const auto timeContainer = reader.Read<TimeContainerFeaturesSource>(ItemSheet::TimeContainer);

    std::vector<VariantConfigItem<ItemType, ItemDefinition>> items;
    // Each read above may add ids, so all of them must come before this loop.
    for (const auto& [id, origin] : reader.ItemIds()) {
        // Null if an id has neither its own common row nor a baseline one. A lone variant B in the
        // common sheet does not serve a baseline that the decay sheet names.
        const Shared<const ItemDefinitionSource> source = common.GetOrDefault(id);
        if (!source)
            origin.Blame([&] {
                throw ValueError<InvalidOperationException>(Format("{0}", id.Type),
                                                            Format("Missing Items.Common entry for {0}", id));
            });

        // Each part falls back by itself. If variant B has a row only in the decay sheet, it gets
        // B's decay and the baseline's parts elsewhere. A null part means that neither has a row
        // in that sheet.
        const ItemFeatures features{
            .Merge = merge.GetOrDefault(id),
            .Activation = activation.GetOrDefault(id),
            .Spawn = spawn.GetOrDefault(id),
            .Decay = decay.GetOrDefault(id),
            .Chest = chest.GetOrDefault(id),
            .Collectable = collectable.GetOrDefault(id),
            .Booster = booster.GetOrDefault(id),
            .Bubble = bubble.GetOrDefault(id),
            .Sink = sink.GetOrDefault(id),
            .Consumable = consumable.GetOrDefault(id),
            .Portal = portal.GetOrDefault(id),
            .Charges = charges.GetOrDefault(id),
            .TimeContainer = timeContainer.GetOrDefault(id),
        };
        items.push_back({.Item = source->ToConfigData(features), .Aliases = std::vector{id.Type}, .Origin = origin});
        // The baseline leaves the variant unset, undoing the empty text that Mention put in its
        // place.
        if (!id.Variant.empty()) items.back().VariantIdMaybe = id.Variant;
    }
    return items;
}

} // namespace GameLogic
