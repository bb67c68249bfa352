#include "client/board/popups/board_popups.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/cleanup/garage_cleanup_event_button_group.h"
#include "client/events/cleanup/garage_cleanup_event_menu.h"
#include "client/events/cleanup/garage_cleanup_info_menu.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/events/cleanup/garage_cleanup_pattern.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "engine/graphics/label.h"
#include "engine/scene/geometry.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/garage_cleanup_debug_actions.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "tests/client/ui/hud/hud_test.h"
#include "tests/support/client/builtin_languages.h"
#include "tests/support/sdk/manual_clock.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

const GarageCleanupEventId SpringClean = GarageCleanupEventId::FromString("SpringClean");
/// The middle row of the first card, which pays the line.
constexpr int32_t MiddleRow[] = {10, 11, 12, 13, 14};
constexpr ItemType MiddleRowItems[] = {ItemType::Tools_01, ItemType::Wood_03, ItemType::GardenTools_04,
                                       ItemType::PaintCan_01, ItemType::GardenGloves_03};

class GarageCleanupTest : public HudTest {
protected:
    /// A player whom the clean-up is for, on a Monday, when it runs. The jam contest's start popup, which the level
    /// brings, has been seen.
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(3);
        SeeTheStartsOfBeginningEvents();
        Advance(2.5);
    }

    const GarageCleanupEventModel& Event() const { return *Player().GarageCleanupEvents->TryGetState(SpringClean); }
    static GarageCleanupEventMenu& Menu() {
        return *dynamic_cast<GarageCleanupEventMenu*>(
            MenuController::Instance()->FindMenuWithTag(MenuTags::garageCleanupEventPopup));
    }
    bool MenuIsOpen() const {
        const auto tag = MenuController::Instance()->OpenMenuTag();
        return tag && *tag == MenuTags::garageCleanupEventPopup;
    }

    QQuickItem* CleanupButton() const {
        const std::vector<QQuickItem*> buttons = ChildrenOf(Find("GarageCleanupEventButtons"));
        return buttons.empty() ? nullptr : buttons.front();
    }
    void OpenFromTheHud() {
        ASSERT_TRUE(CleanupButton());
        Click(CleanupButton());
        ASSERT_TRUE(StepUntil([&] { return MenuIsOpen() && !MenuController::Instance()->IsInTransition(); }));
    }
    void PutOnTheGarageBoard(ItemType type, int32_t column) {
        ASSERT_EQ(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {column, 0}, type, ItemVisibility::Visible, false)),
                  Vantor::VantActionResult::Success);
    }
    void TapSlot(int32_t index) { Click(Menu().Slot(index)->Object()); }
};

TEST_F(GarageCleanupTest, TheCardIsStartedFilledAndPaysItsLine) {
    ASSERT_TRUE(IsActive(CleanupButton()));
    EXPECT_TRUE(IsActive(FindChild(CleanupButton(), "CleanupRedDot")));
    OpenFromTheHud();
    EXPECT_TRUE(Shows("CleanupStartPanel"));
    EXPECT_EQ(TextOf("CleanupLevel"), "Card 1 of 2");

    // The reveal runs from the corner over six beats, and holds the slots back meanwhile.
    Click("CleanupStart");
    EXPECT_TRUE(Event().LevelStarted);
    Advance(5.8);
    EXPECT_TRUE(Menu().PatternAnimRunning());
    Advance(0.4);
    EXPECT_FALSE(Menu().PatternAnimRunning());
    EXPECT_TRUE(Shows("CleanupSpawnerPanel"));

    Click("CleanupClaimSpawner");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }));
    EXPECT_TRUE(Event().SpawnerItemClaimed);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    Advance(1.2);
    LeaveGarage();

    for (int32_t i = 0; i < 5; ++i) PutOnTheGarageBoard(MiddleRowItems[i], i);
    OpenFromTheHud();
    EXPECT_TRUE(Shows("CleanupPatternsPanel"));
    EXPECT_EQ(ChildrenOf(Find("CleanupPatterns")).size(), 4U);
    EXPECT_TRUE(IsActive(FindChild(Menu().Slot(MiddleRow[0])->Object(), "SlotHighlight")));

    const int64_t coinsBefore = Player().Wallet->GetAmountOfCoins();
    for (int32_t i = 0; i < 5; ++i) {
        TapSlot(MiddleRow[i]);
        ASSERT_TRUE(StepUntil([&] { return Shows("CleanupFillPanel"); }));
        Advance(0.4);
        // The last of the row also pays the line: an item beside the slot's coins.
        EXPECT_EQ(ChildrenOf(Find("CleanupFillRewards")).size(), i == 4 ? 2U : 1U);
        if (i == 4) Screenshot("garage_cleanup_fill_panel");
        Click("CleanupFill");
        EXPECT_FALSE(Shows("CleanupFillPanel"));
        EXPECT_TRUE(Event().BoardModel->SlotAt(2, i).IsFilled);
        Advance(i == 4 ? 0.2 : 1.0);
    }
    EXPECT_TRUE(Event().BoardModel->IsPatternClaimed(GarageCleanupPatternId::FromString("MiddleRow")));
    EXPECT_FALSE(Event().BoardModel->IsPatternClaimed(GarageCleanupPatternId::FromString("MiddleColumn")));
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coinsBefore + 5 * 5);
    // The wave goes out from the last slot along the row, one beat a slot and one for the empty ring after it, and
    // taps wait for it.
    EXPECT_TRUE(Menu().PatternAnimRunning());
    Advance(5.6);
    EXPECT_TRUE(Menu().PatternAnimRunning());
    Advance(0.4);
    EXPECT_FALSE(Menu().PatternAnimRunning());
    EXPECT_GT(FindChild(Menu().Slot(MiddleRow[2])->Object(), "SlotStamp")->opacity(), 0.9);
    ScreenshotEachShape("garage_cleanup_card");
}

