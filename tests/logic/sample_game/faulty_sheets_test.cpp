// A fault in one cell of the sample game's events, shop or offers must stop the whole build, and say what is wrong.
#include <gmock/gmock.h>

#include "logic/config/build/game_content.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/logic/event_game.h"
#include "tests/support/sdk/temporary_directory.h"

namespace GameLogic {
namespace {

// One edit to one sheet. Sheet is the name without its extension, Sound is text that must occur in
// it, Faulty replaces the first occurrence, and Message is a part of the expected failure text.
struct Fault {
    std::string Sheet;
    std::string Sound;
    std::string Faulty;
    std::string Message;
};

// Copies all sheets to a temporary folder, spoils the one named by the fault, and returns the
// failure text of a full build from that folder. The texts are read from their usual place, and
// the fixed time keeps the build independent of the clock.
std::string BuildFailureWith(const Fault& fault) {
    const std::string sheets = VELLMOOR_SOURCE_DIR "/content/sheets";
    FileSystem& files = FileSystem::Current();
    const TemporaryDirectory copy;
    for (const std::string& name : files.ListFiles(sheets)) {
        std::string text = files.ReadAllText(JoinPath(sheets, name));
        // If Sound no longer occurs in the sheet, find gives npos and replace throws, so an
        // outdated fault cannot pass unnoticed as a sound build.
        if (name == fault.Sheet + ".csv") text.replace(text.find(fault.Sound), fault.Sound.size(), fault.Faulty);
        files.WriteAllText(copy.PathOf(name), text);
    }
    return FailureOf([&] { GameContent::Build(copy.Path(), VELLMOOR_SOURCE_DIR "/content/texts", VantTime::Epoch); });
}

TEST(FaultySheets, FailTheBuildWithTheirMessagesAndPlaces) {
    // There is no fixture here, so the game logic is started by hand before the first build.
    StartGameLogic();
    const Fault faults[] = {
        {"BoardEvents", "FairJam, ", "",
         "[EventId=StrawberryFair] is missing a entry for FairJam in the EventTasks. (sheet BoardEvents, row 3)"},
        {"EventLevelSets", "\"Stall1, Stall2, Stall3\"", "", "Event level set StallLevels has no levels"},
        {"EventOffers", "StallChest,true,0s", "StallChest,true,",
         "FairStall: PrecursorId, PrecursorConsumed and PrecursorDelay lists don't have equal lengths"},
        {"ShopItems", ",PowerSaturated,", ",Steep,", "Unknown PriceCurveType 'Steep'"},
        {"Offers", "offer_small", "offer_tiny", "Failed to resolve config data reference to 'offer_tiny'"},
        // These faults show only in the whole config, and are still named by their place.
        {"EventLevels", "StrawberryCart", "PlumCart", "(sheet EventLevels, row 8)"},
        {"OfferGroups", "FlashHourglass", "FlashDuster", "multiple times (sheet OfferGroups)"},
        {"PlayerExperiments", "Plenty,plenty", "Plenty,", "amount of entries (sheet PlayerExperiments)"},
        {"Items.Activation", "Plenty,,,,20s,,,,,,,,,,,,", "Plenty,,,,20s,,,,,,,,,,,,Bottle_01",
         "(sheet Items.Activation, cell Q4)"},
    };
    // Each fault gets its own copy and its own build, so one fault cannot hide another.
    for (const Fault& fault : faults) {
        EXPECT_THAT(BuildFailureWith(fault), testing::HasSubstr(fault.Message)) << fault.Sheet;
    }
}

} // namespace
} // namespace GameLogic
