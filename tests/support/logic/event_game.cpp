/*
 * Builds a game whose config holds a small, known set of events, and plays it forward in time. The
 * constructor adds what events share, such as items, levels and tasks; a test then adds the events
 * it needs, each written as a row of named cells, with changes laid over the defaults. Checkpoints
 * record serialized parts of the player, and playing the same life with and without saving
 * compares those records to show whether a restore alters anything.
 */
#include "tests/support/logic/event_game.h"

#include "logic/board/merge_board.h"
#include "logic/config/game_feature_setting.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/board_event_source.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

// The cells of a diamond reward, to be combined with the cells of whatever gives it.
Row Gems(int32_t amount) {
    return {{"RewardType", "Currency"}, {"RewardId", "Diamonds"}, {"RewardAmount", std::to_string(amount)}};
}

Row Named() {
    return {{"DisplayName", "Name"}, {"Description", "Description"}};
}

Row Extendable() {
    return {{"IsEnabled", "true"},  {"Levels", "Linear"},        {"HudButtonId", "Button"},
            {"MaxExtensions", "1"}, {"ExtensionDuration", "4h"}, {"ExtensionReviewDuration", "2h"}};
}

void AddReward(EventGame& game, const char* id, const char* currency, const char* amount) {
    game.Add<GarageCleanupRewardSource>(game.Config().GarageCleanupRewards, {{"ConfigKey", id},
                                                                             {"RewardType", "Currency"},
                                                                             {"RewardId", currency},
                                                                             {"[RewardAux0]", ""},
                                                                             {"RewardAmount", amount}});
}

BoardInfo FairBoard() {
    std::vector<BoardCell> cells{{ItemType::Bottle_02, ItemVisibility::Visible},
                                 {ItemType::Bottle_03, ItemVisibility::PartiallyVisible}};
    // The two cells above come first, and the rest of the board is filled with default cells.
    cells.resize(MergeBoardConstants::MergeBoardTotalSize);
    return {MergeBoardId::FromString("FairBoard"), "Name", "Description", cells, nullptr, nullptr};
}

} // namespace

// The schedule shared by the fair, the market and the spring event. For the first two, the
// caller's changes are laid over it, so a test can replace a single cell of it.
const Row Weekly{{"#TimeMode", "Utc"}, {"#StartDate", "2024-01-02"}, {"#StartTime", "0:00"},
                 {"#Duration", "2d"},  {"#EndingSoon", "6h"},        {"#Preview", "12h"},
                 {"#Review", "12h"},   {"#Recurrence", "7d"},        {"#NumRepeats", ""}};

// Lays `changes` over `row`: a cell with the same name is replaced, others are added, so the right
// side wins and no name appears twice. `Gems(1) + Row{{"RewardAmount", "5"}}` keeps the type and
// id but gives 5. The left operand is a copy, which leaves shared rows like `Weekly` as they were.
Row operator+(Row row, const Row& changes) {
    for (const auto& change : changes) {
        std::erase_if(row, [&](const auto& cell) { return cell.first == change.first; });
        row.push_back(change);
    }
    return row;
}

// Gives the message of the exception that `action` throws, or an empty text when it throws none.
// Exceptions not derived from `std::exception` pass through.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

