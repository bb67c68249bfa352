// Fills one config entry by entry, and turns the variant rows of its sheets into patches. References between items
// stay unresolved until `Finalize`, so entries can be built in any order.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/config/game_config_base.h"
#include "sdk/config/game_config_json.h"
#include "sdk/config/patches/game_config_patch.h"
#include "sdk/config/sheets/csv_tables.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"
#include "sdk/config/sheets/spreadsheet_structure_parser.h"
#include "sdk/core/collections/ordered_set.h"

namespace Vantor {

template <class T>
using ByVariant = OrderedDictionary<ExperimentVariantPair, T>;

/// How the baseline and each variant see the entries built so far. The builders of both sides share them.
class GameConfigBuildReferenceResolvers {
public:
    explicit GameConfigBuildReferenceResolvers(const IGameConfigDataResolver& baseline) : _baseline(&baseline) {}

    const IGameConfigDataResolver& Baseline() const { return *_baseline; }
    /// Valid until the next patch is registered.
    const IGameConfigDataResolver& OfVariant(ExperimentVariantPair variant) const;
    void RegisterEntryPatch(ExperimentVariantPair variant, std::string entryName,
                            Shared<const GameConfigEntryPatch> patch);

private:
    const IGameConfigDataResolver* _baseline;
    ByVariant<PatchBuildResolver> _variants;
};

struct GameConfigBuildOutput {
    ConfigArchive Baseline;
    ByVariant<GameConfigPatchEnvelope> VariantPatches;
};

struct GameConfigBuilderOptions {
    SpreadsheetParseOptions Spreadsheet;
    CsvParseOptions Csv;
    bool EnableDebugPrints = false;
};

class GameConfigBuilder {
public:
    using VariantEntryPatches = ByVariant<Shared<const GameConfigEntryPatch>>;

    /// The config and the resolvers must outlive the builder.
    GameConfigBuilder(GameConfigBase& output, GameConfigBuildReferenceResolvers& resolvers,
                      GameConfigBuilderOptions options = {});

    /// The config as far as it has been built.
    template <class TConfig = GameConfigBase>
    TConfig& RawOutput() {
        return Cast<TConfig>(_output);
    }

    // From a sheet whose columns, or rows, are the members of the entry's own type.

    void BuildGameConfigEntry(std::string_view entryName, const SpreadsheetContent& sheet);
    void BuildGameConfigLibrary(std::string_view entryName, const SpreadsheetContent& sheet);
    void BuildGameConfigKeyValueStructure(std::string_view entryName, const SpreadsheetContent& sheet);

    /// From a sheet of `TSource` rows, each of which `transform(TSource&)` turns into an item.
    template <class TSource, class Transform>
    void BuildGameConfigLibraryWithTransform(std::string_view entryName, const SpreadsheetContent& sheet,
                                             Transform transform) {
        using Item = std::invoke_result_t<Transform&, TSource&>;
        BuildTransformedLibrary(entryName, sheet, TypeOf<TSource>(), [&](ValueRef source) -> ConfigItemMap::Item {
            return MakeShared<Item>(std::invoke(transform, source.As<TSource>()));
        });
    }

    // The two halves of building, for entries that are put together from several sheets.

    template <class TKey, class TItem>
    std::vector<VariantConfigItem<TKey, TItem>> ParseLibrarySheetItems(const SpreadsheetContent& sheet) const {
        return SpreadsheetLibraryParser::Unbox<TKey, TItem>(ParseLibraryRows(sheet, TypeOf<TKey>(), TypeOf<TItem>()));
    }

    template <class TStructure>
    std::vector<VariantConfigStructureMember> ParseStructureSheetMembers(const SpreadsheetContent& sheet) const {
        return ParseStructureRows(sheet, TypeOf<TStructure>());
    }

    /// Items that a variant adds must come after all that the baseline has.
    template <class TKey, class TItem>
    void AssignLibraryBuildResult(std::string_view entryName, std::vector<VariantConfigItem<TKey, TItem>> items) {
        std::vector<LibraryRow> rows;
        for (VariantConfigItem<TKey, TItem>& item : items) {
            std::vector<AnyConfigKey> aliases;
            for (const TKey& alias : item.Aliases.OrEmpty()) aliases.emplace_back(alias);
            rows.push_back({MakeShared<TItem>(std::move(item.Item)), item.VariantIdMaybe, aliases, item.Origin});
        }
        AssignLibraryRows(entryName, rows);
    }

    void AssignConfigKeyValueStructureBuildResult(std::string_view entryName,
                                                  const std::vector<VariantConfigStructureMember>& members);

