// A source of fresh seeds and ids that gives the same ones in every run. It is the current one for as long as it lives.
#pragma once

#include <mutex>

#include "sdk/core/random/entropy_source.h"
#include "sdk/core/random/random_pcg.h"

namespace Vantor {

class SeededEntropy final : public EntropySource {
public:
    explicit SeededEntropy(uint64_t seed = 1) : _random(seed) {}

    uint64_t NextUInt64() override {
        const std::scoped_lock lock(_mutex);
        return _random.NextULong();
    }

private:
    std::mutex _mutex;
    RandomPCG _random;
    Scope _scope{*this};
};

} // namespace Vantor
