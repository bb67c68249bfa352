/*
 * Passes a slider's value on to the named mixer, and reads the mixer's decibels back as a slider
 * value.
 */
#include "client/audio/set_volume.h"

#include <cmath>

#include "client/audio/game_mixers.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void SetVolume::SetLevel(float sliderValue) {
    Vantor::CLog::Log("Value: {0}", sliderValue);
    if (!GameMixers::Get(_mixer)) {
        Vantor::CLog::Error("There is no mixer '{0}' for the volume slider.", _mixer);
        return;
    }
    GameMixers::SetLevel(_mixer, sliderValue);
}

// Decibels become amplitude as 10^(dB/20): 0 dB gives 1 and -20 dB gives 0.1. A missing mixer or
// value reads as full volume.
float SetVolume::Level() const {
    const auto mixer = GameMixers::Get(_mixer);
    const std::optional<float> level = mixer ? mixer->GetFloat(GameMixers::OverallVolume) : std::nullopt;
    if (!level) return 1;
    if (*level <= Engine::AudioMixer::SilentDb) return 0;
    return std::pow(10.0f, *level / 20);
}

} // namespace Client
