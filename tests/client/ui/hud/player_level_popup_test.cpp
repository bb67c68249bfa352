/*
 * Opens the level popup from the HUD and follows a claim through it. The click raises the player's
 * level in the model at once, while the popup keeps the old level until the first reward lands and
 * only then shows the next one. Further tests change the level's rewards, close the popup during
 * the flight or go beyond the level table. Two more go through every built-in language and measure
 * the names and the panel.
 */
#include "client/ui/hud/player_level_popup.h"

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/geometry.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using testing::HasSubstr;

class PlayerLevelPopupTest : public HudTest {
protected:
    void Open() {
        Click("Level");
        Advance(1.2);
    }

    /// The sample game gives items at every level that can be left.
    RewardList& RewardsOfThisLevel() {
        // The list is part of the level data that the popup and the claim both read, hence the
        // cast that makes it writable. It belongs to the level the player has at the time of the
        // call, so take it and change it before the popup is opened.
        return *const_cast<PlayerLevelData*>(Player().ProgressState->CurrentLevelData(Player()))->Rewards;
    }
};

TEST_F(PlayerLevelPopupTest, ShowsWhatIsMissingAndOffersNoButton) {
    Give(Currencies::Experience, 4);
    Open();
    EXPECT_EQ(TextOf("PopupLevel"), "1");
    EXPECT_EQ(TextOf("PopupExperienceText"), "4/10");
    EXPECT_FLOAT_EQ(Find<Slider>("PopupExperience")->Value(), 0.4f);
    EXPECT_THAT(TextOf("LevelText"), HasSubstr("Collect stars"));
    EXPECT_TRUE(Shows("LevelReward2"));
    EXPECT_FALSE(Shows("LevelReward3"));
    EXPECT_FALSE(Shows("LevelUp"));
}

TEST_F(PlayerLevelPopupTest, LevelsUpOnceAndShowsTheNewLevelWhenARewardLands) {
    // Enough for two levels, 10 for the first and 25 for the second. The text stops at what the
    // level needs, so it reads 10/10 and not 40/10.
    Give(Currencies::Experience, 40);
    Open();
    EXPECT_EQ(TextOf("PopupExperienceText"), "10/10");
    ScreenshotEachShape("player_level");

    Click("LevelUp");
    // The second click must do nothing. The experience would pay for the next level too, so a
    // second claim would show as level 3 below.
    Click("LevelUp");
    Advance(0.3);
    Screenshot("player_level_flights");
    // The model, the pocket and the title bar are already at the new level here; only the popup
    // still waits for a landing.
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), 2u);
    EXPECT_EQ(TextOf("LevelNumber"), "2");
    EXPECT_EQ(TextOf("PopupLevel"), "1");

    ASSERT_TRUE(StepUntil([&] { return TextOf("PopupLevel") == "2"; }));
    EXPECT_EQ(TextOf("PopupExperienceText"), "25/25");
    EXPECT_TRUE(Shows("LevelReward3"));
    // Once the popup shows the new level, its button can claim again, which the second level's
    // full bar allows.
    Advance(1);
    Click("LevelUp");
    EXPECT_EQ(Player().PlayerLevel(), 3);
}

// The names of the rewards read at one size, hardly smaller than the theme's captions and clearly apart, in every
// language.
TEST_F(PlayerLevelPopupTest, TheRewardsNamesAreReadableAtOneSizeInEveryLanguage) {
    RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    SeeTheStartsOfRunningEvents();
    Advance(0.6);
    // A shared_ptr calls its deleter even when it holds null, so the player's language comes back
    // at the end of the test, also when an ASSERT leaves it early.
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        // The language is set while the popup is closed, so that opening it fills it with the new
        // texts.
        LocMan::UseLanguage(store.LoadBuiltin(language));
        Open();
        std::vector<Label*> names;
        for (const char* cell : {"LevelReward1", "LevelReward2", "LevelReward3", "LevelReward4"}) {
            if (Shows(cell)) names.push_back(qobject_cast<Label*>(FindChild(Find(cell), "Name")));
        }
        // Fewer than two names would leave nothing to compare, and the checks below would pass
        // without having looked at anything.
        ASSERT_GE(names.size(), 2u) << language.ToString();
        for (Label* name : names) {
            const std::string where = language.ToString() + " '" + name->Text().toStdString() + "'";
            // A label may shrink its text to fit: with a fontSize of 40 it may be shown at 30 but
            // no smaller.
            EXPECT_GE(name->ShownPixelSize(), 0.75 * name->property("fontSize").toReal()) << where;
            EXPECT_NEAR(name->ShownPixelSize(), names.front()->ShownPixelSize(), 0.01) << where;
        }
        // A name keeps within its box, so boxes apart keep a long word from running into the next name: by as much
        // as the letters are high, far more than a space, so that the names do not read as one phrase.
        for (size_t index = 1; index < names.size(); ++index) {
            // The right edge of the previous name, measured from the left edge of this one. With a
            // gap of 30 units its x is -30, so the sign is turned below; names that overlap give a
            // negative gap and fail.
            const QPointF previousEnd =
                names[index - 1]->mapToItem(names[index], QPointF(names[index - 1]->width(), 0));
            EXPECT_GE(-previousEnd.x(), names.front()->ShownPixelSize()) << language.ToString() << " name " << index;
        }
        PressBackKey();
        Advance(0.6);
    }
}

