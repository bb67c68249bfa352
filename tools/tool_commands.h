// The front that the command-line tools share: a table of commands, each with how many arguments it takes, and the
// exit statuses that scripts around the tools rely on.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "logic/game_logic.h"

namespace GameLogic {

using Arguments = std::span<const std::string>;

inline constexpr int FailureStatus = 1;
inline constexpr int UsageStatus = 2;

struct ToolCommand {
    std::string_view Name;
    size_t MinArguments;
    size_t MaxArguments;
    /// Returns the exit status; a fault is thrown.
    int (*Run)(Arguments arguments);
};

struct Tool {
    std::string_view Name;
    std::string_view Usage;
    std::span<const ToolCommand> Commands;
};

inline int RefuseUsage(const Tool& tool, std::string_view complaint) {
    fmt::print(stderr, "{}: {}\n{}", tool.Name, complaint, tool.Usage);
    return UsageStatus;
}

/// `--help` anywhere prints the usage; the first word names the command and the rest are its arguments.
inline int RunTool(const Tool& tool, Arguments words) {
    if (std::ranges::count(words, "--help") > 0) {
        fmt::print("{}", tool.Usage);
        return 0;
    }
    if (words.empty()) return RefuseUsage(tool, "no command");

    const auto command = std::ranges::find(tool.Commands, words.front(), &ToolCommand::Name);
    if (command == tool.Commands.end()) return RefuseUsage(tool, fmt::format("unknown command '{}'", words.front()));
    const Arguments arguments = words.subspan(1);
    if (arguments.size() < command->MinArguments || arguments.size() > command->MaxArguments)
        return RefuseUsage(tool, fmt::format("wrong number of arguments for {}", command->Name));

    try {
        InitializeGameLogic();
        return command->Run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", tool.Name, error.what());
        return FailureStatus;
    }
}

} // namespace GameLogic
