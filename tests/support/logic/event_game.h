// A game whose events are made from sheet rows, and a way to play an event's life with and without saving in between.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "logic/config/build/configuration_resolver.h"
#include "logic/config/game_feature_id.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {

/// Cells by column. A later cell replaces an earlier one of the same column.
using Row = std::vector<std::pair<std::string, std::string>>;
Row operator+(Row row, const Row& changes);

/// Every week: previewed from hour 12 of the game, active from 24, ending soon from 66, in review from 72 to 84.
extern const Row Weekly;
inline constexpr int32_t HoursPerWeek = 168;

/// The message of what `action` throws; empty when it throws nothing.
std::string FailureOf(const std::function<void()>& action);

class EventGame : public TestGame {
public:
    /// Both event features are unlocked. The level sets "Linear", "Looping" and "AtEnd" take 10, 30 and 60 points and
    /// pay 1, 2 and 4 gems. The task "Start" pays 35 points of "Fair" and unlocks "Left" and "Right"; "Left" unlocks
    /// "Up" and "Down". "Tickets" is a currency, "FairBoard" a board.
    EventGame();

    template <class Source, class Key, class Item>
    void Add(GameConfigLibrary<Key, Item>& library, const Row& row) {
        DefaultConfigurationResolver resolver(Config());
        library.Add(SpreadsheetLibraryParser::ParseSheet<Key, Source>(SheetOf(row)).at(0).Item.ToConfigData(resolver));
    }
    /// Two coins' worth of reward for one Bottle_01, unless `changes` says otherwise.
    void AddTask(const std::string& id, const Row& changes = {});
    /// "Fair" and "Market" run `Weekly`, unless `changes` says otherwise.
    void AddFair(const Row& changes = {});
    void AddMarket(const Row& changes = {});
    void AddOffer(const std::string& id, const Row& changes = {});
    /// A `Weekly` garage clean-up of three levels. A slot pays a coin; the top row pays 10 gems, and the left column,
    /// in the tier above, 100.
    void AddSpring();
    void SetFeatureEnabled(GameFeatureId feature, bool isEnabled);

    /// Runs to just after the hour, and then does what `PlayWithAndWithoutSaving` asks for.
    void RunToHour(int32_t hour);
    int64_t CoinsGained();
    int64_t GemsGained();
    std::vector<ItemType> Pocket();
    int32_t CountInGarage(ItemType type);

    /// Plays `life` on two games, the second of which is stored and restored around every `RunToHour`. They must agree
    /// all along.
    static void PlayWithAndWithoutSaving(const std::function<void(EventGame&)>& life);

private:
    static SpreadsheetContent SheetOf(const Row& row);
    void Checkpoint();

    bool _savesAtCheckpoints = false;
    std::vector<std::vector<uint8_t>> _history;
};

class EventTest : public testing::Test, public EventGame {};

inline VantTime Hour(int32_t hour) {
    return TestGame::StartTime + VantDuration::FromHours(hour);
}

} // namespace GameLogic
