// Writes what the window shows to a PNG file, for the developer dumps.
#pragma once

#include <string>

#include "engine/frame/routine.h"

namespace Client::ScreenCapture {

/// Grabs the window as it is drawn now, enlarged by `factor`, and saves it. False when the file cannot be written.
bool SaveWindow(const std::string& path, int factor = 1);

/// Waits for the next frame, so that what this one changed is on screen, and then saves it.
Engine::Routine CaptureNextFrame(std::string path, int factor = 1);

} // namespace Client::ScreenCapture
