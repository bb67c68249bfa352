#include "client/events/hud/event_art_library.h"
#include "client/events/hud/base_event_manager.h"
#include "client/events/hud/event_button_item.h"
#include "client/events/seasonal/seasonal_event_info_panel.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/events/board_events/board_event_info.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using GameLogic::ConfigPrefabId;
using enum EventTemplateType;

const EventPrefab FairButton{BoardEventButtonItem, "event_hud_button", "events/fair_button"};
const EventPrefab StallButton{ShopEventButtonItem, "event_hud_button", "events/stall_button"};
const EventPrefab BoardFallback{BoardEventButtonItem, "event_hud_button", "events/board_event_button"};
const EventPrefab ShopFallback{ShopEventButtonItem, "event_hud_button", "events/shop_event_button"};

EventPrefabLibrary Library(bool lookUpEmptyIds) {
    return {"Test",
            lookUpEmptyIds,
            {{"Fair", FairButton},
             {"Fair", StallButton},
             {"", StallButton},
             {"Gone", {BoardEventButtonItem, "no_such_template", ""}}},
            {BoardFallback, ShopFallback}};
}

using EventArtLibraryTest = ViewTest;

TEST_F(EventArtLibraryTest, TheFirstEntryOfAnIdCountsAndAnyMissFallsBack) {
    struct Case {
        EventTemplateType Type;
        ConfigPrefabId Id;
        bool LookUpEmptyIds;
        EventPrefab Expected;
    };
    const Case cases[] = {
        {BoardEventButtonItem, ConfigPrefabId::FromString("Fair"), false, FairButton},
        // The second "Fair" would fit, but only the first one is looked at.
        {ShopEventButtonItem, ConfigPrefabId::FromString("Fair"), true, ShopFallback},
        {BoardEventButtonItem, ConfigPrefabId::FromString("Unknown"), false, BoardFallback},
        {BoardEventButtonItem, nullptr, false, BoardFallback},
        {ShopEventButtonItem, nullptr, true, ShopFallback},
        {BoardEventButtonItem, ConfigPrefabId::FromString("Gone"), false, BoardFallback},
    };
    for (const Case& test : cases) {
        const EventPrefabLibrary library = Library(test.LookUpEmptyIds);
        const EventPrefab* prefab = library.GetPrefab(test.Type, test.Id);
        ASSERT_TRUE(prefab) << test.Id.ToString();
        EXPECT_EQ(*prefab, test.Expected) << test.Id.ToString();
    }
}

TEST_F(EventArtLibraryTest, WithoutAFallbackOfTheTypeThereIsNothing) {
    const EventPrefabLibrary library("Test", false, {}, {BoardFallback});
    EXPECT_EQ(library.GetPrefab(ShopEventButtonItem, ConfigPrefabId::FromString("Fair")), nullptr);
    EXPECT_TRUE(TakeError("[Test]: [type=ShopEventButtonItem] fallback not found"));
}

TEST_F(EventArtLibraryTest, TheSampleArtHasAFallbackOfEachType) {
    EXPECT_EQ(*BoardEventLibrary().GetPrefab(BoardEventButtonItem, nullptr), BoardFallback);
    EXPECT_EQ(*ShopEventLibrary().GetPrefab(ShopEventButtonItem, nullptr), ShopFallback);
    EXPECT_EQ(BoardEventLibrary().GetPrefab(BoardEventButtonItem, ConfigPrefabId::FromString("FairButton"))->Icon,
              "events/fair_button");
}

struct Rows : BaseEventManager<Rows, GameLogic::BoardEventInfo> {
    using BaseEventManager::RefillWithoutRepeats;
};

TEST(EventManager, AnEventListedTwiceIsKeptOnceInItsFirstPlace) {
    GameLogic::BoardEventInfo fair, jam, fairAgain;
    fair.EventId = GameLogic::EventId::FromString("Fair");
    jam.EventId = GameLogic::EventId::FromString("Jam");
    fairAgain.EventId = fair.EventId;

    std::vector<Vantor::Ptr<const GameLogic::BoardEventInfo>> scratch{&jam};
    Rows::RefillWithoutRepeats(scratch, {&fair, &jam, &fairAgain});
    ASSERT_EQ(scratch.size(), 2U);
    EXPECT_EQ(scratch[0].Get(), &fair);
    EXPECT_EQ(scratch[1].Get(), &jam);
}

TEST_F(EventArtLibraryTest, ACountdownShowsOnlyTimeThatIsLeft) {
    const Vantor::VantTime now = Vantor::VantTime::FromMillisecondsSinceEpoch(1'000'000);
    EXPECT_EQ(EventButtonItem::GetDurationTo(nullptr, now), "");
    EXPECT_EQ(EventButtonItem::GetDurationTo(now, now), "");
    EXPECT_EQ(EventButtonItem::GetDurationTo(now - Vantor::VantDuration::FromSeconds(5), now), "");
    EXPECT_NE(EventButtonItem::GetDurationTo(now + Vantor::VantDuration::FromMilliseconds(1), now), "");
}

using SeasonalEventInfoPanelTest = ViewTest;

TEST_F(SeasonalEventInfoPanelTest, CountsDownToTheEndAndReadsAsOverAtItAndWithoutOne) {
    using Vantor::VantDuration;
    using Vantor::VantTime;
    auto* panel = Engine::Instantiate<SeasonalEventInfoPanel>("SeasonalTopPanel");
    auto* time = Engine::RequireComponent<Engine::Label>(Find("SeasonalInfoTime"));
    const GameLogic::BoardEventInfo info;
    const VantTime end = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);
    int infoOpened = 0;
    panel->Activate([&] { ++infoOpened; }, end, info);
    EXPECT_TRUE(panel->IsRunning());

    const struct {
        VantTime Now;
        std::string Expected;
    } cases[] = {
        {end - VantDuration::FromMinutes(90), LocMan::GetFormattedDeltaTime(VantDuration::FromMinutes(90))},
        {end, LocMan::Get("Expired_Text")},
        {end + VantDuration::FromSeconds(1), LocMan::Get("Expired_Text")},
    };
    for (const auto& [now, expected] : cases) {
        panel->UpdateElement(now);
        EXPECT_EQ(time->Text().toStdString(), expected) << now.ToString();
    }
    Click("SeasonalInfoButton");
    EXPECT_EQ(infoOpened, 1);

    panel->Activate({}, nullptr, info);
    panel->UpdateElement(end - VantDuration::FromMinutes(90));
    EXPECT_EQ(time->Text().toStdString(), LocMan::Get("Expired_Text"));

    panel->Disable();
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_FALSE(Engine::IsActive(panel->Object()));
}

} // namespace
} // namespace Client
