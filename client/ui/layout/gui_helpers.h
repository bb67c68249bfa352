// How far an object lies from the edges of the screen.
#pragma once

#include <cmath>

#include "engine/app/screen.h"
#include "engine/scene/geometry.h"

namespace Client {

/// In screen units.
struct Margins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const Margins&) const = default;
};

namespace GUIHelpers {

inline Margins GetWorldMargins(Engine::ObjectArg rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = Engine::WorldCorners(rect);
    const auto nearest = [](float value) { return static_cast<int>(std::lrint(value)); };
    return {nearest(bottomLeft.x()), nearest(Engine::Screen::Height() - topRight.y()),
            nearest(Engine::Screen::Width() - topRight.x()), nearest(bottomLeft.y())};
}

} // namespace GUIHelpers
} // namespace Client
