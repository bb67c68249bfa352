/*
 * Loads a game from the data that ships with a client, and works out which resources a client has
 * to replace before its session can start. Language versions are hashed from the blobs at each
 * call, so a change to `Languages` shows in the next correction.
 */
#include "tests/support/connection/peer/peer_game.h"

#include "sdk/connection/supervisor/config_downloader.h"
#include "sdk/core/files/file_system.h"
#include "sdk/features/vantor_core.h"

namespace Vantor {

using Correction = SessionProtocol::SessionResourceCorrection;

PeerGame PeerGame::FromBuiltinData(const std::string& builtinDataPath) {
    PeerGame game{VantorCore::Options(), VantorCore::MakePlayerModel,
                  ConfigArchive::FromFile(JoinPath(builtinDataPath, "SharedGameConfig.vta"))};

    const ConfigArchive languages = ConfigArchive::FromDirectory(JoinPath(builtinDataPath, "Localizations"));
    for (const ConfigArchiveEntry& entry : languages.Entries()) {
        const std::string_view name = entry.Name();
        // Only the last extension is cut: `en.bin` gives `en`, and a name without a dot stays
        // whole.
        game.Languages.Add(LanguageId::FromString(name.substr(0, name.rfind('.'))), entry.Uncompress());
    }
    return game;
}

OrderedDictionary<LanguageId, ContentHash> PeerGame::LocalizationVersions() const {
    OrderedDictionary<LanguageId, ContentHash> versions;
    for (const auto& [language, blob] : Languages) versions.Add(language, ContentHash::ComputeFromBytes(blob));
    return versions;
}

Shared<const ISharedGameConfig> PeerGame::ImportConfig() const {
    OrderedDictionary<PlayerExperimentId, ExperimentVariantId> assignment;
    for (const auto& experiment : Experiments) assignment.Add(experiment.ExperimentId, experiment.VariantId);
    // Without patches the key is the default one and the assignment has no effect.
    return ImportSpecializedGameConfig(
        SharedConfig, Patches, Patches ? Patches->CreateKeyFromAssignment(assignment) : GameConfigSpecializationKey{});
}

Correction PeerGame::Correct(const SessionProtocol::SessionResourceProposal& proposal) const {
    Correction correction;
    if (proposal.PlayerSharedGameConfig != SharedConfig.Version()) {
        correction.PlayerConfigUpdate = Correction::ConfigArchiveUpdateInfo(SharedConfig.Version(), nullptr);
    }

    // Having no patches counts as a version too, so a client that proposes some is corrected to
    // none.
    const ContentHash patchesVersion = Patches ? Patches->Version : ContentHash::None;
    if (proposal.PlayerSharedGameConfigPatches != patchesVersion) {
        correction.PlayerConfigPatchesUpdate = Correction::PlayerConfigPatchesUpdateInfo{patchesVersion};
    }

    const auto versions = LocalizationVersions();
    // Without languages there is no first key to fall back on below.
    if (versions.Count() == 0) return correction;
    const LanguageId proposed = proposal.ClientActiveLanguage;
    // If `en` and `fi` are served in that order, a proposed `fi` is kept, while `de` or no
    // language at all becomes `en`. A kept language is still corrected if its version differs.
    const LanguageId language = proposed && versions.ContainsKey(proposed) ? proposed : *versions.Keys().begin();
    if (language != proposed || versions.At(language) != proposal.ClientLocalizationVersion) {
        correction.LanguageUpdate = Correction::LanguageUpdateInfo{language, versions.At(language)};
    }
    return correction;
}

} // namespace Vantor
