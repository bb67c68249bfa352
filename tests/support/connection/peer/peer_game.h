// The game that a test peer serves. The SDK must have been initialized for that game.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/patches/game_config_specialization.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/core/core_options.h"

namespace Vantor {

struct PeerGame {
    VantorCoreOptions Options;
    /// Makes a blank model of the game's class.
    std::function<Shared<IPlayerModelBase>()> MakePlayerModel;
    ConfigArchive SharedConfig;
    /// In the binary form. The first is for a client that proposes none of them.
    OrderedDictionary<LanguageId, std::vector<uint8_t>> Languages;

    std::optional<GameConfigSpecializationPatches> Patches;
    /// Every player is in these.
    std::vector<SessionProtocol::ActiveExperimentInfo> Experiments;

    /// The game that the SDK's core was initialized with, on the config and the languages that ship with its client.
    static PeerGame FromBuiltinData(const std::string& builtinDataPath);

    int32_t LogicVersion() const { return Options.SupportedLogicVersions.MaxVersion; }
    OrderedDictionary<LanguageId, ContentHash> LocalizationVersions() const;
    Shared<const ISharedGameConfig> ImportConfig() const;
    SessionProtocol::SessionResourceCorrection Correct(const SessionProtocol::SessionResourceProposal& proposal) const;
};

} // namespace Vantor
