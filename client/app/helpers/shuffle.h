// A shuffle for what is only shown. It cannot be replayed, so the shared logic never uses it.
#pragma once

#include <utility>
#include <vector>

#include "engine/platform/random.h"

namespace Client::Extensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Engine::Random::Range(0, count)], list[count - 1]);
    }
}

} // namespace Client::Extensions
