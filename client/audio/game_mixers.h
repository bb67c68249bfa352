// The game's two mixers: one for the sound effects, which moves between the screens' mixes, and one for the music.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"

namespace Client::GameMixers {

inline constexpr const char* SoundEffects = "SoundEffects";
inline constexpr const char* Music = "Music";
/// The master volume of each mixer, in decibels.
inline constexpr const char* OverallVolume = "OverallVolume";

/// The mixer of that name, made on first use at the volume that the player last set for it; null for a name that the
/// game does not know.
std::shared_ptr<Engine::AudioMixer> Get(const std::string& name);

/// Sets the mixer's overall volume from a slider's value from 0 (silence) to 1, and keeps the value for the next run.
void SetLevel(const std::string& name, float sliderValue);

} // namespace Client::GameMixers
