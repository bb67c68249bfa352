// The game's two scenes, and the way back to the first.
#pragma once

#include <string_view>

namespace Client::SceneLoaderHelper {

constexpr std::string_view StartScene = "VantorStart";
constexpr std::string_view MainScene = "Vellmoor";

/// A loading screen that is still there goes first, since the scene brings its own.
void LoadVantorStart();

} // namespace Client::SceneLoaderHelper
