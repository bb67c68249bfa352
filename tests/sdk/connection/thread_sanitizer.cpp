// A failed task's exception is read on one thread and may be destroyed on another. The count that orders the two is
// kept inside the standard library, which is not instrumented, so ThreadSanitizer takes the destruction for a race.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n";
}
