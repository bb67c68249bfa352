// How the builder makes a library or a structure, and the patches of its variants, from the rows of a sheet.

#include "sdk/config/build/game_config_builder.h"
#include "sdk/config/patches/game_config_library_patch.h"
#include "sdk/config/patches/game_config_structure_patch.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

using LibraryRow = VariantConfigItem<AnyConfigKey, ConfigItemMap::Item>;

// The patches of one entry, each made when the first row of its variant comes.
template <class Patch>
class PatchCollector {
public:
    explicit PatchCollector(const GameConfigEntryType& type) : _type(type) {}

    // A null pointer in the slot marks the variant's first row, which makes the patch; later rows
    // of the same variant add to that one. The cast needs Patch to fit the entry type, which the
    // callers check with TypeOfEntry.
    Patch& For(const std::string& variantId) {
        Shared<GameConfigEntryPatch>& patch = _patches.GetOrAdd(ExperimentVariantPair::Parse(variantId));
        if (!patch) patch = _type.CreateNoOpPatch();
        return Cast<Patch>(*patch);
    }

    GameConfigBuilder::VariantEntryPatches Result() const {
        return GameConfigBuilder::VariantEntryPatches::From(_patches);
    }

private:
    const GameConfigEntryType& _type;
    ByVariant<Shared<GameConfigEntryPatch>> _patches;
};

template <class Row, class Describe>
void PrintRows(std::string_view title, const std::vector<Row>& rows, Describe describe) {
    std::vector<std::string> lines;
    for (const Row& row : rows) {
        const std::string variant = row.VariantIdMaybe ? Format(" ({0})", row.VariantIdMaybe) : "";
        // Rows are numbered from 0, as the current row is not yet in lines when its size is read.
        lines.push_back(Format("  #{0}{1}: {2}", lines.size(), variant, describe(row)));
    }
    DebugLog::Info("{Title}:\n{Rows}", title, Join("\n", lines));
}

GameConfigLibraryBase BuildBaseline(const TypeInfo& itemType, const std::vector<LibraryRow>& rows) {
    GameConfigLibraryBase library(itemType);
    ConfigItemMap& items = library.EditItems();
    for (const LibraryRow& row : rows) {
        if (!row.VariantIdMaybe) row.Origin.Blame([&] { items.Add(row.Item); });
    }
    // A second pass, so that the baseline items are in before any alias. Aliases on variant rows
    // are registered as well, under the key of that row's item.
    for (const LibraryRow& row : rows) {
        for (const AnyConfigKey& alias : row.Aliases.OrEmpty()) library.RegisterAlias(items.KeyOf(*row.Item), alias);
    }
    return library;
}

// A patch can only append, so a sheet with a new item in the middle would promise an order that no player gets.
void RequireAddedItemsLast(const ConfigItemMap& baseline, const std::vector<LibraryRow>& rows) {
    // A variant row with a key that the baseline has is a replacement, not an addition. Baseline
    // rows never count as added, as BuildBaseline has put their keys in.
    const auto isAdded = [&](const LibraryRow& row) { return !baseline.Find(baseline.KeyOf(*row.Item)); };
    const auto added = std::ranges::find_if(rows, isAdded);
    // The search starts at the first added row. For the rows A, X, B, with X new in a variant,
    // added is X and later is B, which throws; for A, B, X nothing follows and the check passes.
    // With no added row both searches give the end.
    const auto later = std::find_if_not(added, rows.end(), isAdded);
    if (later == rows.end()) return;

    const std::string laterRole =
        later->VariantIdMaybe ? Format("replaced by variant {0}", later->VariantIdMaybe) : "present in baseline";
    added->Origin.Blame([&] {
        throw ValueError<InvalidOperationException>(
            Format("{0}", baseline.KeyOf(*added->Item)),
            Format(
                "Newly-added config variant items must occur after all other config items in the sheet. {0} (added by "
                "variant {1}) appears before {2} ({3}).",
                baseline.KeyOf(*added->Item), added->VariantIdMaybe, baseline.KeyOf(*later->Item), laterRole));
    });
}

// The key alone decides: an item whose key the baseline has is a replacement, another is appended.
void AddToPatch(GameConfigLibraryPatchBase& patch, const ConfigItemMap& baseline, const ConfigItemMap::Item& item) {
    if (baseline.Find(baseline.KeyOf(*item))) return patch.AddReplacedItem(item);
    patch.AddAppendedItem(item);
}