EventGame::EventGame() {
    using enum ItemType;
    AddChain(Config(), "Bottles", {Bottle_01, Bottle_02, Bottle_03});
    AddChain(Config(), "Drawers", {Drawer_01, Drawer_02});
    Config().Boards.Add(FairBoard());

    // Both features start out enabled, with requirements that are present but default-made;
    // `SetFeatureEnabled` can switch them later.
    for (const GameFeatureId id : {GameFeatureId::GameEvents, GameFeatureId::GarageCleanupEvents}) {
        GameFeatureSetting feature;
        feature.GameFeatureId = id;
        feature.IsEnabled = true;
        feature.PreviewRequirements.Emplace();
        feature.UnlockRequirements.Emplace();
        Config().GameFeatures.Add(std::move(feature));
    }

    EventCurrencyInfo tickets;
    tickets.EventCurrencyId = EventCurrencyId::FromString("Tickets");
    Config().EventCurrencies.Add(std::move(tickets));

    // The rewards of 1, 2 and 4 diamonds have a different sum for each combination of levels, so a
    // total tells which ones paid out: 3 means A and B, 5 means A and C.
    Add<EventLevelInfoSource>(Config().EventLevels, Gems(1) + Row{{"EventLevelId", "A"}, {"RequiredPoints", "10"}});
    Add<EventLevelInfoSource>(Config().EventLevels, Gems(2) + Row{{"EventLevelId", "B"}, {"RequiredPoints", "30"}});
    Add<EventLevelInfoSource>(Config().EventLevels, Gems(4) + Row{{"EventLevelId", "C"}, {"RequiredPoints", "60"}});
    // The first row is the header. The next four sets pair each progression with each time of
    // rewarding over the same three levels, and the last has no levels at all.
    const SpreadsheetContent levelSets("EventLevelSets", {{"SetId", "LevelsInfos", "Progression", "Rewarding"},
                                                          {"Linear", "A, B, C", "Linear", "LevelReached"},
                                                          {"Looping", "A, B, C", "Looping", "LevelReached"},
                                                          {"AtEnd", "A, B, C", "Linear", "EventEnded"},
                                                          {"LoopingAtEnd", "A, B, C", "Looping", "EventEnded"},
                                                          {"Empty", "", "Linear", "LevelReached"}});
    for (auto& row : SpreadsheetLibraryParser::ParseSheet<EventLevelSetId, EventLevels>(levelSets)) {
        Config().LevelSets.Add(std::move(row.Item));
    }

    // The tasks form a tree: Start unlocks Left and Right, and Left unlocks Up and Down. Start
    // gives 35 event points in place of the default coins, a number between the 30 of level B and
    // the 60 of level C.
    AddTask(
        "Start",
        {{"RewardType", "EventPoints"}, {"RewardId", "Fair"}, {"RewardAmount", "35"}, {"UnlocksTasks", "Left, Right"}});
    AddTask("Left", {{"UnlocksTasks", "Up, Down"}});
    AddTask("Right", {{"RequirementId", "Bottle_02"}, {"RequirementAmount", "2"}});
    AddTask("Up");
    AddTask("Down");
}

SpreadsheetContent EventGame::SheetOf(const Row& row) {
    // Makes a sheet of two lines, the cell names as its header and the values below, so a row in a
    // test goes through the same kind of content as a real sheet.
    const auto [header, cells] = Unpack(row);
    return SpreadsheetContent("Sheet", {header, cells});
}

void EventGame::AddTask(const std::string& id, const Row& changes) {
    const Row row{
        {"EventTaskId", id},   {"TaskTitleLocId", "Title"}, {"RewardType", "Currency"},     {"RewardId", "Coins"},
        {"RewardAmount", "2"}, {"RequirementType", "Item"}, {"RequirementId", "Bottle_01"}, {"RequirementAmount", "1"}};
    // `changes` comes last so that it wins over the defaults: Right asks for two Bottle_02 where a
    // plain task asks for one Bottle_01.
    Add<EventTaskConfigSourceItem>(Config().EventTasks, row + Named() + changes);
}

void EventGame::AddFair(const Row& changes) {
    const Row row{{"EventId", "Fair"},
                  {"Board", "FairBoard"},
                  {"InitialTask", "Start"},
                  {"Tasks", "Start, Left, Right, Up, Down"},
                  {"IntroPopupId", "Intro"},
                  {"EndPopupId", "End"},
                  {"RewardClaimPopupId", "Claim"}};
    // A test can override any default here, including the schedule: `{{"Levels", "AtEnd"}}` swaps
    // the level set and leaves the other cells alone.
    Add<BoardEventSource>(Config().BoardEvents, row + Named() + Extendable() + Weekly + changes);
}

void EventGame::AddMarket(const Row& changes) {
    const Row row{{"ShopEventId", "Market"}, {"Currency", "Tickets"}};
    Add<ShopEventConfigSourceItem>(Config().ShopEvents, row + Named() + Extendable() + Weekly + changes);
}

void EventGame::AddOffer(const std::string& id, const Row& changes) {
    const Row row{{"EventOfferId", id},          {"ShopEventId", "Market"}, {"IsEnabled", "true"},
                  {"CostType", "EventCurrency"}, {"CostId", "Tickets"},     {"CostAmount", "5"}};
    // By default an offer costs 5 tickets and gives 10 diamonds. It names the market as its shop,
    // so a test that uses another shop has to change that cell.
    Add<EventShopOfferSourceConfigItem>(Config().EventOffers, row + Named() + Gems(10) + changes);
}

