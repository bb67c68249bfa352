// Pausing freezes the refills of a producer, through a flag in its activation state. The two records here belong to
// the protocol, but no item or definition holds one.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

struct PauseFeatures {
    bool SupportsPause = false;
    bool DecayCanBePaused = false;
    bool ActivationCanBePaused = false;
    bool BoostingCanBePaused = false;

    static PauseFeatures NoPause() { return {}; }
    static PauseFeatures OnlyDecayCanBePaused() { return {.SupportsPause = true, .DecayCanBePaused = true}; }
    static PauseFeatures OnlyActivationCanBePaused() { return {.SupportsPause = true, .ActivationCanBePaused = true}; }
    static PauseFeatures BoosterWithPause() {
        return {.SupportsPause = true, .DecayCanBePaused = true, .BoostingCanBePaused = true};
    }
};
VANT_DECLARE(PauseFeatures);

struct PauseState {
    bool DecayPaused = false;
    bool ActivationPaused = false;
};
VANT_DECLARE(PauseState);

} // namespace GameLogic