void AssignMember(ValueRef structure, const ConfigStructureMember& member, OrderedSet<std::string>& assigned) {
    const std::string name(member.MemberInfo->Name);
    // The member is looked up again by name because the rows may have been parsed for another
    // type, as ParseStructureSheetMembers lets the caller choose it.
    const MemberInfo* target = structure.Type().FindMember(name);
    if (!target) throw InvalidOperationException(Format("{0} has no member {1}", structure.Type(), name));
    // The caller passes one set for all baseline rows, so a member given by two of them throws
    // instead of the later one winning.
    if (!assigned.Add(name)) {
        throw InvalidOperationException(Format("Member {0}.{1} specified multiple times", structure.Type(), name));
    }
    structure.SetMember(*target, [&](ValueRef value) { value.Assign(member.MemberValue.View()); });
}

} // namespace

std::vector<SpreadsheetLibraryParser::ParsedRow> GameConfigBuilder::ParseLibraryRows(const SpreadsheetContent& sheet,
                                                                                     const TypeInfo& keyType,
                                                                                     const TypeInfo& rowType) const {
    auto rows =
        SpreadsheetLibraryParser::ParseSheet(sheet, keyType, rowType, _options.Spreadsheet, _options.EnableDebugPrints);
    if (_options.EnableDebugPrints) {
        PrintRows("Items in " + sheet.Name(), rows,
                  [](const auto& row) { return PrettyPrinter::Compact(row.Item.View()); });
    }
    return rows;
}

void GameConfigBuilder::BuildGameConfigLibrary(std::string_view entryName, const SpreadsheetContent& sheet) {
    const TypeInfo& itemType = *TypeOfEntry(entryName, /*mustBeLibrary=*/true).ContentType;
    std::vector<LibraryRow> rows;
    for (auto& row : ParseLibraryRows(sheet, *itemType.Key, itemType)) {
        rows.push_back({ConfigItemMap::Adopt(std::move(row.Item)), row.VariantIdMaybe, row.Aliases, row.Origin});
    }
    AssignLibraryRows(entryName, rows);
}

void GameConfigBuilder::BuildTransformedLibrary(std::string_view entryName, const SpreadsheetContent& sheet,
                                                const TypeInfo& sourceType,
                                                FunctionRef<ConfigItemMap::Item(ValueRef)> transform) {
    const TypeInfo& itemType = *TypeOfEntry(entryName, /*mustBeLibrary=*/true).ContentType;
    std::vector<LibraryRow> rows;
    // Rows are read as the source type but with the key type of the finished items, because their
    // aliases are later registered in the library.
    for (auto& row : ParseLibraryRows(sheet, *itemType.Key, sourceType)) {
        // An exception from the game's transform is tied to the row it was given.
        const ConfigItemMap::Item item = row.Origin.Blame([&] { return transform(row.Item.Ref()); });
        rows.push_back({item, row.VariantIdMaybe, row.Aliases, row.Origin});
    }
    if (_options.EnableDebugPrints) {
        PrintRows("Items transformed from " + sheet.Name(), rows, [&](const LibraryRow& row) {
            return PrettyPrinter::Compact(ValueView(ConfigItemMap(itemType).ValueOf(*row.Item)));
        });
    }
    AssignLibraryRows(entryName, rows);
}

