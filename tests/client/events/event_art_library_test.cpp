/*
 * Tests how event and currency ids turn into templates, icons and inline text names, and how
 * changes in events are noticed. Lookups go through a list of entries and end in a fallback of the
 * requested type, so several tests read the logged warnings to tell a real match from a fallback.
 * Some cases use small libraries built here, others the sample libraries with the sample config,
 * so that a missing picture or template shows up. The rest covers currency picture pools, the
 * change detection of the event manager and the countdown text.
 */
#include "client/events/hud/event_art_library.h"
#include "client/events/event_currency_library.h"
#include "client/events/hud/base_event_manager.h"
#include "client/events/hud/board_event_checkmark_item.h"
#include "client/events/hud/event_button_item.h"
#include "client/events/hud/event_currency_image.h"
#include "client/ui/texts/loc_man.h"
#include "engine/assets/assets.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/rich_text.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using GameLogic::ConfigPrefabId;
using enum EventTemplateType;

// The four share one template and differ in type and icon, so comparing with an expected prefab
// tells which entry was taken. The two fallbacks must also equal those of the sample libraries,
// which are compared with them further down.
const EventPrefab FairButton{BoardEventButtonItem, "event_hud_button", "events/fair_button"};
const EventPrefab StallButton{ShopEventButtonItem, "event_hud_button", "events/stall_button"};
const EventPrefab BoardFallback{BoardEventButtonItem, "event_hud_button", "events/board_event_button"};
const EventPrefab ShopFallback{ShopEventButtonItem, "event_hud_button", "events/shop_event_button"};

// The entries stand for different ways to miss: Fair is listed twice with different types, one id
// is empty, and Gone names a template that does not exist. Both types have a fallback.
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
    // A null id ends in the fallback with the flag on or off, although the list has an empty id
    // with a shop button. Gone fits by id and type and is still refused, because its template
    // cannot be found.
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
    // With only a board fallback, a shop request has nowhere to go: it gives null and logs an
    // error instead of handing out a prefab of the wrong type.
    EXPECT_EQ(library.GetPrefab(ShopEventButtonItem, ConfigPrefabId::FromString("Fair")), nullptr);
    EXPECT_TRUE(TakeError("[Test]: [type=ShopEventButtonItem] fallback not found"));
}

TEST_F(EventArtLibraryTest, TheSampleArtHasAFallbackOfEachType) {
    // A null id leads to the fallback, so these two lines see it directly; the third asks for a
    // listed id and must get that entry's icon.
    EXPECT_EQ(*BoardEventLibrary().GetPrefab(BoardEventButtonItem, nullptr), BoardFallback);
    EXPECT_EQ(*ShopEventLibrary().GetPrefab(ShopEventButtonItem, nullptr), ShopFallback);
    EXPECT_EQ(BoardEventLibrary().GetPrefab(BoardEventButtonItem, ConfigPrefabId::FromString("FairButton"))->Icon,
              "events/fair_button");
}

TEST_F(EventArtLibraryTest, ToDoRowsComeFromTheBoardEventLibrary) {
    const struct {
        EventTemplateType Type;
        ConfigPrefabId Id;
        QString Expected;
    } cases[] = {
        {ToDoGarageCleanupEventItem, ConfigPrefabId::FromString("GarageCleanupTaskItem"), "ToDoGarageCleanupRow"},
        {ToDoProgressBoardEventItem, nullptr, "ToDoBoardEventRow"},
        {ToDoBoardEventTaskItem, ConfigPrefabId::FromString("Unknown"), "ToDoBoardEventTaskRow"},
        // Listed, but for another kind of row.
        {ToDoBoardEventTaskItem, ConfigPrefabId::FromString("GarageCleanupTaskItem"), "ToDoBoardEventTaskRow"},
    };
    for (const auto& [type, id, expected] : cases) {
        const EventPrefab* prefab = BoardEventLibrary().GetPrefab(type, id);
        ASSERT_TRUE(prefab) << id.ToString();
        EXPECT_EQ(prefab->Template, expected) << id.ToString();
        EXPECT_TRUE(Engine::HasTemplate(prefab->Template)) << id.ToString();
    }
    // The warning names the requested type, here that of the last two cases, whose ids are unknown
    // or belong to another type.
    EXPECT_THAT(LogWarnings(),
                testing::Contains(testing::HasSubstr(
                    "[BoardEventLibrary]: no entry was found, use fallback of [type=ToDoBoardEventTaskItem]")));
}

