// A game config is a set of named entries. It is created empty, filled once by an import or a build, and only read
// afterwards. Its entries are members, listed in one table (game_config_table.h); docs/config.md shows how.
#pragma once

#include <unordered_map>
#include <vector>

#include "sdk/config/entries/game_config_key_value.h"
#include "sdk/config/entries/game_config_library.h"
#include "sdk/config/game_config_resolvers.h"
#include "sdk/core/ids/content_hash.h"

/// Stands in the public part of every concrete config class; `VANT_GAME_CONFIG` defines what it declares.
#define VANT_DECLARE_GAME_CONFIG(Type)                             \
    Type();                                                        \
    ~Type() override;                                              \
    static const ::Vantor::GameConfigTypeInfo& StaticConfigType(); \
    const ::Vantor::GameConfigTypeInfo& ConfigType() const override

namespace Vantor {

class ConfigArchiveEntry;
class GameConfigImporter;
class GameConfigTypeInfo;
class PatchedConfigArchive;

class GameConfigBase : public IGameConfigDataResolver, public IGameConfigDataRegistry {
public:
    GameConfigBase(const GameConfigBase&) = delete;
    GameConfigBase& operator=(const GameConfigBase&) = delete;

    virtual const GameConfigTypeInfo& ConfigType() const = 0;
    /// Of the baseline archive; patches do not change it.
    ContentHash ArchiveVersion() const { return _archiveVersion; }

    /// Reads and patches the entries, then runs `OnImported`. After a failure the config is useless.
    void Import(const PatchedConfigArchive& archive,
                const IGameConfigDataResolver& baseResolver = EmptyGameConfigDataResolver::Instance());
    /// Makes filled entries ready for use: resolves references, then runs the post-load hooks, `OnLoaded` and
    /// `Validate`. A reference that the config cannot resolve itself is looked up in `baseResolver`.
    void OnImported(const IGameConfigDataResolver& baseResolver = EmptyGameConfigDataResolver::Instance());
    /// Checks that are too slow, or too strict, for every import.
    virtual void BuildTimeValidate() const;

    std::vector<ConfigArchiveEntry> ExportVtcArchiveEntries() const;

    /// The first lookup registered for the type that knows the key wins. Libraries are registered in table order.
    const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const override;
    void RegisterReferenceResolver(const TypeInfo& itemType, Lookup lookup) override;

protected:
    GameConfigBase();

    /// Reads the entries in table order, passing over optional ones that the archive lacks.
    virtual void ImportEntries(const GameConfigImporter& importer);
    virtual void OnLoaded() {}
    virtual void Validate() const {}

    /// The lookups point at the members, so a library that is assigned or rebuilt later needs no new one.
    void RegisterLibraries();

private:
    ContentHash _archiveVersion;
    std::unordered_map<const TypeInfo*, std::vector<Lookup>> _refResolvers;
};

} // namespace Vantor
