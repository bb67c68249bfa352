/*
 * Takes entry contents into one config, holds back what must wait for other entries, and packs the
 * result. Contents end in AssignBaselineConfigEntryBuildResult, which swaps them into the config
 * and refuses a second assignment. Variant patches go both to the resolvers, for lookups during
 * the build, and to _variantPatchesByEntry, for the output. Finalize must come last: it resolves
 * the tracked references, imports and validates the config, then merges in the parent's entries
 * and patches for what was not built.
 */
#include "sdk/config/build/game_config_builder.h"

#include "sdk/config/import/game_config_entry_format.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

const IGameConfigDataResolver& GameConfigBuildReferenceResolvers::OfVariant(ExperimentVariantPair variant) const {
    const IGameConfigDataResolver* resolver = _variants.TryGetValue(variant);
    return resolver ? *resolver : *_baseline;
}

void GameConfigBuildReferenceResolvers::RegisterEntryPatch(ExperimentVariantPair variant, std::string entryName,
                                                           Shared<const GameConfigEntryPatch> patch) {
    // One resolver gathers the patches of a variant: after a variant has patched two entries, its
    // resolver knows both, as AddIfAbsent keeps the one made for the first.
    _variants.AddIfAbsent(variant, PatchBuildResolver(*_baseline));
    _variants.At(variant).RegisterEntryPatch(std::move(entryName), std::move(patch));
}

GameConfigBuilder::GameConfigBuilder(GameConfigBase& output, GameConfigBuildReferenceResolvers& resolvers,
                                     GameConfigBuilderOptions options)
    : _output(output), _resolvers(resolvers), _options(std::move(options)) {}

void GameConfigBuilder::BuildGameConfigEntry(std::string_view entryName, const SpreadsheetContent& sheet) {
    const GameConfigEntryInfo* entry = _output.ConfigType().FindEntry(entryName);
    if (!entry) {
        throw InvalidOperationException(Format("Config entry '{0}' is not a registered GameConfigEntry", entryName));
    }
    if (entry->Type->IsLibrary()) return BuildGameConfigLibrary(entryName, sheet);
    BuildGameConfigKeyValueStructure(entryName, sheet);
}

const GameConfigEntryType& GameConfigBuilder::TypeOfEntry(std::string_view entryName, bool mustBeLibrary) const {
    const GameConfigEntryType& type = *_output.ConfigType().GetEntry(entryName).Type;
    if (type.IsLibrary() == mustBeLibrary) return type;
    throw InvalidOperationException(Format("Config entry '{0}' is not a {1}", entryName,
                                           mustBeLibrary ? "GameConfigLibrary" : "GameConfigKeyValue"));
}

void GameConfigBuilder::AssignConfigEntryBuildResult(std::string_view entryName, IGameConfigEntry&& baseline,
                                                     VariantEntryPatches patches) {
    // The baseline goes first because it throws when the entry was already built; the resolvers
    // and the patch map are then left as they were.
    AssignBaselineConfigEntryBuildResult(entryName, std::move(baseline));
    for (const auto& [variant, patch] : patches) _resolvers.RegisterEntryPatch(variant, std::string(entryName), patch);
    // An empty set is recorded too. CollectVariantPatches takes an entry's presence here to mean
    // that its patches were rebuilt, and then ignores the parent's.
    _variantPatchesByEntry.Add(std::string(entryName), std::move(patches));
}

void GameConfigBuilder::AssignBaselineConfigEntryBuildResult(std::string_view entryName, IGameConfigEntry&& baseline) {
    const GameConfigEntryInfo& entry = _output.ConfigType().GetEntry(entryName);
    if (!_builtEntries.Add(std::string(entryName))) {
        throw InvalidOperationException(Format(
            "{0} config is being built, but it was already built during this config build. This is probably a mistake.",
            entryName));
    }

    // The first swap puts the new contents into the kept slot, the second trades them with the
    // config. The slot ends with the old contents and the caller's object with the empty entry.
    IGameConfigEntry& replaced = *_replacedEntries.emplace_back(entry.Type->CreateEmpty());
    replaced.Swap(baseline);
    entry.In(_output).Swap(replaced);
}

void GameConfigBuilder::AssignEmpty(std::string_view entryName) {
    const Owned<IGameConfigEntry> empty = _output.ConfigType().GetEntry(entryName).Type->CreateEmpty();
    AssignBaselineConfigEntryBuildResult(entryName, std::move(*empty));
}

