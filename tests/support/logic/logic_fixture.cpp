/*
 * Builds a small config in memory, makes one player from it on demand, and drives that player
 * through actions, ticks and storage. The first call of Player() finishes the config, and most
 * other methods go through Player(), so all content has to be added before any of them is used.
 * StoreAndRestore puts a new object in the player's place, so a reference taken earlier must be
 * fetched again.
 */
#include "tests/support/logic/logic_fixture.h"

#include "logic/board/merge_board.h"
#include "logic/config/shared_globals.h"
#include "logic/game_logic.h"
#include "sdk/model/journal/state_checksum.h"
#include "sdk/model/model_util.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/model/config_fixtures.h"

namespace GameLogic {
namespace {

int32_t LogicVersion() {
    return GlobalOptions().SupportedLogicVersions.MaxVersion;
}

} // namespace

void StartGameLogic() {
    // A static's initializer runs once per process, so any number of games can be made; the comma
    // gives the call a value to store.
    [[maybe_unused]] static const bool isStarted = (InitializeGameLogic(), true);
}

TestGame::TestGame() {
    StartGameLogic();
    _config = MakeShared<SharedGameConfig>();

    LanguageInfo english;
    english.LanguageId = LanguageId::FromString("en");
    _config->Languages.Add(std::move(english));
    AddBasicItems(*_config);

    SharedGlobals& globals = _config->SharedGlobals.Edit();
    globals.DefaultActivationCost = 1;
    globals.EnergyUnitRestoreDuration = EnergyRestoreDuration;
    globals.ShopRefreshDuration = VantDuration::FromHours(6);
    InventorySettings& inventory = _config->InventorySettings.Edit();
    inventory.StartingSize = 5;
    inventory.SlotPrices = std::vector{10, 20, 40};
}

void TestGame::SetGarage(std::vector<BoardCell> cells) {
    BoardInfo garage;
    garage.BoardId = MergeBoardId::Garage;
    garage.Width = MergeBoardConstants::MergeBoardWidth;
    garage.Height = MergeBoardConstants::MergeBoardHeight;
    // A shorter layout is padded with visible empty cells, and a longer one is cut to width times
    // height.
    cells.resize(garage.Width * garage.Height, {ItemType::None, ItemVisibility::Visible});
    garage.BoardLayout = std::move(cells);
    _config->Boards.Add(std::move(garage));
}

const SharedGameConfig& TestGame::FinishedConfig() {
    // The flag is set before the work and its old value tested, so the body runs once. A game on
    // an imported config starts with the flag set and skips it.
    if (!std::exchange(_isConfigFinished, true)) {
        if (!_config->Boards.ContainsKey(MergeBoardId::Garage)) SetGarage({});
        FinishConfig(*_config);
    }
    return *_config;
}

PlayerModel& TestGame::Player() {
    if (!_player) {
        FinishedConfig();
        _player = PlayerModelUtil::CreateNewPlayerModel<PlayerModel>(
            VantTime::Now(), _config, EntityId::Create(EntityKindCore::Player, 1), nullptr);
        _player->LogicVersion = LogicVersion();
    }
    return *_player;
}

VantActionResult TestGame::Execute(const ModelAction& action) {
    // Taking the checksum also creates the player if needed. A mismatch is reported without
    // stopping, and the committed run still follows.
    const uint32_t before = Checksum();
    ModelUtil::DryRunAction(Player(), action);
    EXPECT_EQ(Checksum(), before) << "The dry run changed the player";
    return ModelUtil::RunAction(Player(), action);
}

void TestGame::Tick(int32_t count) {
    for (int32_t i = 0; i < count; ++i) ModelUtil::RunTick(Player(), NullChecksumEvaluator::Context());
    Clock.Set(Player().CurrentTime());
}

void TestGame::Advance(VantDuration duration) {
    const int32_t ticks = duration.ToLocalTicks(PlayerModel::GameTicksPerSecond);
    // With 10 ticks, one is run, 8 are only added to CurrentTick, and one more is run, which meets
    // the skipped time in one step. With 2 or fewer there is nothing to skip.
    if (ticks <= 2) return Tick(ticks);

    Tick();
    Player().CurrentTick += ticks - 2;
    Tick();
}

uint32_t TestGame::Checksum() {
    FlatIOBuffer buffer;
    return JournalUtil::ComputeChecksum(buffer, Player());
}

std::vector<uint8_t> TestGame::Store() {
    return VantSerialization::SerializeTagged<IPlayerModelBase>(Player(), VantSerializationFlags::Persisted,
                                                                LogicVersion());
}

PlayerModel& TestGame::StoreAndRestore(VantDuration absence) {
    // Store() goes through Player(), so _player is set by the time it is dereferenced below, even
    // on first use.
    const Shared<IPlayerModelBase> read = VantSerialization::DeserializeTagged<IPlayerModelBase>(
        Store(), VantSerializationFlags::Persisted, _config.Get(), LogicVersion());
    read->SetGameConfig(_config);
    read->LogicVersion = LogicVersion();
    read->Log = _player->Log;

    // The clock has to move before the hook, which is given the current time, and the old player's
    // time has to be read before that player is replaced.
    Clock.Set(_player->CurrentTime() + absence);
    read->OnRestoredFromPersistedState(VantTime::Now(), absence);
    _player = read.ShareAs<PlayerModel>();
    return *_player;
}

} // namespace GameLogic
