// Wrapping indices, scatter and curved paths, for views. The chance here is the engine's and is never replayed.
#pragma once

#include <functional>

#include "engine/scene/geometry.h"

namespace Client::MathExtensions {

/// Gives the point at `t`, which is clamped to 0..1.
using Curve = std::function<Engine::Vector2(float t)>;

/// From 0 up to but excluding `b`, also for a negative `a`.
constexpr int Mod(int a, int b) {
    return (a % b + b) % b;
}

/// Uniform within `dispersion` of the expectation.
float Disperse(float expectation, float dispersion);
Engine::Vector2 RandomVector2(float dispersion);

Curve Bezier(Engine::Vector2 start, Engine::Vector2 control, Engine::Vector2 end);
/// A curve whose control point lies within `dispersion` of the middle of the way.
Curve RandomBezier(Engine::Vector2 start, Engine::Vector2 end, float dispersion);

} // namespace Client::MathExtensions