TEST_F(EventArtLibraryTest, ACurrencyWithoutAnEntryOrTemplateGetsTheFallbacks) {
    using GameLogic::ConfigAssetPackId, GameLogic::EventCurrencyId;
    using enum EventCurrencyTemplateType;
    const EventCurrencyPrefab counter{EventCurrencyItem, "event_currency_item"};
    // It names a template that exists but is not the counter's, so that a fallback can be
    // recognised by comparison.
    const EventCurrencyPrefab fallback{EventCurrencyItem, "event_hud_button"};
    // A row holds the pack id, the sprite, the prefabs and the inline name. The second
    // fair_tickets row has other values throughout; none of them may appear, since the first row
    // of a pack counts.
    const EventCurrencyArtLibrary library("icons/fallback", "Fallback", {fallback},
                                          {{"fair_tickets", "icons/ticket", {counter}, "Ticket"},
                                           {"fair_tickets", "icons/second", {}, "Second"},
                                           {"gone", "icons/gone", {{EventCurrencyItem, "no_such_template"}}, "Gone"},
                                           {"bare", "icons/bare", {}, "Bare"}});
    GameLogic::SampleGame game;
    const auto tickets = EventCurrencyId::FromString("FairTickets"); // its row names the pack "fair_tickets"
    const auto shells = EventCurrencyId::FromString("Shells");       // no row
    EXPECT_EQ(library.GetSprite(tickets, game.Player()), "icons/ticket");
    EXPECT_EQ(library.GetFontSpriteName(tickets, game.Player()), "Ticket");
    EXPECT_EQ(*library.GetPrefab(EventCurrencyItem, tickets, game.Player()), counter);
    // Checked before the Shells lookups, as those do log warnings: a currency with a complete row
    // must go through in silence.
    EXPECT_EQ(LogWarnings(), std::vector<std::string>{});

    // Shells has no pack id, shown as an empty assetPackId in the warning, and its sprite, name
    // and prefab each fall back.
    EXPECT_EQ(library.GetSprite(shells, game.Player()), "icons/fallback");
    EXPECT_EQ(library.GetFontSpriteName(shells, game.Player()), "Fallback");
    EXPECT_THAT(LogWarnings(), testing::Contains(testing::HasSubstr(
                                   "[Fallback] [eventCurrencyId=Shells][assetPackId=], using [fallback=Fallback]")));

    // These go straight to the pack id, without a player. gone has a prefab whose template is
    // missing, bare has a row but no prefab, unknown and null have no row; they all end in the
    // same fallback.
    const struct {
        ConfigAssetPackId Pack;
        EventCurrencyPrefab Expected;
    } cases[] = {
        {ConfigAssetPackId::FromString("fair_tickets"), counter},
        {ConfigAssetPackId::FromString("gone"), fallback},
        {ConfigAssetPackId::FromString("bare"), fallback},
        {ConfigAssetPackId::FromString("unknown"), fallback},
        {nullptr, fallback},
    };
    for (const auto& [pack, expected] : cases) {
        const EventCurrencyPrefab* prefab = library.GetPrefab(EventCurrencyItem, pack);
        ASSERT_TRUE(prefab) << pack.ToString();
        EXPECT_EQ(*prefab, expected) << pack.ToString();
    }
    EXPECT_EQ(*library.GetPrefab(EventCurrencyItem, shells, game.Player()), fallback);
    EXPECT_THAT(LogWarnings(),
                testing::Contains(testing::HasSubstr(
                    "[EventCurrencyLibrary]: no entry was found, use fallback of [type=EventCurrencyItem]")));
}

