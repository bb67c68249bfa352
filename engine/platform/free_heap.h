// Giving back the memory that the program has freed. The C library keeps what is freed between live blocks for the
// allocations to come, and the system counts those pages as the program's for as long as it keeps them: after a popup
// of thousands of small objects has gone, its holes hold megabytes that nothing uses.
#pragma once

#include <cstddef>

namespace Engine::FreeHeap {

/// Lets go of every whole page that the C library holds free, in each of its heaps; the addresses stay the library's,
/// and a later allocation there is given fresh pages. Takes about half a millisecond for the game's heap with the
/// holes of a popup or two in it, a few with many more. Answers how many bytes the process's resident set fell by
/// while it ran.
size_t GiveBack();

} // namespace Engine::FreeHeap