TEST_F(GarageCleanupTest, ATierWithTwoPatternsShowsThemInTurnInItsPanel) {
    OpenFromTheHud();
    Click("CleanupStart");
    Advance(6.5);
    ASSERT_EQ(Execute(ClaimGarageCleanupSpawnerItemAction(SpringClean)), Vantor::VantActionResult::Success);
    Menu().Refresh(true);
    Advance(0.5);
    // The lines: the middle row, then the middle column.
    const std::vector<QQuickItem*> tiers = ChildrenOf(Find("CleanupPatterns"));
    ASSERT_FALSE(tiers.empty());
    Click(tiers.front());
    ASSERT_TRUE(StepUntil([&] { return Shows("CleanupPatternPanel"); }));
    const auto& dots = GetComponentInChildren<GarageCleanupPattern>(Find("CleanupPatternPanel"))->PatternDots();
    constexpr size_t RowOnly = 10, ColumnOnly = 2;
    EXPECT_GT(dots.at(RowOnly)->FullAlpha(), 0.9);
    EXPECT_LT(dots.at(ColumnOnly)->FullAlpha(), 0.1);
    Advance(2.5);
    EXPECT_LT(dots.at(RowOnly)->FullAlpha(), 0.1);
    EXPECT_GT(dots.at(ColumnOnly)->FullAlpha(), 0.9);
}

TEST_F(GarageCleanupTest, TheRevealLeavesEachSlotCoveredUntilItsRingAndAFillPlaysFromItsStart) {
    OpenFromTheHud();
    Advance(0.2);
    QQuickItem* farCorner = FindChild(Menu().Slot(24)->Object(), "SlotCover");
    // A covered slot takes no tap, so it shows no badge that looks like one, nor a check for an item it keeps hidden.
    const auto marksSeen = [](int32_t slot) {
        int seen = 0;
        for (const char* mark : {"SlotInfo", "SlotCheck"}) {
            QQuickItem* item = FindChild(Menu().Slot(slot)->Object(), mark);
            seen += IsActive(item) && item->opacity() > 0.1;
        }
        return seen;
    };
    for (int32_t slot = 0; slot < 25; ++slot) EXPECT_EQ(marksSeen(slot), 0) << "slot " << slot << " before the start";
    Click("CleanupStart");
    Advance(0.5);
    EXPECT_GT(farCorner->opacity(), 0.9) << "the wave starts at the other corner";
    EXPECT_EQ(marksSeen(24), 0) << "still covered";
    Advance(6);
    EXPECT_LT(farCorner->opacity(), 0.1);
    // Uncovered, each slot has its badge or, for an item on the boards, its check.
    for (int32_t slot = 0; slot < 25; ++slot) EXPECT_EQ(marksSeen(slot), 1) << "slot " << slot << " after the reveal";

    ASSERT_EQ(Execute(ClaimGarageCleanupSpawnerItemAction(SpringClean)), Vantor::VantActionResult::Success);
    QQuickItem* stamp = FindChild(Menu().Slot(0)->Object(), "SlotStamp");
    Menu().Slot(0)->TriggerFillAnimation();
    Step(1);
    EXPECT_LT(stamp->opacity(), 0.5) << "the filled look for a frame before the fill";
    Advance(1);
    EXPECT_GT(stamp->opacity(), 0.9);
}

