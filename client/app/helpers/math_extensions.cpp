/*
 * Draws scatter from the engine's random source and builds quadratic curves as closures that hold
 * copies of their points.
 */
#include "client/app/helpers/math_extensions.h"

#include "engine/platform/random.h"

namespace Client::MathExtensions {

using Engine::Vector2;

float Disperse(float expectation, float dispersion) {
    return Engine::Random::Range(expectation - dispersion, expectation + dispersion);
}

Vector2 RandomVector2(float dispersion) {
    // Each axis is drawn separately, so the points fill a square.
    const float x = Disperse(0, dispersion);
    const float y = Disperse(0, dispersion);
    return {x, y};
}

Curve Bezier(Vector2 start, Vector2 control, Vector2 end) {
    return [=](float t) {
        // From (0,0) via (1,2) to (2,0), a t of 0.5 blends (0.5,1) and (1.5,1) into (1,1).
        const auto between = [share = std::clamp(t, 0.0f, 1.0f)](Vector2 a, Vector2 b) { return a + (b - a) * share; };
        return between(between(start, control), between(control, end));
    };
}

Curve RandomBezier(Vector2 start, Vector2 end, float dispersion) {
    return Bezier(start, (start + end) / 2 + RandomVector2(dispersion), end);
}

} // namespace Client::MathExtensions
