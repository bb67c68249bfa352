// The built-in catalogue of merge chains, with unresolved item references. The running game does not use it: its chains
// come from the config.
#pragma once

#include <vector>

#include "logic/board/chains/merge_chain_definition.h"

namespace GameLogic::MergeChainDefinitions {

const std::vector<MergeChainDefinition>& GetMergeChainDefinitions();
const std::vector<MergeChainDefinition>& GetTestChainDefinitions();
/// The production chains, then the test chains.
std::vector<MergeChainDefinition> AllDefinition();

} // namespace GameLogic::MergeChainDefinitions