TEST_F(GarageCleanupTest, TheButtonGoesWhenThePopupClosesOnTheLastCardFilled) {
    using Result = Vantor::VantActionResult;
    ASSERT_EQ(Execute(StartGarageCleanupLevelAction(SpringClean)), Result::Success);
    ASSERT_EQ(Execute(ClaimGarageCleanupSpawnerItemAction(SpringClean)), Result::Success);
    for (int32_t i = 0; i < 25; ++i) ASSERT_EQ(Execute(FillRandomGarageCleanupBoardSlot{}), Result::Success);
    Give(Currencies::Diamonds, 100000);
    ASSERT_EQ(Execute(BuyNextGarageCleanupLevelAction(SpringClean)), Result::Success);
    ASSERT_EQ(Execute(StartGarageCleanupLevelAction(SpringClean)), Result::Success);
    for (int32_t i = 0; i < 24; ++i) ASSERT_EQ(Execute(FillRandomGarageCleanupBoardSlot{}), Result::Success);
    Advance(1.5);
    ASSERT_TRUE(IsActive(CleanupButton()));

    OpenFromTheHud();
    ASSERT_EQ(Execute(FillRandomGarageCleanupBoardSlot{}), Result::Success);
    ASSERT_TRUE(Event().IsFilled());
    Advance(2);
    Menu().CloseMenuButton();
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Advance(0.5);
    EXPECT_FALSE(IsActive(CleanupButton())) << "without a visit to a board";
}

// Between two runs a player who took part keeps the card's button, which counts down to the next start with its
// starting-soon mark; a tap then opens nothing, and from the start it opens the card.
TEST_F(GarageCleanupTest, BeforeItsNextRunTheCardCountsToItsStartAndOpensOnlyThen) {
    // Thursday, three o'clock: the week's run ended on Wednesday at two, and the next starts at four.
    Restart(Vantor::VantDuration::FromDays(3) + Vantor::VantDuration::FromHours(3));
    SeeTheStartsOfRunningEvents();
    Advance(2.5);
    const auto status = Player().GarageCleanupEvents->TryGetVisibleStatus(*Event().Info(), Player());
    ASSERT_TRUE(status && status->Is<Vantor::VantActivableVisibleStatus::InPreview>());
    ASSERT_TRUE(IsActive(CleanupButton()));
    EXPECT_TRUE(IsActive(FindChild(CleanupButton(), "EventStartingSoon")));
    EXPECT_FALSE(IsActive(FindChild(CleanupButton(), "EventEndingSoon")));
    const Vantor::VantTime start =
        Vantor::ManualClock::DefaultStart + Vantor::VantDuration::FromDays(3) + Vantor::VantDuration::FromHours(4);
    EXPECT_EQ(RequireComponent<Label>(FindChild(CleanupButton(), "EventTimerText"))->Text().toStdString(),
              LocMan::GetFormattedDeltaTime(start - Player().CurrentTime()));

    // Not even for a moment: a card popup without a running event would close again by itself.
    Click(CleanupButton());
    EXPECT_FALSE(StepUntil([] { return MenuController::Instance()->HasMenuOpen(); }, 1.5));

    Restart(start - Player().CurrentTime() + Vantor::VantDuration::FromSeconds(2));
    SeeTheStartsOfRunningEvents();
    Advance(2.5);
    EXPECT_FALSE(IsActive(FindChild(CleanupButton(), "EventStartingSoon")));
    OpenFromTheHud();
    EXPECT_TRUE(Shows("CleanupStartPanel"));
}

TEST_F(GarageCleanupTest, ASlotWhoseItemIsNowhereTellsOfTheItem) {
    OpenFromTheHud();
    Click("CleanupStart");
    Advance(6.5);
    ASSERT_EQ(Execute(ClaimGarageCleanupSpawnerItemAction(SpringClean)), Vantor::VantActionResult::Success);
    Menu().Refresh(true);

    TapSlot(0);
    Advance(0.6);
    EXPECT_FALSE(Shows("CleanupFillPanel"));
    const auto tag = MenuController::Instance()->OpenMenuTag();
    ASSERT_TRUE(tag);
    EXPECT_EQ(*tag, MenuTags::itemInfoPopupMenuTag);
}

