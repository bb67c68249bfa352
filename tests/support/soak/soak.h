// Plays the sample game at random, session after session over simulated weeks, while a server replays all of it. The
// same seed gives the same game, and the same checksum at its end, whatever the compiler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "logic/player/player_model.h"

namespace GameLogic {

struct SoakOptions {
    uint64_t Seed = 1;
    int64_t NumActions = 10'000;
    /// Attaches the journal's consistency checkers, which are slow, and fails when they find something.
    bool EnableConsistencyChecks = false;
    /// Sees the server's player at the end of each session.
    std::function<void(PlayerModel&)> OnSessionEnded;
};

struct SoakReport {
    /// Empty when the run was clean. Otherwise the run stopped there, and this says at which action and why.
    std::string Failure;
    uint32_t Checksum = 0;
    int32_t NumSessions = 0;
    int64_t NumSucceeded = 0;
    /// What malformed actions threw, each text once. Every throw costs the client its session.
    OrderedSet<std::string> Raised;
    VantDuration TimePlayed;
    /// By ascending type code.
    std::vector<std::string> NeverSucceeded;
};

SoakReport RunSoak(const SoakOptions& options);

} // namespace GameLogic
