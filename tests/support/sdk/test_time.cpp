/*
 * Reads one stretch factor from the environment and applies it to the budgets of waits on the wall
 * clock.
 */
#include "tests/support/sdk/test_time.h"

#include <cstdlib>
#include <string>

namespace Vantor::Testing {

double TimeScale() {
    static const double scale = [] {
        const char* text = std::getenv("VELLMOOR_TEST_TIME_SCALE");
        if (!text) return 1.0;
        try {
            const double value = std::stod(text);
            // Written so that NaN, which stod accepts, fails the comparison and gives 1 as well.
            return value >= 1 ? value : 1.0;
        } catch (const std::exception&) {
            return 1.0;
        }
    }();
    return scale;
}

std::chrono::milliseconds Patience(std::chrono::milliseconds budget) {
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(budget.count() * TimeScale()));
}

bool WaitOnTheWallClock(const std::function<bool()>& condition, std::chrono::milliseconds budget,
                        const std::function<void()>& poll) {
    const auto giveUp = std::chrono::steady_clock::now() + Patience(budget);
    // The condition is tested before the clock, so one that holds already succeeds without a poll,
    // even on a budget of 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        poll();
    }
    return true;
}

} // namespace Vantor::Testing
