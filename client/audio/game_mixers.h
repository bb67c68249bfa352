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

/// The mixer of that name, made on first use; null for a name that the game does not know.
std::shared_ptr<Engine::AudioMixer> Get(const std::string& name);

} // namespace Client::GameMixers