void EventGame::AddSpring() {
    SharedGameConfig& config = Config();
    for (const char* row : {"0", "1", "2", "3", "4"}) {
        // Only row 0 of the Top pattern has five true cells, and its other rows have a single
        // false one. The Left pattern has a single true cell in each of the five rows.
        const bool isTop = row[0] == '0';
        Add<GarageCleanupBoardRowSource>(config.GarageCleanupBoardRows,
                                         {{"ConfigKey", "Shelf"},
                                          {"Row", row},
                                          {"Column", "Bottle_01, Bottle_02, Bottle_02, Bottle_02, Bottle_03"}});
        Add<GarageCleanupPatternRowSource>(
            config.GarageCleanupPatternRows,
            {{"ConfigKey", "Top"}, {"Row", row}, {"Column", isTop ? "true, true, true, true, true" : "false"}});
        Add<GarageCleanupPatternRowSource>(config.GarageCleanupPatternRows,
                                           {{"ConfigKey", "Left"}, {"Row", row}, {"Column", "true"}});
    }
    // Different amounts keep the rewards apart in the wallet: a slot gives 1 coin, the Top pattern
    // 10 diamonds and the Left pattern 100, so 110 diamonds mean one of each.
    AddReward(*this, "Slot", "Coins", "1");
    AddReward(*this, "Small", "Diamonds", "10");
    AddReward(*this, "Large", "Diamonds", "100");
    Add<GarageCleanupPatternSetSource>(config.GarageCleanupPatternSets, {{"ConfigKey", "Lines"},
                                                                         {"Pattern1", "Top"},
                                                                         {"Pattern1Reward", "Small"},
                                                                         {"Pattern2", "Left"},
                                                                         {"Pattern2Reward", "Large"},
                                                                         {"[Pattern3]", ""},
                                                                         {"[Pattern4]", ""}});
    Add<GarageCleanupEventSourceConfigItem>(config.GarageCleanupEvents,
                                            Weekly + Row{{"ConfigKey", "Spring"},
                                                         {"DisplayName", "Name"},
                                                         {"Description", "Description"},
                                                         {"IsEnabled", "true"},
                                                         {"HudButtonId", "Button"},
                                                         {"Board", "Shelf, Shelf, Shelf"},
                                                         {"PatternSet", "Lines, Lines, Lines"},
                                                         {"SpawnerItem", "Drawer_01, Drawer_02"},
                                                         {"BoardCost", "25"},
                                                         {"SlotFillReward", "Slot"}});
}

void EventGame::SetFeatureEnabled(GameFeatureId id, bool isEnabled) {
    // Edits the settings in place; an id that the config does not hold changes nothing.
    for (GameFeatureSetting& feature : Config().GameFeatures.MutableValues()) {
        if (feature.GameFeatureId == id) feature.IsEnabled = isEnabled;
    }
}

void EventGame::RunToHour(int32_t hour) {
    Checkpoint();
    // The hour is a point in time, not a length: going to hour 5 and then to hour 8 advances three
    // hours. Hours should therefore be given in rising order. The extra second puts the player
    // just past anything that happens on the hour itself.
    Advance(Hour(hour) + VantDuration::FromSeconds(1) - Player().CurrentTime());
    Checkpoint();
}

void EventGame::Checkpoint() {
    // Restoring starts the count of ticks over, so the player's own checksum cannot be compared; its parts can.
    const PlayerModel& player = _savesAtCheckpoints ? StoreAndRestore() : Player();
    const auto record = [&](const auto& part) {
        _history.push_back(VantSerialization::SerializeTagged(*part, VantSerializationFlags::ComputeChecksum));
    };
    // Each checkpoint adds seven records in this fixed order, which helps to read a mismatch:
    // index 9 is 9 - 7 = 2 into the second checkpoint, the garage cleanup events.
    record(player.BoardEvents);
    record(player.ShopEvents);
    record(player.GarageCleanupEvents);
    record(player.Wallet);
    record(player.ProgressState);
    record(player.GarageMergeBoard);
    record(player.Random);
}

// Plays `life` twice, each time on a new game, and expects equal histories. `life` should act only
// on the game it is given, since anything it captures carries over from the first run to the
// second. It also has to reach checkpoints, through `RunToHour` or `Checkpoint`, or there is
// nothing to compare.
void EventGame::PlayWithAndWithoutSaving(const std::function<void(EventGame&)>& life) {
    const auto play = [&](bool saves) {
        SCOPED_TRACE(saves ? "with saving" : "without saving");
        EventGame game;
        game._savesAtCheckpoints = saves;
        life(game);
        return game._history;
    };
    const auto uninterrupted = play(false);
    EXPECT_EQ(FindMismatchIndex(play(true), uninterrupted), -1);
}

int64_t EventGame::CoinsGained() {
    // This is the net change since the start: spending counts against it, so it can be negative.
    return Player().Wallet->GetAmountOfCoins() - StartupValues::CoinsAtStart;
}

int64_t EventGame::GemsGained() {
    return Player().Wallet->GetAmountOfDiamonds() - StartupValues::DiamondsAtStart;
}

std::vector<ItemType> EventGame::Pocket() {
    return Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage);
}

int32_t EventGame::CountInGarage(ItemType type) {
    return Player().GarageMergeBoard->CountItemsOfType(type);
}

} // namespace GameLogic
