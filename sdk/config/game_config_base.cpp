/*
 * Takes a config from empty members to linked and checked data, and answers references to its
 * items. Import reads the archive's entries in table order and hands over to OnImported, which can
 * also be called directly once the entries are filled by other means. The lookups are registered
 * before either runs, so a reference resolves whatever the order of the two entries in the table.
 */
#include "sdk/config/game_config_base.h"

#include "sdk/config/game_config_type_info.h"
#include "sdk/config/import/game_config_entry_format.h"
#include "sdk/config/import/game_config_importer.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

GameConfigBase::GameConfigBase() {
    if (!VantSerialization::IsInitialized()) {
        throw InvalidOperationException("VantorCore.Initialize() must be called before GameConfigs can be used");
    }
}

// The concrete config's constructor calls this. The base constructor could not: there ConfigType
// is still pure virtual and the members do not exist yet.
void GameConfigBase::RegisterLibraries() {
    for (const GameConfigEntryInfo& entry : ConfigType().Entries()) {
        if (entry.Type->IsLibrary()) Cast<GameConfigLibraryBase>(entry.In(*this)).RegisterLookups(*this);
    }
}

void GameConfigBase::Import(const PatchedConfigArchive& archive, const IGameConfigDataResolver& baseResolver) {
    _archiveVersion = archive.BaselineArchive().Version();
    ImportEntries(GameConfigImporter(archive));
    OnImported(baseResolver);
}

void GameConfigBase::ImportEntries(const GameConfigImporter& importer) {
    for (const GameConfigEntryInfo& entry : ConfigType().Entries()) {
        const std::string fileName = GameConfigEntryFormat::FileName(entry.Name);
        if (importer.Contains(fileName)) {
            importer.ImportInto(*this, entry);
        } else if (entry.RequireArchiveEntry) {
            throw InvalidOperationException(
                Format("Required {0} entry {1} is missing from archive!", ConfigType().Name(), fileName));
        }
    }
}

void GameConfigBase::OnImported(const IGameConfigDataResolver& baseResolver) {
    const auto& entries = ConfigType().Entries();
    for (const GameConfigEntryInfo& entry : entries) {
        if (entry.In(*this).IsAssigned()) continue;
        if (entry.RequireArchiveEntry) {
            throw InvalidOperationException(
                Format("{0} entry {1} is null after config import.", ConfigType().Name(), entry.Name));
        }
        // Swapping fills the member where it stands, which matters because the registered lookups
        // point at it.
        entry.In(*this).Swap(*entry.Type->CreateEmpty());
    }

    // This config is asked first, so a key known to both resolvers gives its own item.
    const MultiGameConfigDataResolver resolver({this, &baseResolver});
    // Each stage covers the whole table before the next begins. A reference can thus lead to a
    // later entry, and a PostLoad hook runs after the references of all entries that ask for it
    // are resolved.
    for (const GameConfigEntryInfo& entry : entries) {
        if (entry.ResolveContainedVantRefs) entry.In(*this).ResolveVantRefs(resolver);
    }
    for (const GameConfigEntryInfo& entry : entries) entry.In(*this).PostLoad();
    OnLoaded();
    Validate();
}

void GameConfigBase::BuildTimeValidate() const {
    for (const GameConfigEntryInfo& entry : ConfigType().Entries()) entry.In(*this).BuildTimeValidate();
}

std::vector<ConfigArchiveEntry> GameConfigBase::ExportVtcArchiveEntries() const {
    std::vector<ConfigArchiveEntry> files;
    for (const GameConfigEntryInfo& entry : ConfigType().Entries()) {
        if (entry.VtcFormat) GameConfigEntryFormat::Export(entry.Name, *entry.Type, entry.In(*this), files);
    }
    return files;
}

const IGameConfigItem* GameConfigBase::TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const {
    const auto lookups = _refResolvers.find(&itemType);
    if (lookups == _refResolvers.end()) return nullptr;

    for (const Lookup& lookup : lookups->second) {
        if (const IGameConfigItem* item = lookup(key)) return item;
    }
    return nullptr;
}

// The map's key is the address of the TypeInfo, so a lookup is found only through that same
// object.
void GameConfigBase::RegisterReferenceResolver(const TypeInfo& itemType, Lookup lookup) {
    _refResolvers[&itemType].push_back(std::move(lookup));
}

} // namespace Vantor
