/*
 * Calls the trim on the first resting frame and arms it again on the next frame that is not
 * resting.
 */
#include "engine/frame/heap_trimmer.h"

#include <malloc.h>

#include <utility>

namespace Engine {

HeapTrimmer::HeapTrimmer(Trim trim) : _trim(std::move(trim)) {}

void HeapTrimmer::AfterFrame(bool resting) {
    if (!resting) {
        _trimmedInThisRest = false;
        return;
    }
    if (std::exchange(_trimmedInThisRest, true)) return;
    _trim();
}

void HeapTrimmer::TrimProcessHeap() {
    malloc_trim(0);
}

} // namespace Engine
