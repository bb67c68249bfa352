// What a game ships with, built from its sheets and texts, and the folder in which a client finds it.
#pragma once

#include <string>
#include <string_view>

#include "logic/vocabulary.h"
#include "sdk/config/archive/config_archive.h"

namespace GameLogic {

struct GameContent {
    static constexpr std::string_view FullArchiveFile = "StaticGameConfig.vta";
    static constexpr std::string_view SharedArchiveFile = "SharedGameConfig.vta";
    static constexpr std::string_view LocalizationsFolder = "Localizations";

    /// The shared and the server config, with the patches of all variants.
    ConfigArchive FullArchive;
    /// One entry for each language.
    ConfigArchive Localizations;

    /// Throws for any fault in the sheets or texts, and for a language of the config that has no texts.
    static GameContent Build(const std::string& sheetsDirectory, const std::string& textsDirectory, VantTime createdAt);

    void WriteTo(const std::string& directory) const;
};

/// The baseline of a shared archive, or of the shared archive within a full one.
Shared<SharedGameConfig> ImportSharedConfig(const ConfigArchive& archive);

} // namespace GameLogic
