// The place where a type's description is built once, on first use, from any thread.
#pragma once

#include <atomic>

#include "sdk/serialization/declare.h"

namespace Vantor {

/// Types refer to each other in circles, so `fill` may come back to its own slot. It then gets the unfinished
/// description and must keep only its address; whatever depends on other types is worked out when the outermost `fill`
/// has returned.
class TypeSlot {
public:
    using Fill = void (*)(TypeInfo& type);

    const TypeInfo& Get(Fill fill) {
        const TypeInfo* type = _finished.load(std::memory_order_acquire);
        return type ? *type : Build(fill);
    }

private:
    const TypeInfo& Build(Fill fill) noexcept;

    std::atomic<const TypeInfo*> _finished = nullptr;
    TypeInfo* _started = nullptr;
};

} // namespace Vantor