TEST_F(EventArtLibraryTest, TheSampleCurrencyArtNamesPicturesThatExist) {
    GameLogic::SampleGame game;
    for (const char* currency : {"FairTickets", "Shells"}) {
        const auto id = GameLogic::EventCurrencyId::FromString(currency);
        EXPECT_TRUE(Engine::Assets::Locate(EventCurrencyLibrary().GetSprite(id, game.Player()), {"svg"})) << currency;
        // The inline name must be one that rich text knows, or the icon drops out of the not-enough popup.
        const Engine::RichText text =
            Engine::RichText::Parse(QString::fromStdString(LocMan::GetMissingEventCurrencyDescription(
                1, EventCurrencyLibrary().GetFontSpriteName(id, game.Player()))));
        EXPECT_TRUE(std::ranges::any_of(text.Spans, [](const Engine::TextSpan& span) { return !span.Icon.isEmpty(); }))
            << currency;
    }
}

TEST_F(EventArtLibraryTest, TheSampleEventsFindAllTheirArt) {
    GameLogic::SampleGame game;
    const GameLogic::SharedGameConfig& config = game.Player().Config();
    for (const GameLogic::BoardEventInfo& event : config.BoardEvents.Values()) {
        SCOPED_TRACE(event.EventId.ToString());
        // The first pair names its type so that the list has an element type; the braced rows
        // after it are converted to that type, so a new row belongs below it.
        for (const auto& [type, id] : {std::pair{BoardEventButtonItem, event.HudButtonId},
                                       {SeasonalEventTeasePopup, event.TeasePopupId},
                                       {SeasonalEventIntroPopup, event.IntroPopupId},
                                       {SeasonalEventStartPopup, event.StartPopupId},
                                       {SeasonalEventInfoPopup, event.InfoPopupId},
                                       {SeasonalEventRewardInfoPopup, event.RewardInfoPopupId},
                                       {SeasonalEventRewardClaimPopup, event.RewardClaimPopupId},
                                       {SeasonalEventChestInfoPopup, event.RewardChestPopupId},
                                       {SeasonalEventExtendPopup, event.ExtendPopupId},
                                       {SeasonalBoardEventEndPopup, event.EndPopupId},
                                       {ToDoProgressBoardEventItem, event.TaskProgressionId},
                                       {ToDoBoardEventTaskItem, event.TaskGoalItemId},
                                       {BoardEventCheckmarkItem, event.TaskItemCheckmarkId}}) {
            // An unknown id also yields a prefab, through the fallback, so this check alone proves
            // little. The empty warning list at the end shows that no lookup fell back with a
            // warning.
            EXPECT_TRUE(BoardEventLibrary().GetPrefab(type, id)) << id.ToString();
        }
    }
    for (const GameLogic::ShopEventInfo& event : config.ShopEvents.Values()) {
        for (const auto& [type, id] : {std::pair{ShopEventButtonItem, event.HudButtonId},
                                       {EventShopPopup, event.ShopPopupId},
                                       {SeasonalShopEventEndPopup, event.EndPopupId}}) {
            EXPECT_TRUE(ShopEventLibrary().GetPrefab(type, id)) << id.ToString();
        }
    }
    EXPECT_EQ(LogWarnings(), std::vector<std::string>{});
}