void GameConfigBuilder::AssignLibraryRows(std::string_view entryName, const std::vector<LibraryRow>& rows) {
    const GameConfigEntryType& type = TypeOfEntry(entryName, /*mustBeLibrary=*/true);
    GameConfigLibraryBase baseline = BuildBaseline(*type.ContentType, rows);
    // The order is checked against the finished baseline before any patch is made, so a misplaced
    // row leaves the config untouched.
    RequireAddedItemsLast(baseline.EnumerateAll(), rows);

    PatchCollector<GameConfigLibraryPatchBase> patches(type);
    for (const LibraryRow& row : rows) {
        if (!row.VariantIdMaybe) continue;
        // Choosing between replace and append needs the baseline, so patches are made before it is
        // moved away below.
        row.Origin.Blame([&] { AddToPatch(patches.For(*row.VariantIdMaybe), baseline.EnumerateAll(), row.Item); });
    }
    AssignConfigEntryBuildResult(entryName, std::move(baseline), patches.Result());

    const bool isResolved = _output.ConfigType().GetEntry(entryName).ResolveContainedVantRefs;
    // Holds no items: it is used only to view an item as a value of the library's type.
    const ConfigItemMap items(*type.ContentType);
    for (const LibraryRow& row : rows) {
        // Keyed by the item's address, so OriginOf finds this very object and not an equal copy.
        // Variant items are recorded too.
        _origins.AddOrReplace(row.Item.Get(), row.Origin);
        // The item is passed as its own owner, so it lives until its references are resolved even
        // when rows is gone.
        if (isResolved) TrackReferences(items.ValueOf(*row.Item), row.Item, row.VariantIdMaybe, row.Origin);
    }
}

std::vector<VariantConfigStructureMember> GameConfigBuilder::ParseStructureRows(const SpreadsheetContent& sheet,
                                                                                const TypeInfo& type) const {
    // The order is fixed: the sheet is preprocessed, then its variants are expanded, and only then
    // does the parser, which takes expanded variants, match it to the type's members.
    std::vector<VariantConfigStructureMember> members =
        SpreadsheetKeyValueStructureParser::ParseSheetWithExpandedVariants(
            GameConfigHelper::ExpandVariants(GameConfigHelper::Preprocess(sheet)), type);
    if (_options.EnableDebugPrints) {
        PrintRows("Members in " + sheet.Name(), members, [](const VariantConfigStructureMember& row) {
            return Format("{0} = {1}", row.Member.MemberInfo->Name,
                          PrettyPrinter::Compact(row.Member.MemberValue.View()));
        });
    }
    return members;
}

void GameConfigBuilder::BuildGameConfigKeyValueStructure(std::string_view entryName, const SpreadsheetContent& sheet) {
    const TypeInfo& type = *TypeOfEntry(entryName, /*mustBeLibrary=*/false).ContentType;
    AssignConfigKeyValueStructureBuildResult(entryName, ParseStructureRows(sheet, type));
}

void GameConfigBuilder::AssignConfigKeyValueStructureBuildResult(
    std::string_view entryName, const std::vector<VariantConfigStructureMember>& members) {
    const GameConfigEntryType& type = TypeOfEntry(entryName, /*mustBeLibrary=*/false);
    const Owned<IGameConfigEntry> baseline = type.CreateEmpty();
    // Refers to the value inside the baseline entry, so assigning members fills it in place; it
    // must not be used once the entry is moved into the config.
    const ValueRef structure = Cast<GameConfigStructureBase>(*baseline).Value();

    // The baseline is complete before any variant is looked at, so its faults are the ones reported first.
    OrderedSet<std::string> assigned;
    for (const VariantConfigStructureMember& row : members) {
        if (!row.VariantIdMaybe) row.Origin.Blame([&] { AssignMember(structure, row.Member, assigned); });
    }
    // A variant's patch holds only the members that it changes. With baseline rows for A and B and
    // a variant row for B, the baseline gets both and the patch replaces B alone.
    PatchCollector<GameConfigStructurePatchBase> patches(type);
    for (const VariantConfigStructureMember& row : members) {
        if (!row.VariantIdMaybe) continue;
        row.Origin.Blame([&] {
            patches.For(*row.VariantIdMaybe).ReplaceMember(row.Member.MemberInfo->Name, row.Member.MemberValue.View());
        });
    }
    AssignConfigEntryBuildResult(entryName, std::move(*baseline), patches.Result());

    if (!_output.ConfigType().GetEntry(entryName).ResolveContainedVantRefs) return;
    for (const VariantConfigStructureMember& row : members) {
        // Tracks a boxed copy, since members belongs to the caller and may be gone by the time
        // references are resolved. A reference that fails in the copy is blamed on its row. The
        // box is also passed as the owner, which keeps it alive until then.
        const auto copy = std::make_shared<BoxedValue>(row.Member.MemberValue.Type());
        copy->Ref().Assign(row.Member.MemberValue.View());
        TrackReferences(copy->Ref(), copy, row.VariantIdMaybe, row.Origin);
    }
}

} // namespace Vantor
