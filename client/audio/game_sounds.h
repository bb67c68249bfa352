// Where the game's sounds are: the folder Sounds of the built content, in files named as the game names the sounds.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Client::GameSounds {

std::string Folder();
/// Null, and nothing logged, when there is no such sound.
std::shared_ptr<const Engine::AudioClip> Find(const std::string& name);

} // namespace Client::GameSounds