TEST_F(EventArtLibraryTest, EachSampleEventHasACheckmarkOfItsOwnAndOthersTheStandardOne) {
    const struct {
        ConfigPrefabId Id;
        QString Picture;
    } cases[] = {
        {ConfigPrefabId::FromString("FairCheckmark"), "events/fair_checkmark"},
        {ConfigPrefabId::FromString("JamCheckmark"), "events/jam_checkmark"},
        {nullptr, "board/task_event"},
        // Listed, but for another kind of template.
        {ConfigPrefabId::FromString("FairButton"), "board/task_event"},
    };
    for (const auto& [id, picture] : cases) {
        const EventPrefab* prefab = BoardEventLibrary().GetPrefab(BoardEventCheckmarkItem, id);
        ASSERT_TRUE(prefab) << id.ToString();
        EXPECT_EQ(prefab->Icon, picture) << id.ToString();
        EXPECT_TRUE(Engine::Assets::Locate(picture, {"svg"})) << id.ToString();
        QQuickItem* checkmark = Engine::Instantiate(prefab->Template);
        // The class needs its Client prefix: using enum brings an enumerator of the same name into
        // this namespace, and that would be found first.
        EXPECT_TRUE(Engine::GetComponent<Client::BoardEventCheckmarkItem>(checkmark)) << id.ToString();
        EXPECT_TRUE(Engine::GetComponent<Engine::Picture>(checkmark)) << id.ToString() << ": it shows the picture";
    }
    EXPECT_THAT(LogWarnings(),
                testing::Contains(testing::HasSubstr(
                    "[BoardEventLibrary]: no entry was found, use fallback of [type=BoardEventCheckmarkItem]")));
}

TEST_F(EventArtLibraryTest, ACurrencyRewardFliesInAPictureOfItsOwnMadeForEachFlight) {
    GameLogic::SampleGame game;
    const struct {
        const char* Currency;
        QString Picture;
    } cases[] = {{"FairTickets", "event_currencies/fair_tickets"}, {"Shells", "items/event_progress_02"}};
    for (const auto& [currency, picture] : cases) {
        const auto pool =
            EventCurrencyLibrary().ImagePool(GameLogic::EventCurrencyId::FromString(currency), game.Player());
        ASSERT_TRUE(pool) << currency;
        // Two are taken before either goes back, as one shared picture could not serve two flights
        // at once.
        const Engine::Ref<ObjectPoolElement> first = pool->Get();
        const Engine::Ref<ObjectPoolElement> second = pool->Get();
        ASSERT_TRUE(first && second) << currency;
        EXPECT_NE(first.Get(), second.Get()) << currency;
        EXPECT_TRUE(Engine::GetComponent<EventCurrencyImage>(first));
        EXPECT_EQ(Engine::RequireComponent<Engine::Picture>(first.Get())->Source(), picture) << currency;
        EXPECT_TRUE(Engine::Assets::Locate(picture, {"svg"})) << currency;

        pool->Return(first);
        pool->Return(second);
        // A returned picture is destroyed rather than kept for reuse; a Ref turns false once its
        // object is gone, which is seen after a step.
        Step();
        EXPECT_FALSE(first) << currency;
        EXPECT_FALSE(second) << currency;
        EXPECT_EQ(pool->Stats()->ToString(), ObjectPoolStats{}.ToString()) << currency;
    }
}

// Derives from the manager to make these three members public for the tests below; no object of it
// is made.
struct Rows : BaseEventManager<Rows, GameLogic::BoardEventInfo> {
    using BaseEventManager::FirstSight;
    using BaseEventManager::NoteChanges;
    using BaseEventManager::RefillWithoutRepeats;
};

TEST(EventManager, AnEventListedTwiceIsKeptOnceInItsFirstPlace) {
    GameLogic::BoardEventInfo fair, jam, fairAgain;
    fair.EventId = GameLogic::EventId::FromString("Fair");
    jam.EventId = GameLogic::EventId::FromString("Jam");
    // A separate object with the same id, so a repeat must be judged by id and not by address.
    fairAgain.EventId = fair.EventId;

    // Starts with an old entry: were it kept, jam would come first and the order checks below
    // would fail.
    std::vector<Vantor::Ptr<const GameLogic::BoardEventInfo>> scratch{&jam};
    Rows::RefillWithoutRepeats(scratch, {&fair, &jam, &fairAgain});
    ASSERT_EQ(scratch.size(), 2U);
    EXPECT_EQ(scratch[0].Get(), &fair);
    EXPECT_EQ(scratch[1].Get(), &jam);
}

