/*
 * Checks the rewards for discovering single items and for completing a whole merge chain. The
 * fixture builds a small config in which chains, items and reward rows refer to each other by key.
 * The tests then set discoveries directly in the player's progress and claim. A claim needs a
 * known item or chain, a discovery and a reward that is set, and it pays only once.
 */
#include "logic/actions/codex/discovery_reward_actions.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/player/rewards/rewards.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using namespace ActionResult;

class DiscoveryRewardActions : public ActionTest {
protected:
    /// The second level of "Lamp" is either of two items. "Wood" has a row without rewards, "Bottle" no row.
    DiscoveryRewardActions() {
        // Rewards go by level: Lamp_01 pays one coin, the null entry belongs to the second level,
        // and the list ends before Lamp_04.
        AddRewardedChain("Lamp", {Lamp_01, std::vector{Lamp_02, Lamp_03}, Lamp_04}, {Coins(1), nullptr}, Coins(50));
        AddRewardedChain("Wood", {Wood_01}, {MakeShared<EmptyReward>()}, nullptr);
        AddChain(Config(), "Bottle", {Bottle_01});
    }

    static Shared<const PlayerReward> Coins(int32_t amount) {
        return MakeShared<RewardCoins>(amount, CurrencySource::DiscoveryReward);
    }

    // Adds a chain, its items and its reward row. The row's key is the chain's name with "Rewards"
    // appended, so "Lamp" refers to "LampRewards".
    void AddRewardedChain(const std::string& name, const MergeChainDefinition::Levels& levels, RewardList itemRewards,
                          Shared<const PlayerReward> completionReward) {
        CodexDiscoveryRewardInfo rewards;
        rewards.ConfigKey = CodexDiscoveryRewardId::FromString(name + "Rewards");
        rewards.DiscoveryRewards = std::move(itemRewards);
        rewards.DiscoveryCompletionReward = std::move(completionReward);

        MergeChainDefinition chain(MergeChainId::FromString(name), levels);
        // The reference is made from the key alone, so the row need not be in the config yet. Both
        // objects are moved into the config at the very end, because their keys are read until
        // then.
        chain.DiscoveryRewardRef = VantRef<CodexDiscoveryRewardInfo>::FromKey(rewards.ConfigKey);
        const auto addItem = [&](ItemType type) {
            Define(type).MergeChainRef = VantRef<MergeChainDefinition>::FromKey(chain.ConfigKey);
        };
        for (const auto& level : levels) {
            // A level is either one item type or a list of alternatives, and each alternative gets
            // its reference to the chain.
            if (const ItemType* single = std::get_if<ItemType>(&level)) {
                addItem(*single);
            } else {
                std::ranges::for_each(std::get<std::vector<ItemType>>(level), addItem);
            }
        }
        Config().CodexDiscoveryRewards.Add(std::move(rewards));
        Config().MergeChains.Add(std::move(chain));
    }

    static auto ClaimItem(ItemType type) { return ClaimItemDiscoveryReward(type, Garage); }
    static auto ClaimChain(std::string_view id) {
        return ClaimItemDiscoveryCompletionReward(MergeChainId::FromString(id), Garage);
    }
};

TEST_F(DiscoveryRewardActions, ADiscoveredItemPaysOnce) {
    EXPECT_TRUE(Refuses(ClaimItem(Lamp_01), ItemNotDiscovered));

    Progress().SetItemDiscovered(Lamp_01);
    EXPECT_TRUE(Succeeds(ClaimItem(Lamp_01)));
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 101);
    EXPECT_TRUE(Refuses(ClaimItem(Lamp_01), DiscoveryRewardAlreadyClaimed));
}

TEST_F(DiscoveryRewardActions, AChainPaysOnceForTheFirstItemOfEachLevel) {
    Progress().SetItemDiscovered(std::vector{Lamp_01, Lamp_03, Lamp_04});
    // Lamp_03 is on the second level too, but it does not stand in for Lamp_02, the first item of
    // that level.
    EXPECT_TRUE(Refuses(ClaimChain("Lamp"), ItemNotDiscovered));

    Progress().SetItemNotDiscovered(Lamp_03);
    Progress().SetItemDiscovered(Lamp_02);
    EXPECT_TRUE(Succeeds(ClaimChain("Lamp")));
    // The 50 coins of the chain come on top of the 100 at the start. The coin for Lamp_01 is not
    // included, since that is a claim of its own.
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 150);
    EXPECT_EQ(Reported<PlayerClaimedChainCompletionReward>().MergeChainId, "Lamp");
    EXPECT_EQ(Reported<PlayerClaimedChainCompletionReward>().CodexDiscoveryRewardId, "LampRewards");
    EXPECT_TRUE(Refuses(ClaimChain("Lamp"), DiscoveryRewardAlreadyClaimed));
}

TEST_F(DiscoveryRewardActions, WhatTheConfigLacksCannotBeClaimed) {
    EXPECT_TRUE(Refuses(ClaimItem(None), InvalidItemType));
    EXPECT_TRUE(Refuses(ClaimItem(Flower_01), InvalidItemType));
    EXPECT_TRUE(Refuses(ClaimChain("Flower"), InvalidMergeChainId));
    // An action made without arguments names no chain.
    EXPECT_TRUE(Refuses(ClaimItemDiscoveryCompletionReward(), InvalidMergeChainId));

    // A null entry, no entry, an empty reward, no row, no chain.
    for (const ItemType type : {Lamp_02, Lamp_04, Wood_01, Bottle_01, BronzeCoin_03}) {
        // Without the discovery the claim could fail for that reason instead. This also discovers
        // the whole of "Wood" and "Bottle", so the chain claims after the loop lack nothing but a
        // reward.
        Progress().SetItemDiscovered(type);
        EXPECT_TRUE(Refuses(ClaimItem(type), DiscoveryRewardNotSet)) << ToString(type);
    }
    EXPECT_TRUE(Refuses(ClaimChain("Wood"), DiscoveryRewardNotSet));
    EXPECT_TRUE(Refuses(ClaimChain("Bottle"), DiscoveryRewardNotSet));
}

} // namespace
} // namespace GameLogic
