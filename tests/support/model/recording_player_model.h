// A test player who keeps a record of what the SDK asks of the game, and a reward to give to it.
#pragma once

#include <string>
#include <vector>

#include "sdk/features/rewards/vant_player_reward.h"
#include "tests/support/model/test_player_model.h"

namespace Vantor {

class RecordingPlayerModel : public TestPlayerModel {
public:
    RecordingPlayerModel();

    /// The purchase's analytics id.
    Owned<RewardContextBase> MakePurchaseRewardContext(const InAppPurchaseEvent& purchase) const override;
    /// The type and the id.
    Owned<RewardContextBase> MakeMailRewardContext(const std::string& mailType, const VantGuid& mailId) const override;

    /// Executes the action after a dry run, which is expected to give the same result and to have no effect.
    VantActionResult Run(const ModelAction& action);
    /// Everything since the last call.
    std::vector<std::string> TakeRecord() { return std::exchange(Record, {}); }

    /// In order: the rewards with their contexts, the types of the events raised, and whatever a test adds.
    std::vector<std::string> Record;
};

/// Adds to the coins of a `RecordingPlayerModel`.
struct TestCoinReward final : VantPlayerRewardBase {
    int32_t Amount = 0;

    TestCoinReward() = default;
    explicit TestCoinReward(int32_t amount) : Amount(amount) {}
    void InvokeConsume(IPlayerModelBase& player, const RewardContextBase* context) const override;
};
VANT_DECLARE(TestCoinReward);
VANT_DECLARE(RecordingPlayerModel);

/// These types, and those of the test model.
void RegisterRecordingModelTypes(TypeList& types);

} // namespace Vantor