TEST_F(GarageCleanupTest, TheHelpAndThePatternPanelTellWhatTheCardAsksAndPays) {
    OpenFromTheHud();
    Click("CleanupInfo");
    ASSERT_TRUE(StepUntil([] {
        const auto tag = MenuController::Instance()->OpenMenuTag();
        return tag && *tag == MenuTags::garageCleanupInfoPopup && !MenuController::Instance()->IsInTransition();
    }));
    // The example is the first item of the first card, and the patterns are the level's four tiers.
    const auto* info = FindInScene<GarageCleanupInfoMenu>();
    ASSERT_TRUE(info);
    EXPECT_EQ(ChildrenOf(Find("CleanupInfoPatterns")).size(), 4U);
    // Every example cell shows that one item, and nothing stands between them that reads as a chain.
    const std::vector<QQuickItem*> cells = ChildrenOf(Find("CleanupInfoExamples"));
    ASSERT_EQ(cells.size(), 3U);
    for (QQuickItem* cell : cells) {
        const auto* example = GetComponentInChildren<SkeletonInfoItemIndicator>(cell);
        ASSERT_TRUE(example && example->Definition());
        EXPECT_EQ(example->Definition()->ConfigKey, ItemType::GardenTools_02);
    }
    // Each tier's prize reads at the size of a small item cell, on a phone as on a wide screen.
    for (const auto& [width, height] : {std::pair{405, 720}, std::pair{1280, 720}}) {
        ResizeWindow(width, height);
        Step(2);
        for (QQuickItem* tier : ChildrenOf(Find("CleanupInfoPatterns"))) {
            const Rect prize = WorldRect(FindChild(tier, "PatternReward"));
            EXPECT_GE(std::min(prize.Width, prize.Height), 110) << width << "x" << height;
        }
    }
    Screenshot("garage_cleanup_info");
    Click(FindChild(Find("GarageCleanupInfoPopup"), "CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return MenuIsOpen() && !MenuController::Instance()->IsInTransition(); }));

    // The whole card pays a chest and diamonds: each has an entry of its own.
    Click("CleanupStart");
    Advance(6.5);
    Click("CleanupProgressReward");
    ASSERT_TRUE(StepUntil([&] { return Shows("CleanupPatternPanel"); }));
    Advance(0.5);
    std::vector<const GarageCleanupFillReward*> entries;
    for (QQuickItem* entry : ChildrenOf(Find("CleanupPatternRewards"))) {
        entries.push_back(RequireComponent<GarageCleanupFillReward>(entry));
    }
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_TRUE(entries[0]->RewardItem());
    EXPECT_FALSE(entries[1]->RewardItem());
    Screenshot("garage_cleanup_pattern_panel");
}

// The card's time left reads as the estate's side buttons read theirs, on one line, beside the card's level and its
// help button, in every language and on a phone as on a wide window.
TEST_F(GarageCleanupTest, TheCardsTimeReadsAtTheSideButtonsSizeInEveryLanguage) {
    // In canvas units, where the screen is 1080 wide.
    constexpr qreal SideButtonTimeSize = 27;
    const BuiltinLanguages languages;
    OpenFromTheHud();
    QQuickItem* pill = Find("CleanupTimer");
    auto* time = qobject_cast<Label*>(pill->property("shown").value<QObject*>());
    auto* countdown = qobject_cast<TimerControl*>(pill->property("timer").value<QObject*>());
    ASSERT_TRUE(time && countdown);
    // The longest times of each unit are written in by hand.
    countdown->Stop();
    for (const auto& [width, height] : {std::pair{405, 720}, std::pair{1280, 720}}) {
        ResizeWindow(width, height);
        Step(2);
        for (const Vantor::LanguageId language : languages.All()) {
            languages.Use(language);
            using Vantor::VantDuration;
            for (const VantDuration left :
                 {VantDuration::FromHours(6 * 24 + 23), VantDuration::FromMinutes(23 * 60 + 59),
                  VantDuration::FromSeconds(59 * 60 + 59)}) {
                time->SetText(QString::fromStdString(LocMan::GetFormattedDeltaTime(left)));
                Step();
                const std::string where = language.ToString() + " at " + std::to_string(width) + "x" +
                                          std::to_string(height) + ": '" + time->Text().toStdString() + "'";
                const qreal toCanvas = WorldRect(time).Size().x() / time->width();
                EXPECT_GE(time->ShownPixelSize() * toCanvas, SideButtonTimeSize) << where;
                EXPECT_EQ(time->ShownLineCount(), 1) << where;
                EXPECT_FALSE(WorldRect(pill).Overlaps(WorldRect(Find("CleanupInfo")))) << where;
            }
        }
    }
}

// The help's title stands on its banner at the banner's full size and on one line, in every language, as the titles
// of the other events' help pages do.
TEST_F(GarageCleanupTest, TheHelpsTitleKeepsItsFullSizeOnOneLineInEveryLanguage) {
    const BuiltinLanguages languages;
    ShowGarageCleanupInfoPopup(*MenuController::Instance());
    ASSERT_TRUE(StepUntil([] {
        const auto tag = MenuController::Instance()->OpenMenuTag();
        return tag && *tag == MenuTags::garageCleanupInfoPopup && !MenuController::Instance()->IsInTransition();
    }));
    auto* title = qobject_cast<Label*>(Find("GarageCleanupInfoPopup")->property("titleLabel").value<QObject*>());
    ASSERT_TRUE(title);
    for (const int width : {456, 720}) {
        ResizeWindow(width, width == 456 ? 810 : 960);
        Step(2);
        for (const Vantor::LanguageId language : languages.All()) {
            languages.Use(language);
            title->SetText("OK");
            Step();
            const qreal full = title->ShownPixelSize();
            title->SetTextKey("GarageCleanup_Info_Title");
            Step();
            const std::string where =
                language.ToString() + " at " + std::to_string(width) + ": '" + title->Text().toStdString() + "'";
            EXPECT_NEAR(title->ShownPixelSize(), full, 0.5) << where;
            EXPECT_EQ(title->ShownLineCount(), 1) << where;
        }
    }
}

// The help's pattern names read at the size of the game's captions, in every language and on a phone too: a long name
// takes a second line rather than shrinking far under it.
TEST_F(GarageCleanupTest, TheHelpsPatternNamesReadAtACaptionsSizeInEveryLanguage) {
    // In canvas units: the theme's caption, and how far under it a name may be shrunk, as a long caption may be.
    constexpr qreal CaptionSize = 32, SmallestShare = 0.8;
    const BuiltinLanguages languages;
    ShowGarageCleanupInfoPopup(*MenuController::Instance());
    ASSERT_TRUE(StepUntil([] {
        const auto tag = MenuController::Instance()->OpenMenuTag();
        return tag && *tag == MenuTags::garageCleanupInfoPopup && !MenuController::Instance()->IsInTransition();
    }));
    std::vector<Label*> names;
    for (QQuickItem* tier : ChildrenOf(Find("CleanupInfoPatterns")))
        if (auto* name = qobject_cast<Label*>(FindChild(tier, "PatternName"))) names.push_back(name);
    ASSERT_EQ(names.size(), 4U);
    for (const auto& [width, height] : {std::pair{405, 720}, std::pair{1280, 720}}) {
        ResizeWindow(width, height);
        Step(2);
        for (const Vantor::LanguageId language : languages.All()) {
            languages.Use(language);
            // The help names the patterns in the language it opens in.
            dynamic_cast<GarageCleanupInfoMenu*>(
                MenuController::Instance()->FindMenuWithTag(MenuTags::garageCleanupInfoPopup))
                ->Refresh();
            Step();
            for (Label* name : names) {
                const std::string where = language.ToString() + " at " + std::to_string(width) + "x" +
                                          std::to_string(height) + ": '" + name->Text().toStdString() + "'";
                const qreal toCanvas = WorldRect(name).Size().x() / name->width();
                EXPECT_GE(name->ShownPixelSize() * toCanvas, SmallestShare * CaptionSize) << where;
                EXPECT_LE(name->ShownLineCount(), 2) << where;
            }
        }
    }
}

using GarageCleanupClosedTest = HudTest;

TEST_F(GarageCleanupClosedTest, APopupWithoutAnEventClosesOnceItHasCome) {
    // Before level six the clean-up is not the player's.
    ShowGarageCleanupEventPopup(*MenuController::Instance(), GarageCleanupSource::TaskList);
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }, 2));
    ShowGarageCleanupInfoPopup(*MenuController::Instance());
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }, 2));
}

} // namespace
} // namespace Client
