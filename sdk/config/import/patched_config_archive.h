// What one player's config is imported from: the baseline archive, and the patches of the player's experiment variants
// in the order in which they apply.
#pragma once

#include <span>
#include <vector>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/patches/game_config_patch_envelope.h"

namespace Vantor {

class PatchedConfigArchive {
public:
    PatchedConfigArchive(ConfigArchive archive, std::vector<GameConfigPatchEnvelope> envelopes)
        : _baselineArchive(std::move(archive)), _envelopes(std::move(envelopes)) {}

    static PatchedConfigArchive WithNoPatches(ConfigArchive archive) { return {std::move(archive), {}}; }

    const ConfigArchive& BaselineArchive() const { return _baselineArchive; }
    std::span<const GameConfigPatchEnvelope> Envelopes() const { return _envelopes; }

private:
    ConfigArchive _baselineArchive;
    std::vector<GameConfigPatchEnvelope> _envelopes;
};

} // namespace Vantor
