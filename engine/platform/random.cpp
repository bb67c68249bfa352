/*
 * Draws from one shared generator, securely seeded until `Seed` replaces its state.
 */
#include "engine/platform/random.h"

#include <QRandomGenerator>

#include "engine/app/service.h"

namespace Engine::Random {
namespace {

struct VisualRandom {
    QRandomGenerator Generator = QRandomGenerator::securelySeeded();
};

} // namespace

float Range(float min, float max) {
    return min + (max - min) * static_cast<float>(Service<VisualRandom>().Generator.generateDouble());
}

int Range(int min, int end) {
    // An empty range draws nothing and leaves the generator where it was: `Range(3, 3)` is 3.
    return end > min ? Service<VisualRandom>().Generator.bounded(min, end) : min;
}

void Seed(uint32_t seed) {
    Service<VisualRandom>().Generator.seed(seed);
}

} // namespace Engine::Random
