/*
 * Describes the test game's config, model and actions to the serializer, and implements the hooks
 * that the SDK calls on the player. Most actions take their `Execute` from `TestCoinsAction`; the
 * two defined here add a refusal and a deliberately unstable result.
 */
#include "tests/support/model/test_player_model.h"

#include "sdk/config/game_config_table.h"
#include "sdk/features/purchases/purchase_content.h"
#include "sdk/model/journal/state_checksum.h"
#include "sdk/model/model_types.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_GAME_CONFIG(TestGameConfig, Entry(Languages));

VANT_CLASS(TestPlayerModel, "Tests",
    Base(IPlayerModelBase), TypeCode(9000),
    Member(99, PlayerId),
    Member(100, PlayerName, NoChecksum),
    Member(101, PlayerLevel),
    Member(102, Coins),
    Member(103, LastTickedAt),
    Member(104, ExtraStepsPerTick));

VANT_CLASS(TestAddCoins, "Tests",
    Base(PlayerActionBase), TypeCode(9001),
    Member(1, Amount));

VANT_CLASS(TestServerGrantCoins, "Tests",
    Base(PlayerSynchronizedServerActionBase), TypeCode(9002),
    Member(1, Amount));

VANT_CLASS(TestFinishTrade, "Tests",
    Base(PlayerTransactionFinalizingActionBase), TypeCode(9004),
    Member(1, Amount));

// Has no members to serialize, since what it adds comes from a counter in the process and not from
// the action.
VANT_CLASS(TestNonDeterministicAction, "Tests",
    Base(PlayerActionBase), TypeCode(9003), Attribute(DevelopmentOnlyAction{}));

Shared<const TestGameConfig> TestGameConfig::Create() {
    const auto config = MakeShared<TestGameConfig>();
    config->Languages.Add({LanguageId::FromString("en"), "English"});
    config->Languages.Add({LanguageId::FromString("fi"), "Suomi"});
    return config;
}

void TestPlayerModel::GameInitializeNewPlayerModel(VantTime, const ISharedGameConfig&, EntityId playerId,
                                                   const Nullable<std::string>& name) {
    PlayerId = playerId;
    PlayerName = name;
}

Shared<const ResolvedPurchaseContentBase> TestPlayerModel::OnClaimedInAppProduct(const InAppPurchaseEvent&,
                                                                                 const InAppProductInfoBase&) {
    return MakeShared<ResolvedPurchaseVantRewards>();
}

void TestPlayerModel::GameTick(IChecksumContext& checksumContext) {
    // With `ExtraStepsPerTick` at 2 this reports "step 0" and "step 1". `LastTickedAt` changes
    // after them, so its change belongs to the part of the tick that follows the last named step.
    for (int32_t step = 0; step < ExtraStepsPerTick; ++step) checksumContext.Step("step " + std::to_string(step));
    LastTickedAt = CurrentTime();
}

VantActionResult TestAddCoins::Execute(TestPlayerModel& player, bool commit) const {
    // Checked before `commit` is looked at, so a dry run and a real one refuse alike. A player
    // with 3 coins may lose 3 and end at 0, but an amount of -4 is refused.
    if (player.Coins + Amount < 0) return NotEnoughTestCoins;
    return TestCoinsAction::Execute(player, commit);
}

VantActionResult TestNonDeterministicAction::Execute(TestPlayerModel& player, bool commit) const {
    // Shared by all players in the process and not reset between tests, so a test can rely on the
    // amounts differing but not on their values.
    static int32_t numExecutions = 0;
    // The counter moves only on commit: the first adds 1 and the second 2, so the same action run
    // on two equal players leaves them unequal.
    if (commit) player.Coins += ++numExecutions;
    return VantActionResult::Success;
}

void RegisterTestModelTypes(TypeList& types) {
    RegisterModelTypes(types);
    types.Add<TestPlayerModel, TestAddCoins, TestServerGrantCoins, TestFinishTrade, TestNonDeterministicAction>();
}

// Two players that differ only in `PlayerName` get the same value, because that member is marked
// `NoChecksum`.
uint32_t ChecksumOf(const IModel& model) {
    FlatIOBuffer buffer;
    return JournalUtil::ComputeChecksum(buffer, model);
}

} // namespace Vantor
