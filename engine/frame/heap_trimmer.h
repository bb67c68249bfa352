// Gives the memory that the heap has freed back to the system once the game comes to rest. Screens and popups that come
// and go free tens of megabytes, which the allocator otherwise keeps for itself, so that the game's resident memory
// would stay at the highest it has ever been. One trim for each spell of rest: a game left alone trims once and then
// does nothing more.
#pragma once

#include <functional>

namespace Engine {

class HeapTrimmer {
public:
    using Trim = std::function<void()>;

    /// Trims the process's heap; a test counts the trims instead.
    explicit HeapTrimmer(Trim trim = TrimProcessHeap);

    /// After each frame, with whether the game now rests.
    void AfterFrame(bool resting);

    static void TrimProcessHeap();

private:
    Trim _trim;
    bool _trimmedInThisRest = false;
};

} // namespace Engine
