// Giving back the pages of a library that the process has read and no longer needs. The kernel keeps every page of a
// mapped file that the process once touched in its resident set until memory runs short, so a large library that is
// used now and then (the browser's, some 150 MB of code) weighs on the process long after its work is done.
#pragma once

#include <cstddef>

namespace Engine::LibraryPages {

/// Lets go of the resident pages of the file mapped at `address` in each of its private, read-only mappings that still
/// holds the file's bytes alone. They stay in the system's file cache, and a later read maps them again unchanged. A
/// mapping that is writable, or holds a page of its own (relocated, or written before it was made read-only), keeps
/// all of its pages. The file must stay mapped while this runs. Answers how many bytes the process gave back.
size_t ReleaseUnchanged(const void* address);

} // namespace Engine::LibraryPages
