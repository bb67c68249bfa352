// How long a test may wait on what runs beside it on the wall clock: a browser's page, a server in another thread or
// process, a file that the system writes. A test waits on what the game does wherever it can (a signal, a frame count,
// a stepped clock); where only the wall clock is left, its budget is generous and stretched by one factor, which
// `./dev test` and CI set from the machine's cores and the sanitizers' slowness in VELLMOOR_TEST_TIME_SCALE.
#pragma once

#include <chrono>
#include <functional>

namespace Vantor::Testing {

/// VELLMOOR_TEST_TIME_SCALE, read once: at least 1, and 1 when it is unset or not a number.
double TimeScale();

/// A budget on the wall clock, stretched by the factor.
std::chrono::milliseconds Patience(std::chrono::milliseconds budget);

/// Calls `poll` until `condition` holds or the stretched budget has passed on the wall clock; true when it held.
/// `poll` moves what is being waited for (steps frames, runs the event loop, sleeps a little).
[[nodiscard]] bool WaitOnTheWallClock(const std::function<bool()>& condition, std::chrono::milliseconds budget,
                                      const std::function<void()>& poll);

} // namespace Vantor::Testing