// A message on two lines makes the panel taller; it still stands whole on the screen, its ribbon's top included, on
// the shortest screen as on the usual one.
TEST_F(PlayerLevelPopupTest, ThePopupAndItsRibbonStayOnTheScreenInEveryLanguage) {
    // Fills the first level, so that the panel is measured with its LevelUp button in it.
    Give(Currencies::Experience, 10);
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const int width : {456, 720}) {
        // 456 by 810 is about 9 to 16, while 720 by 960 is 3 to 4 and so much shorter for its
        // width.
        ResizeWindow(width, width == 456 ? 810 : 960);
        Step(2);
        for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
            LocMan::UseLanguage(store.LoadBuiltin(language));
            Open();
            ASSERT_TRUE(Shows("LevelUp")) << language.ToString();
            const std::string where = language.ToString() + " at " + std::to_string(width);
            const Rect ribbon = WorldRect(FindChild(Find("PlayerLevelPopup"), "PopupRibbon"));
            const Rect panel = WorldRect(FindChild(Find("PlayerLevelPopup"), "Panel"));
            // World coordinates grow upwards: the ribbon's upper edge may not pass the screen's
            // height, nor the panel's lower edge fall below zero.
            EXPECT_LE(ribbon.Max().y(), Screen::Height()) << where;
            EXPECT_GE(panel.Min().y(), 0) << where;
            PressBackKey();
            Advance(0.6);
        }
    }
}

TEST_F(PlayerLevelPopupTest, LandingAfterThePopupHasClosedLeavesItEmpty) {
    Give(Currencies::Experience, 10);
    Open();
    Click("LevelUp");
    // Closes the popup while the rewards are still in the air. Their landing normally fills in the
    // next level, but must not write into a closed popup.
    PressBackKey();
    Advance(2);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(TextOf("PopupLevel"), "");
}

TEST_F(PlayerLevelPopupTest, LevelWithoutItemsIsRefreshedAtOnce) {
    RewardsOfThisLevel().clear();
    Give(Currencies::Experience, 10);
    Open();
    // With no rewards nothing flies, so there is no landing to wait for. The new level has to be
    // there without a single step after the click.
    Click("LevelUp");
    EXPECT_EQ(TextOf("PopupLevel"), "2");
}

TEST_F(PlayerLevelPopupTest, FillsOnlyTheCellsThatItHas) {
    RewardList& rewards = RewardsOfThisLevel();
    // Six copies of the first reward, two more than there are cells. The new list is complete
    // before it replaces the old one, so reading the old front is fine.
    rewards = RewardList(6, rewards.front());
    Give(Currencies::Experience, 10);
    Open();
    EXPECT_TRUE(Shows("LevelReward4"));
    Screenshot("player_level_full");

    // Only the rewards in cells fly, but the level gives them all.
    Click("LevelUp");
    ASSERT_TRUE(StepUntil([&] { return TextOf("PopupLevel") == "2"; }));
    EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), 6u);
}

TEST_F(PlayerLevelPopupTest, LevelBeyondTheTableShowsAFullBarAndNoRewards) {
    // No level data exists this high, so there is no need to divide by: both bars stand at full, a
    // warning is logged, and the popup shows its text for the highest level in place of rewards.
    RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(99); });
    SeeTheStartsOfRunningEvents();
    Advance(0.6);
    Open();
    EXPECT_FLOAT_EQ(Find<Slider>("Experience")->Value(), 1);
    EXPECT_THAT(LogWarnings(), testing::Contains(HasSubstr("[playerModel.PlayerLevel=99] exceeds")));
    EXPECT_FLOAT_EQ(Find<Slider>("PopupExperience")->Value(), 1);
    EXPECT_THAT(TextOf("LevelText"), HasSubstr("highest level"));
    EXPECT_FALSE(Shows("LevelReward1"));
}

} // namespace
} // namespace Client
