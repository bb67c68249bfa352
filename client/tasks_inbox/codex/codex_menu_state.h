// What the codex popups share: the player they show, the counting of discovered chain levels, and the claiming of the
// two kinds of codex reward through their actions.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/geometry.h"
#include "logic/vocabulary.h"

namespace GameLogic {
struct CodexCategoryInfo;
struct CodexCategoryId;
} // namespace GameLogic

namespace Client {

class IRewardsAnimations;

using MergeChains = std::vector<Vantor::Ptr<const GameLogic::MergeChainDefinition>>;

/// The category that is never listed, whose chains the whole-codex percentage still counts.
inline constexpr std::string_view DebugCodexCategory = "Debug";

/// How many levels of some chains are discovered, of how many. A level is discovered with its first item.
struct CodexCount {
    int Discovered = 0;
    int Total = 0;

    CodexCount& operator+=(CodexCount other) {
        Discovered += other.Discovered;
        Total += other.Total;
        return *this;
    }
    /// 0 for no levels at all.
    float Fraction() const;
};

namespace Codex {

bool IsDebugCategory(const GameLogic::CodexCategoryInfo& category);
CodexCount CountDiscovered(const GameLogic::MergeChainDefinition& chain, const GameLogic::ProgressState& progress);
CodexCount CountDiscovered(std::span<const Vantor::Ptr<const GameLogic::MergeChainDefinition>> chains,
                           const GameLogic::ProgressState& progress);
/// The chains of every category but the debug one, category by category in the config's order.
MergeChains AllListedChains(const GameLogic::SharedGameConfig& config);
MergeChains ChainsIn(const GameLogic::SharedGameConfig& config, const GameLogic::CodexCategoryInfo& category);

} // namespace Codex

/// The state of the combined popup and of the categories popup.
struct CodexCategoryMenuState {
    Vantor::Ptr<GameLogic::PlayerModel> PlayerModel;
    IRewardsAnimations* RewardsAnimations = nullptr;
};

/// The state of the chains of one category.
struct CodexMenuState : CodexCategoryMenuState {
    using ClaimCallback = std::function<void(const GameLogic::MergeChainDefinition&)>;

    Vantor::Ptr<const GameLogic::CodexCategoryInfo> Category;

    /// Whether the chain holds a discovery reward or a completion reward that waits to be claimed.
    static bool IsChainHighlighted(const GameLogic::MergeChainDefinition& mergeChain,
                                   const GameLogic::ProgressState& progressState);
    static bool IsAnyChainHighlighted(std::span<const Vantor::Ptr<const GameLogic::MergeChainDefinition>> mergeChains,
                                      const GameLogic::ProgressState& progressState);

    /// Dry-runs the claim first; on refusal nothing happens and the result is false. Otherwise the reward flies from
    /// `sourcePosition` and `onSuccess` runs.
    bool TryClaimDiscoveryReward(const GameLogic::MergeChainDefinition& mergeChain,
                                 const GameLogic::ItemDefinition& item, Engine::Vector2 sourcePosition,
                                 const ClaimCallback& onSuccess) const;
    bool TryClaimDiscoveryCompletionReward(const GameLogic::MergeChainDefinition& mergeChain,
                                           Engine::Vector2 sourcePosition, const ClaimCallback& onSuccess) const;
};

} // namespace Client