void GameConfigBuilder::TrackReferences(ValueRef value, std::any owner, Nullable<std::string> variantId,
                                        SheetPlace origin) {
    _unresolved.push_back({value, std::move(owner), std::move(variantId), std::move(origin)});
}

void GameConfigBuilder::ResolveReferences() {
    // An entry that nobody has built is the real fault, which `Finalize` goes on to report.
    for (const GameConfigEntryInfo& entry : _output.ConfigType().Entries()) {
        if (entry.RequireArchiveEntry && !entry.In(_output).IsAssigned()) return;
    }
    // The list is emptied as it is taken, so a second call, such as the one in Finalize after an
    // earlier explicit one, resolves only values tracked since.
    for (const TrackedValue& tracked : std::exchange(_unresolved, {})) {
        tracked.Origin.Blame([&] {
            // A variant's value is looked up through its own patches, so it may refer to an item
            // that only this variant adds. A null id means the baseline.
            const IGameConfigDataResolver& resolver =
                tracked.VariantId ? _resolvers.OfVariant(ExperimentVariantPair::Parse(*tracked.VariantId))
                                  : _resolvers.Baseline();
            VantSerialization::ResolveVantRefsIn(tracked.Value, &resolver);
        });
    }
}

GameConfigBuildOutput GameConfigBuilder::Finalize(VantTime createdAt, const ConfigArchive* parentArchive,
                                                  const ByVariant<GameConfigPatch>& parentVariantPatches) {
    // References are resolved first so that import and validation work on linked items, and
    // packing comes last so that an exception in either gives no output.
    ResolveReferences();
    _output.OnImported(_resolvers.Baseline());
    _output.BuildTimeValidate();
    return {ConfigArchive(createdAt, CollectArchiveEntries(parentArchive)),
            CollectVariantPatches(parentVariantPatches)};
}

std::vector<ConfigArchiveEntry> GameConfigBuilder::CollectArchiveEntries(const ConfigArchive* parentArchive) const {
    std::vector<ConfigArchiveEntry> entries = _output.ExportVtcArchiveEntries();
    entries.insert(entries.end(), _customArchiveEntries.begin(), _customArchiveEntries.end());
    if (!parentArchive) return entries;

    // With A exported, B added as a custom entry and A, B and C in the parent, only C is copied:
    // what this build made wins by name.
    OrderedSet<std::string> names;
    for (const ConfigArchiveEntry& entry : entries) names.Add(entry.Name());
    for (const ConfigArchiveEntry& entry : parentArchive->Entries()) {
        // An alias table that was not exported again belongs to a library that has lost its aliases.
        if (names.Contains(entry.Name()) || entry.Name().ends_with(GameConfigEntryFormat::AliasTableSuffix)) continue;
        if (_options.EnableDebugPrints)
            DebugLog::Info("Copying entry {Name} from baseline to new archive", entry.Name());
        entries.push_back(entry);
    }
    return entries;
}

ByVariant<GameConfigPatchEnvelope> GameConfigBuilder::CollectVariantPatches(
    const ByVariant<GameConfigPatch>& parentPatches) const {
    ByVariant<GameConfigEntryPatches> collected;
    // Walking the config's own entries drops parent patches for entries that the config type does
    // not have.
    for (const GameConfigEntryInfo& entry : _output.ConfigType().Entries()) {
        const std::string name(entry.Name);
        if (const VariantEntryPatches* built = _variantPatchesByEntry.TryGetValue(name)) {
            for (const auto& [variant, patch] : *built) collected.GetOrAdd(variant).Add(name, patch);
            continue;
        }
        for (const auto& [variant, parent] : parentPatches) {
            if (const auto patch = parent.TryGetSpecifiedEntryPatch(name)) collected.GetOrAdd(variant).Add(name, patch);
        }
    }

    ByVariant<GameConfigPatchEnvelope> envelopes;
    // A variant is listed only if some entry gave it a patch, so a variant without patches gets no
    // envelope.
    for (const auto& [variant, patches] : collected) {
        envelopes.Add(variant, GameConfigPatch(_output.ConfigType(), patches).SerializeToEnvelope());
    }
    return envelopes;
}

} // namespace Vantor
