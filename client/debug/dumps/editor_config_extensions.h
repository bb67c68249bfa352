// How the authoring tools reach the game's data without a server: the SDK set up for offline work once, and the
// shared config read straight from the content that ships with the game.
#pragma once

#include <string>

#include "sdk/core/pointers.h"

namespace GameLogic {
class SharedGameConfig;
}

namespace Client::EditorConfigExtensions {

/// The shared config archive in the content folder, the same file that the game reads offline.
std::string ConfigLocation();

/// Prepares the SDK for offline work, once a process.
void InitializeVantor();
bool IsInitialized();

/// Throws the archive's error for a missing or damaged archive.
Vantor::Shared<GameLogic::SharedGameConfig> LoadLocalConfig(const std::string& location = ConfigLocation());

} // namespace Client::EditorConfigExtensions
