// The smallest game that the SDK can run: a player with a purse, a config with two languages, and a few actions.
// A test that needs more derives from the model, with a type code of its own, or gives it another config.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/model/actions/player_action.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

class TestGameConfig final : public ISharedGameConfig {
public:
    VANT_DECLARE_GAME_CONFIG(TestGameConfig);

    /// With "en" and "fi", in that order.
    static Shared<const TestGameConfig> Create();
};

class TestPlayerModel : public IPlayerModelBase {
public:
    static constexpr int32_t TestLogicVersion = 1;
    static constexpr VantTime CreationTime = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);

    /// A new player of this or a derived type.
    template <class TModel = TestPlayerModel>
    static Shared<TModel> Create(Shared<const ISharedGameConfig> config = TestGameConfig::Create()) {
        const Shared<TModel> player = PlayerModelUtil::CreateNewPlayerModel<TModel>(
            CreationTime, std::move(config), EntityId::Create(EntityKindCore::Player, 1), "Tester");
        player->LogicVersion = TestLogicVersion;
        return player;
    }

    EntityId GetPlayerId() const override { return PlayerId; }
    void SetPlayerId(EntityId playerId) override { PlayerId = playerId; }
    Nullable<std::string> GetPlayerName() const override { return PlayerName; }
    void SetPlayerName(Nullable<std::string> name) override { PlayerName = std::move(name); }
    int32_t GetPlayerLevel() const override { return PlayerLevel; }
    void SetPlayerLevel(int32_t level) override { PlayerLevel = level; }
    /// Grants nothing but the record of the purchase.
    Shared<const ResolvedPurchaseContentBase> OnClaimedInAppProduct(const InAppPurchaseEvent& purchase,
                                                                    const InAppProductInfoBase& product) override;

    EntityId PlayerId;
    /// Outside the checksum.
    Nullable<std::string> PlayerName;
    int32_t PlayerLevel = 1;
    int32_t Coins = 0;
    /// What `CurrentTime` was during the latest tick.
    VantTime LastTickedAt;
    /// How many named steps each tick takes before its last.
    int32_t ExtraStepsPerTick = 0;

protected:
    int32_t GetTicksPerSecond() const override { return 15; }
    void GameInitializeNewPlayerModel(VantTime now, const ISharedGameConfig& gameConfig, EntityId playerId,
                                      const Nullable<std::string>& name) override;
    void GameTick(IChecksumContext& checksumContext) override;
};
VANT_DECLARE(TestPlayerModel);

VANT_ACTION_RESULT(NotEnoughTestCoins);

/// An action of any kind that hands the player `Amount` test coins.
template <class Core>
struct TestCoinsAction : Core {
    int32_t Amount = 0;

    TestCoinsAction() = default;
    explicit TestCoinsAction(int32_t amount) : Amount(amount) {}
    VantActionResult Execute(TestPlayerModel& player, bool commit) const override {
        if (commit) player.Coins += Amount;
        return VantActionResult::Success;
    }
};

/// Refused when it would leave fewer than none.
struct TestAddCoins final : TestCoinsAction<PlayerActionCore<TestPlayerModel>> {
    using TestCoinsAction::TestCoinsAction;
    VantActionResult Execute(TestPlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TestAddCoins);

struct TestServerGrantCoins final : TestCoinsAction<PlayerSynchronizedServerActionCore<TestPlayerModel>> {
    using TestCoinsAction::TestCoinsAction;
};
VANT_DECLARE(TestServerGrantCoins);

/// What the client stages when a trade with another entity has gone through.
struct TestFinishTrade final : TestCoinsAction<PlayerTransactionFinalizingActionCore<TestPlayerModel>> {
    using TestCoinsAction::TestCoinsAction;
};
VANT_DECLARE(TestFinishTrade);

/// Breaks the rules on purpose: no two executions add the same number of coins.
struct TestNonDeterministicAction final : PlayerActionCore<TestPlayerModel> {
    VantActionResult Execute(TestPlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TestNonDeterministicAction);

/// These types and the SDK's. The model has type code 9000, and the actions have 9001 to 9004.
void RegisterTestModelTypes(TypeList& types);

/// The state checksum, for comparing models.
uint32_t ChecksumOf(const IModel& model);

} // namespace Vantor
