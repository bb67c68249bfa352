// Plays the sample game at random against a replaying server, and prints the checksum at which it ends.
#include <fmt/format.h>

#include <charconv>
#include <span>
#include <string_view>

#include "tests/support/soak/soak.h"

namespace GameLogic {
namespace {

// Bad arguments exit with 2, so a script can tell them from a failed run, which exits with 1.
constexpr int UsageError = 2;
constexpr std::string_view Usage = R"(Usage: soak [--seed N] [--actions M] [--check]

Plays M random actions of the sample game, valid and invalid, on a client whose flushes a server replays. Stops at the
first checksum that differs. The same seed must end in the same checksum with every compiler.

  --seed N      which game to play (1)
  --actions M   how many actions (10000)
  --check       also run the journal's consistency checkers, which are slow; the game is then another
)";

// The whole text must be a number: "12x" stops at the x and fails, as do an empty text and a value
// out of range. In the case of "12x", number has already become 12 when false is returned.
template <class Number>
bool TryParse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

int Run(const SoakOptions& options) {
    const SoakReport report = RunSoak(options);
    // A failed run prints to stderr and returns before the statistics, so stdout carries a
    // checksum only for a run that reached its end.
    if (!report.Failure.empty()) {
        fmt::print(stderr, "{}\n", report.Failure);
        return 1;
    }

    fmt::print("{} actions in {} sessions over {} days: {} succeeded\n", options.NumActions, report.NumSessions,
               report.TimePlayed.Milliseconds / VantDuration::FromDays(1).Milliseconds, report.NumSucceeded);
    fmt::print("thrown by malformed actions: {}\n", report.Raised.Count());
    for (const std::string& error : report.Raised) fmt::print("  {}\n", error);
    fmt::print("never succeeded: {}\n", report.NeverSucceeded.size());
    for (const std::string& kind : report.NeverSucceeded) fmt::print("  {}\n", kind);
    // Zero padding keeps the width at eight digits, so 0xAB prints as 000000AB.
    fmt::print("checksum {:08X}\n", report.Checksum);
    return 0;
}

int Main(std::span<char*> arguments) {
    SoakOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves i on to the option's value, which the loop then skips. The && in the conditions
        // below calls it only once the name has matched, and a name at the very end fails before
        // anything is read. `option` still holds the name for the error message. A count of 0
        // parses, but is refused by the check after it.
        const auto takes = [&](auto& number) { return ++i < arguments.size() && TryParse(arguments[i], number); };

        if (option == "--help") {
            fmt::print("{}", Usage);
            return 0;
        }
        if (option == "--check") {
            options.EnableConsistencyChecks = true;
        } else if (!(option == "--seed" && takes(options.Seed)) &&
                   !(option == "--actions" && takes(options.NumActions) && options.NumActions > 0)) {
            fmt::print(stderr, "soak: unknown option or bad value: {}\n\n{}", option, Usage);
            return UsageError;
        }
    }
    return Run(options);
}

} // namespace
} // namespace GameLogic

int main(int argc, char** argv) {
    // An exception that left main would end in std::terminate, so it becomes a message and exit
    // code 1.
    try {
        return GameLogic::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 1;
    }
}