// An event is raised at the poll that finds its value turned true, or changed to another true value; one that is true
// when first seen is raised only where its kind says so, and one that stays as it was is not raised again.
TEST(EventManager, AnEventIsRaisedAtThePollThatFindsItsValueTurnedTrue) {
    GameLogic::BoardEventInfo fair;
    fair.EventId = GameLogic::EventId::FromString("Fair");
    const auto raisedAt = [&]<class Value>(Rows::FirstSight firstSight, const std::vector<Value>& polls) {
        // Starts empty for each run, so poll 0 is the first sight, and is carried from poll to
        // poll as the memory that NoteChanges compares with.
        std::map<std::string, Value> seen;
        const Vantor::Event<const Rows::Row&> raised;
        // Declared outside the loop because the subscriber reads it: the event is raised within
        // NoteChanges, so poll is still the index of the current round.
        size_t poll = 0;
        std::vector<size_t> raisedAt;
        const Vantor::Subscription subscription = raised.Subscribe([&](const Rows::Row& row) {
            EXPECT_EQ(row.Get(), &fair);
            raisedAt.push_back(poll);
        });
        for (; poll < polls.size(); ++poll) {
            Rows::NoteChanges(
                {&fair}, seen, [&](const GameLogic::BoardEventInfo&) { return polls[poll]; }, firstSight, raised);
        }
        return raisedAt;
    };
    using Polls = std::vector<size_t>;
    // Poll 0 is true but silent, 1 is unchanged, 2 turns false, 3 turns true and is raised, 4 is
    // unchanged. With Raises, poll 0 counts as well.
    EXPECT_EQ(raisedAt(Rows::FirstSight::Silent, std::vector{true, true, false, true, true}), Polls{3});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(raisedAt(Rows::FirstSight::Raises, std::vector{true, true, false, true, true}), (Polls{0, 3}));
    // Raises applies to a true value only: a first sight of false stays silent.
    EXPECT_EQ(raisedAt(Rows::FirstSight::Raises, std::vector{false, false, true}), Polls{2});

    using Vantor::VantTime;
    const VantTime first = VantTime::FromMillisecondsSinceEpoch(1'000'000);
    const VantTime second = first + Vantor::VantDuration::FromHours(1);
    const std::vector<Vantor::Nullable<VantTime>> extensions{first, first, second, nullptr, second};
    // Poll 2 replaces one time by another, poll 3 is null and not raised, and poll 4 is raised
    // although it brings back the time of poll 2, because null came between.
    EXPECT_EQ(raisedAt(Rows::FirstSight::Silent, extensions), (Polls{2, 4}));
}

TEST_F(EventArtLibraryTest, ACountdownShowsOnlyTimeThatIsLeft) {
    const Vantor::VantTime now = Vantor::VantTime::FromMillisecondsSinceEpoch(1'000'000);
    // No end, an end exactly now and one 5 seconds ago all give an empty text; one millisecond
    // left must already give some text, so a short remainder is not rounded away to nothing.
    EXPECT_EQ(EventButtonItem::GetDurationTo(nullptr, now), "");
    EXPECT_EQ(EventButtonItem::GetDurationTo(now, now), "");
    EXPECT_EQ(EventButtonItem::GetDurationTo(now - Vantor::VantDuration::FromSeconds(5), now), "");
    EXPECT_NE(EventButtonItem::GetDurationTo(now + Vantor::VantDuration::FromMilliseconds(1), now), "");
}

} // namespace
} // namespace Client