    // Ready-made contents. An entry can be assigned once in a build.

    void AssignConfigEntryBuildResult(std::string_view entryName, IGameConfigEntry&& baseline,
                                      VariantEntryPatches patches);
    /// The entry keeps the variant patches that it has in the parent archive.
    void AssignBaselineConfigEntryBuildResult(std::string_view entryName, IGameConfigEntry&& baseline);
    void AssignEmpty(std::string_view entryName);
    void AddCustomArchiveEntry(ConfigArchiveEntry entry) { _customArchiveEntries.push_back(std::move(entry)); }

    // Plain files, whose contents are then assigned with the functions above.

    template <class TItem>
    auto ParseCsvLibrary(std::string fileName, std::span<const uint8_t> bytes) const {
        return GameConfigLibrary<typename TItem::KeyType, TItem>::FromItems(
            CsvReader::ReadStructArray<TItem>(CsvStream(std::move(fileName), bytes), nullptr, _options.Csv));
    }

    template <class TStructure>
    GameConfigStructure<TStructure> ParseCsvKeyValueStructure(std::string fileName,
                                                              std::span<const uint8_t> bytes) const {
        GameConfigStructure<TStructure> entry;
        CsvReader::ReadStruct(CsvStream(std::move(fileName), bytes), entry.Reset(), nullptr);
        return entry;
    }

    template <class TItem>
    auto ParseJsonLibrary(std::string_view fileName, std::span<const uint8_t> bytes) const {
        return GameConfigJson::ParseJsonLibrary<TItem>(fileName, bytes);
    }

    // Faults that show only once all entries are there can still name the row that caused them.

    /// Has `ResolveReferences` resolve the references of a value that `owner` keeps alive. Assigned rows are tracked
    /// already; this is for the parts of an item that is put together from several sheets.
    void TrackReferences(ValueRef value, std::any owner, Nullable<std::string> variantId, SheetPlace origin);
    /// Resolves what has been tracked, each value as its variant sees the config. `Finalize` begins with this.
    void ResolveReferences();
    /// Nowhere, for an item that this build has not made from a row.
    SheetPlace OriginOf(const IGameConfigItem& item) const { return _origins.GetValueOrDefault(&item); }

    /// Resolves and validates the config, and packs it. What this build has not made is taken from the parent.
    GameConfigBuildOutput Finalize(VantTime createdAt, const ConfigArchive* parentArchive = nullptr,
                                   const ByVariant<GameConfigPatch>& parentVariantPatches = {});

private:
    using LibraryRow = VariantConfigItem<AnyConfigKey, ConfigItemMap::Item>;

    struct TrackedValue {
        ValueRef Value;
        std::any Owner;
        Nullable<std::string> VariantId;
        SheetPlace Origin;
    };

    const GameConfigEntryType& TypeOfEntry(std::string_view entryName, bool mustBeLibrary) const;

    std::vector<SpreadsheetLibraryParser::ParsedRow> ParseLibraryRows(const SpreadsheetContent& sheet,
                                                                      const TypeInfo& keyType,
                                                                      const TypeInfo& rowType) const;
    std::vector<VariantConfigStructureMember> ParseStructureRows(const SpreadsheetContent& sheet,
                                                                 const TypeInfo& type) const;
    void BuildTransformedLibrary(std::string_view entryName, const SpreadsheetContent& sheet,
                                 const TypeInfo& sourceType,
                                 FunctionRef<ConfigItemMap::Item(ValueRef source)> transform);
    void AssignLibraryRows(std::string_view entryName, const std::vector<LibraryRow>& rows);

    std::vector<ConfigArchiveEntry> CollectArchiveEntries(const ConfigArchive* parentArchive) const;
    ByVariant<GameConfigPatchEnvelope> CollectVariantPatches(const ByVariant<GameConfigPatch>& parentPatches) const;

    GameConfigBase& _output;
    GameConfigBuildReferenceResolvers& _resolvers;
    GameConfigBuilderOptions _options;
    OrderedSet<std::string> _builtEntries;
    OrderedDictionary<std::string, VariantEntryPatches> _variantPatchesByEntry;
    std::vector<ConfigArchiveEntry> _customArchiveEntries;
    std::vector<TrackedValue> _unresolved;
    OrderedDictionary<const IGameConfigItem*, SheetPlace> _origins;
    /// What the parent had in the rebuilt entries. Its other entries point into these until `Finalize`.
    std::vector<Owned<IGameConfigEntry>> _replacedEntries;
};

} // namespace Vantor
