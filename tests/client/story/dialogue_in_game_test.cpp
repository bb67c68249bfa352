// The opening's dialogues from the sample game, played in the real scene and reported to the player model.
#include "client/map/camera/camera_sources.h"
#include "client/map/camera/map_camera.h"
#include "client/story/dialogue_runner.h"
#include "client/story/tutorial_skip_list.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "engine/controls/button.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class DialogueInGameTest : public GameTest {
protected:
    const StoryElementInfo& Story(const char* id) const {
        return Player().Config().StoryElements[StoryDefinitionId::FromString(id)];
    }
    /// Whether a tap at the middle of the object lands on it or on something inside it, or on the catcher that
    /// takes its taps.
    bool TapReaches(const char* name, const char* catcher = nullptr) const {
        return TapReaches(Find(name), catcher ? Find(catcher) : nullptr);
    }
    static bool TapReaches(QQuickItem* item, QQuickItem* catching = nullptr) {
        for (QQuickItem* hit = Input::HitTest(WorldRect(item).Center()); hit; hit = hit->parentItem())
            if (hit == item || hit == catching) return true;
        return false;
    }
    bool TapReachesTheBanner() const { return TapReaches("CompactBanner", "DialogueCompactBlocker"); }
    /// How much of the banner is drawn: its opacity and that of everything it lies in.
    qreal BannerSeen() const {
        qreal seen = 1;
        for (const QQuickItem* item = Find("CompactBanner"); item; item = item->parentItem())
            seen *= item->isVisible() ? item->opacity() : 0;
        return seen;
    }
    /// The buttons along the house view's sides and foot that are shown, with the names that a failure gives.
    std::vector<std::pair<std::string, QQuickItem*>> SideButtons() const {
        std::vector<std::pair<std::string, QQuickItem*>> buttons;
        for (const char* name :
             {"Inbox", "Codex", "DailyTasks", "Decoration", "ToDo", "Garage", "EstatePlanButton", "SpecialOffers"})
            if (QQuickItem* button = Find(name);
                button && IsActive(button) && SizeOf(button).x() * WorldScale(button).x() > 0)
                buttons.emplace_back(name, button);
        return buttons;
    }
    /// Whether nothing of the button shows beside or under the banner and its skip button: it lies clear of both, or
    /// it has made way, drawn not at all and taking no taps.
    void ExpectClearOfTheBanner(const std::string& name, QQuickItem* button, bool mayMakeWay) const {
        SCOPED_TRACE(name);
        const Rect area = WorldRect(button);
        const bool cut = area.Overlaps(WorldRect(Find("CompactBanner")->parentItem())) ||
                         (IsActive(Find("SkipButton")) && area.Overlaps(WorldRect(Find("SkipButton"))));
        if (!cut) {
            EXPECT_EQ(button->opacity(), 1);
            EXPECT_TRUE(TapReaches(button));
            return;
        }
        EXPECT_TRUE(mayMakeWay);
        EXPECT_EQ(button->opacity(), 0);
        EXPECT_FALSE(TapReaches(button));
    }
};

TEST_F(DialogueInGameTest, TheFirstSceneIsPlayedByTapsAndRecordedAsTheLastStep) {
    StartGame();
    const StoryElementInfo& scene = Player().Config().StoryElements[StoryDefinitionId::FromString("MapFirstView")];
    DialogueRunner& runner = *DialogueRunner::Instance();
    MapCamera::Instance()->MoveToWorldPosition({-2.2f, -11});
    ASSERT_TRUE(IsActive(Find("Settings")));
    // As the shared logic asks for it.
    MainStateManager::Instance()->DialoguePlaybackRequested.Invoke(scene);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    EXPECT_FALSE(IsActive(Find("TitleBar")));
    // The settings button below the title bar would stand in the picture.
    EXPECT_FALSE(IsActive(Find("Settings")));
    // The first line puts the camera at the house.
    EXPECT_EQ(MapCamera::Instance()->GetCameraPosition(),
              FindInScene<ICameraTargets>()->GetCameraTargetPosition(CameraTargetName::GrandmasHouse));
    ScreenshotEachShape("dialogue");

    Click("DialogueTextBox");
    Advance(0.5);
    Click("DialogueTextBox");
    Advance(0.5);
    EXPECT_TRUE(runner.IsDialogCompleted());
    EXPECT_EQ(Player().ProgressState->LastCompletedStory, scene.StoryDefinitionId);
    EXPECT_TRUE(IsActive(Find("TitleBar")));
    EXPECT_TRUE(IsActive(Find("Settings")));
}

// A scene of the story in the full view: the HUD's buttons and the house's offers at the sides would stand in its
// picture, and take its taps.
TEST_F(DialogueInGameTest, TheHudMakesWayForAFullScene) {
    StartGame();
    ASSERT_TRUE(TapReaches("Garage"));
    DialogueRunner::Instance()->StartPlaybackOf(Story("DrivewayGateClearedVellmoorSign"), 0);
    Advance(1);
    ASSERT_TRUE(DialogueRunner::Instance()->IsCutSceneShown());
    EXPECT_EQ(Find("Hud")->opacity(), 0);
    EXPECT_FALSE(TapReaches("Garage"));
    // So do the offers down the house view's side and the estate plan's button.
    QQuickItem* offers = Find("OffersSidePanelPlace");
    QQuickItem* plan = Find("EstatePlanButton");
    ASSERT_TRUE(IsActive(plan));
    for (QQuickItem* side : {offers, plan}) {
        EXPECT_EQ(side->opacity(), 0) << side->objectName().toStdString();
        EXPECT_FALSE(side->isEnabled()) << side->objectName().toStdString();
    }
    EXPECT_FALSE(TapReaches("EstatePlanButton"));
    // The scene is one that may be skipped, and the HUD's going takes nothing of the scene's own.
    EXPECT_TRUE(IsActive(Find("SkipButton")));
    EXPECT_TRUE(TapReaches("SkipButton"));
    ScreenshotEachShape("dialogue_without_hud");

    for (int line = 0; line < 4 && !DialogueRunner::Instance()->IsDialogCompleted(); ++line) {
        Click("DialogueTextBox");
        Advance(0.5);
    }
    ASSERT_TRUE(DialogueRunner::Instance()->IsDialogCompleted());
    EXPECT_EQ(Find("Hud")->opacity(), 1);
    EXPECT_TRUE(TapReaches("Garage"));
    for (QQuickItem* side : {offers, plan}) {
        EXPECT_EQ(side->opacity(), 1) << side->objectName().toStdString();
        EXPECT_TRUE(side->isEnabled()) << side->objectName().toStdString();
    }
    EXPECT_TRUE(TapReaches("EstatePlanButton"));
}

// A popup that takes input covers a banner that was there before it, which is not drawn under its dimming. A line that
// a popup starts speaks of that popup
// ("Tap it, and its reward is ours"): it is read over it, not under its dimming, until another popup opens over both.
TEST_F(DialogueInGameTest, APopupCoversTheBannerBeforeItAndLetsTheBannerThatItStartsBeReadOverIt) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    MenuController& menus = *MenuController::Instance();
    runner.StartPlaybackOf(Story("StartOpeningTheFirstChest"), 0);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    ASSERT_TRUE(TapReachesTheBanner());

    ShowMaintenanceModeUpcomingPopupMenu(menus);
    Advance(1);
    EXPECT_TRUE(runner.AreBannersUnderPopups());
    EXPECT_FALSE(TapReachesTheBanner());
    EXPECT_EQ(BannerSeen(), 0) << "read through the popup's dimming";
    ScreenshotEachShape("banner_under_popup");
    ASSERT_TRUE(CloseAPopup());
    Advance(1);
    EXPECT_TRUE(TapReachesTheBanner());
    EXPECT_EQ(BannerSeen(), 1) << "back once the popup has closed";
    Click("CompactBanner");
    Advance(1);
    ASSERT_TRUE(runner.IsDialogCompleted());

    ShowMaintenanceModeUpcomingPopupMenu(menus);
    Advance(1);
    runner.StartPlaybackOf(Story("CodexRewardIntro01"), 0);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    EXPECT_FALSE(runner.AreBannersUnderPopups());
    EXPECT_TRUE(TapReachesTheBanner()) << "the line lies over the popup that started it";
    EXPECT_EQ(BannerSeen(), 1);
    ScreenshotEachShape("banner_over_the_popup_that_started_it");
    ShowMergeGoalsPopupMenu(menus, HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(
        StepUntil([&] { return menus.OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag && !menus.IsInTransition(); }));
    EXPECT_TRUE(runner.AreBannersUnderPopups());
    EXPECT_FALSE(TapReachesTheBanner()) << "a popup over both covers it";
    EXPECT_EQ(BannerSeen(), 0);
    ASSERT_TRUE(CloseAPopup());
    Advance(1);
    EXPECT_FALSE(runner.AreBannersUnderPopups());
    EXPECT_TRUE(TapReachesTheBanner()) << "over its popup again";
    ASSERT_TRUE(CloseAPopup());
    Advance(1);
    EXPECT_TRUE(TapReachesTheBanner());
    Click("CompactBanner");
    Advance(1);
    EXPECT_TRUE(runner.IsDialogCompleted());
}

// The popup that started a line is its own only while that line plays: opened again once the line is over, and made
// anew after the stack has released it, it covers the banners as any other popup does.
TEST_F(DialogueInGameTest, APopupThatStartedALineThatIsOverCoversTheBannersWhenOpenedAgain) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    MenuController& menus = *MenuController::Instance();
    const auto open = [&] {
        ShowMaintenanceModeUpcomingPopupMenu(menus);
        return StepUntil([&] { return menus.HasMenuOpen() && !menus.IsInTransition(); });
    };
    ASSERT_TRUE(open());
    const QPointer<QQuickItem> starting = menus.GetCurrentMenu()->GetGameObject();
    runner.StartPlaybackOf(Story("CodexRewardIntro01"), 0);
    Advance(1);
    ASSERT_TRUE(runner.IsDialogueShown());
    ASSERT_FALSE(runner.AreBannersUnderPopups());
    Click("CompactBanner");
    ASSERT_TRUE(StepUntil([&] { return runner.IsDialogCompleted() && !IsActive(&runner); }));
    ASSERT_TRUE(CloseAPopup());
    Advance(1);

    ASSERT_TRUE(open());
    ASSERT_EQ(menus.GetCurrentMenu()->GetGameObject(), starting.data()) << "the same popup, kept";
    EXPECT_TRUE(runner.AreBannersUnderPopups());
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([&] { return !starting; },
                          MenuController::ReleaseAfterRestSeconds + 2 * MenuController::RestCheckSeconds));
    ASSERT_TRUE(open());
    EXPECT_TRUE(runner.AreBannersUnderPopups()) << "made anew";
}

// The codex starts its prompt again each time its chains slide in, and ends it as it closes: a line that another start
// replaced and that ends before that start shows leaves nothing behind, and a tap where its banner was reaches what
// lies below.
TEST_F(DialogueInGameTest, ABannerReplacedByAStartThatEndsBeforeItShowsTakesItsCatcherAlong) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    runner.StartPlaybackOf(Story("CodexRewardIntro01"), 0);
    Advance(1);
    ASSERT_TRUE(TapReachesTheBanner());
    QQuickItem* catcher = Find("DialogueCompactBlocker");
    const Vector2 where = WorldRect(catcher).Center();

    runner.StartPlaybackOf(Story("CodexRewardIntro01"), 0);
    runner.EndIfPlaying("CodexRewardIntro01");
    EXPECT_TRUE(runner.IsDialogCompleted());
    Advance(1);
    EXPECT_FALSE(runner.IsDialogueShown());
    EXPECT_FALSE(IsActive(catcher));
    for (QQuickItem* hit = Input::HitTest(where); hit; hit = hit->parentItem()) EXPECT_NE(hit, catcher);
    Click(where);
    Advance(1);
    EXPECT_TRUE(runner.IsDialogCompleted());
}

// A scene in the full view that comes while a popup is open would hide the popup's buttons: it waits until the popup
// is answered, and then plays.
TEST_F(DialogueInGameTest, AFullSceneWaitsUntilTheOpenPopupIsClosed) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
    Advance(1);
    runner.StartPlaybackOf(Story("DrivewayGateClearedVellmoorSign"), 0.5f);
    Advance(2);
    EXPECT_FALSE(runner.IsDialogueShown());
    EXPECT_FALSE(runner.IsCutSceneShown());
    EXPECT_FALSE(runner.IsDialogCompleted());
    EXPECT_FALSE(runner.IsWorldInputBlocked());

    ASSERT_TRUE(CloseAPopup());
    Advance(1);
    EXPECT_TRUE(runner.IsCutSceneShown());
    for (int line = 0; line < 4 && !runner.IsDialogCompleted(); ++line) {
        Click("DialogueTextBox");
        Advance(0.5);
    }
    EXPECT_TRUE(runner.IsDialogCompleted());
}

// A popup that opens while a scene plays in the full view, such as an offer at a session's start, lies over the whole
// scene and takes the taps on its buttons; once it is answered, the scene goes on where it was.
TEST_F(DialogueInGameTest, APopupThatOpensDuringAFullSceneLiesOverItAndTakesItsTaps) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    MenuController& menus = *MenuController::Instance();
    runner.StartPlaybackOf(Story("DrivewayGateClearedVellmoorSign"), 0);
    Advance(1);
    ASSERT_TRUE(runner.IsCutSceneShown());

    ShowMaintenanceModeUpcomingPopupMenu(menus);
    Advance(1);
    ASSERT_TRUE(menus.HasMenuOpen());
    std::vector<Button*> buttons = GetComponentsInChildren<Button>(menus.GetCurrentMenu()->GetGameObject());
    std::erase_if(buttons, [](const Button* button) { return !IsActive(button); });
    ASSERT_FALSE(buttons.empty());
    for (Button* button : buttons) EXPECT_TRUE(TapReaches(button)) << button->objectName().toStdString();
    EXPECT_FALSE(TapReaches("DialogueTextBox"));
    ScreenshotEachShape("popup_over_full_scene");

    ASSERT_TRUE(CloseAPopup());
    Advance(1);
    ASSERT_TRUE(runner.IsCutSceneShown());
    EXPECT_EQ(runner.DialogueIndex(), 0);
    EXPECT_TRUE(TapReaches("DialogueTextBox"));
    for (int line = 0; line < 4 && !runner.IsDialogCompleted(); ++line) {
        Click("DialogueTextBox");
        Advance(0.5);
    }
    EXPECT_TRUE(runner.IsDialogCompleted());
}

// The opening's banner scenes may be skipped like the first: their button shows beside the banner and skips to the
// garage.
TEST_F(DialogueInGameTest, ABannerSceneThatMayBeSkippedShowsItsSkipButton) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    for (const char* scene : {"MapGateOpen", "MapFromVellmoorToGarage"}) {
        SCOPED_TRACE(scene);
        runner.StartPlaybackOf(Story(scene), 0);
        Advance(1);
        ASSERT_EQ(runner.CurrentMode(), DialogMode::CompactDialog);
        ASSERT_TRUE(IsActive(Find("SkipButton")));
        EXPECT_TRUE(TapReaches("SkipButton"));
        Click("SkipButton");
        Advance(1);
        EXPECT_TRUE(runner.IsDialogCompleted());
        EXPECT_FALSE(IsActive(Find("SkipButton")));
    }
    // A banner that may not be skipped has none.
    runner.StartPlaybackOf(Story("StartOpeningTheFirstChest"), 0);
    Advance(1);
    EXPECT_FALSE(IsActive(Find("SkipButton")));
}

// A scene of the story in a banner is a scene as the full view is: the whole HUD, its buttons and counters, and the
// house view's own buttons make way for it, and all come back when it ends. Only its skip button stays.
TEST_F(DialogueInGameTest, TheWholeHudMakesWayForABannerScene) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    QQuickItem* plan = Find("EstatePlanButton");
    for (const char* scene : {"MapGateOpen", "MapFromVellmoorToGarage"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(IsActive(Find("TitleBar")));
        runner.StartPlaybackOf(Story(scene), 0);
        Advance(1);
        ASSERT_EQ(runner.CurrentMode(), DialogMode::CompactDialog);
        EXPECT_TRUE(runner.IsCutSceneShown());
        // The title bar and every button, of the sides and of the foot, are in the HUD, which fades whole.
        EXPECT_EQ(Find("Hud")->opacity(), 0);
        for (const char* button : {"Inbox", "Settings", "Garage"}) EXPECT_FALSE(TapReaches(button)) << button;
        EXPECT_EQ(plan->opacity(), 0);
        EXPECT_FALSE(plan->isEnabled());
        EXPECT_TRUE(TapReaches("SkipButton"));
        Click("CompactBanner");
        Advance(1);
        ASSERT_TRUE(runner.IsDialogCompleted());
        EXPECT_FALSE(runner.IsCutSceneShown());
        EXPECT_EQ(Find("Hud")->opacity(), 1);
        for (const char* button : {"Inbox", "Settings", "Garage"}) EXPECT_TRUE(TapReaches(button)) << button;
        EXPECT_EQ(plan->opacity(), 1);
        EXPECT_TRUE(plan->isEnabled());
        EXPECT_TRUE(TapReaches("EstatePlanButton"));
    }
    // A lesson's banner, which may not be skipped, leaves the HUD whose buttons it speaks of.
    runner.StartPlaybackOf(Story("StartOpeningTheFirstChest"), 0);
    Advance(1);
    ASSERT_EQ(runner.CurrentMode(), DialogMode::CompactDialog);
    EXPECT_FALSE(runner.IsCutSceneShown());
    EXPECT_EQ(Find("Hud")->opacity(), 1);
    EXPECT_TRUE(TapReaches("Inbox"));
}

// A decoration's arrival in its slot is a scene that the player watches, also where it may not be skipped (the
// planter under the mud): the whole HUD makes way for it, title bar and side buttons too, and comes back whole.
TEST_F(DialogueInGameTest, TheWholeHudMakesWayForADecorationsArrival) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    ASSERT_FALSE(TutorialSkipList::CanBeSkipped(GameLogic::StoryDefinitionId::FromString("SpringEventDecoration07")));
    runner.StartPlaybackOf(Story("SpringEventDecoration07"), 0);
    Advance(1);
    ASSERT_EQ(runner.CurrentMode(), DialogMode::CompactDialog);
    EXPECT_TRUE(runner.IsCutSceneShown());
    EXPECT_EQ(Find("Hud")->opacity(), 0);
    for (const char* button : {"Inbox", "Settings", "Garage"}) EXPECT_FALSE(TapReaches(button)) << button;
    for (int line = 0; line < 4 && !runner.IsDialogCompleted(); ++line) {
        Click("CompactBanner");
        Advance(1);
    }
    ASSERT_TRUE(runner.IsDialogCompleted());
    EXPECT_FALSE(runner.IsCutSceneShown());
    EXPECT_EQ(Find("Hud")->opacity(), 1);
    for (const char* button : {"Inbox", "Settings", "Garage"}) EXPECT_TRUE(TapReaches(button)) << button;
}

// On the house view a lesson's banner stands above the buttons along the screen's foot while they keep low, as a new
// player's do, and none of them shows above its top edge. Where the buttons down the side reach higher, those that the
// banner would cut make way while it is shown, and the rest stay.
TEST_F(DialogueInGameTest, NoButtonOfTheHouseViewShowsThroughOrOverABanner) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    NavigationController& navigation = *NavigationController::Instance();
    const auto playBanner = [&](const char* scene) {
        runner.StartPlaybackOf(Story(scene), 0);
        Advance(1);
        ASSERT_EQ(runner.CurrentMode(), DialogMode::CompactDialog);
    };
    const auto endBanner = [&] {
        Click("CompactBanner");
        Advance(1);
        ASSERT_TRUE(runner.IsDialogCompleted());
    };

    // A new player's estate: the mail, the codex, the garage and the plan's button.
    navigation.SetToDoButtonVisible(false);
    navigation.SetCodexButtonVisible(true);
    Advance(1);
    playBanner("StartOpeningTheFirstChest");
    const std::vector<std::pair<std::string, QQuickItem*>> few = SideButtons();
    ASSERT_GE(few.size(), 3u);
    for (const auto& [name, button] : few) ExpectClearOfTheBanner(name, button, false);
    ScreenshotEachShape("banner_above_the_buttons");
    endBanner();

    // Every button down the left side.
    navigation.SetToDoButtonVisible(true);
    navigation.SetDecorationSelectionButtonVisible(true);
    SetActive(Find("DailyTasks"), true);
    Advance(1);
    playBanner("StartOpeningTheFirstChest");
    const std::vector<std::pair<std::string, QQuickItem*>> all = SideButtons();
    ASSERT_GE(all.size(), few.size() + 3);
    for (const auto& [name, button] : all) ExpectClearOfTheBanner(name, button, true);
    const bool someMadeWay = std::ranges::any_of(all, [](const auto& entry) { return entry.second->opacity() == 0; });
    EXPECT_TRUE(someMadeWay);
    ScreenshotEachShape("banner_with_every_button");
    endBanner();
    for (const auto& [name, button] : all) {
        EXPECT_EQ(button->opacity(), 1) << name;
        EXPECT_TRUE(TapReaches(button)) << name;
    }
}

TEST_F(DialogueInGameTest, EveryDialogueOfTheSampleGameShowsItsTextsAndNamesAndEndsAtTaps) {
    StartGame();
    DialogueRunner& runner = *DialogueRunner::Instance();
    for (const StoryElementInfo& element : Player().Config().StoryElements.Values()) {
        SCOPED_TRACE(element.StoryDefinitionId.ToString());
        runner.StartPlaybackOf(element, 0);
        Advance(0.5);
        for (int line = 0; line < 10 && !runner.IsDialogCompleted(); ++line) {
            // Kestin's first visit ends with a film, which covers the screen until two taps skip it.
            if (IsActive(Find("Video"))) {
                Click("Video");
                Click("Video");
                Advance(1.2);
            }
            const bool full = runner.CurrentMode() == DialogMode::GenericDialog;
            for (const char* name : full ? std::vector{"DialogueText", "LeftName", "RightName"}
                                         : std::vector{"CompactText", "CompactName"}) {
                const QString shown = Find<Label>(name)->Text();
                EXPECT_FALSE(shown.isEmpty() || shown.startsWith("Dialog_")) << name << ": " << shown.toStdString();
            }
            Click(full ? "DialogueTextBox" : "CompactBanner");
            Advance(0.3);
        }
        EXPECT_TRUE(runner.IsDialogCompleted());
        Step(2);
    }
}

} // namespace
} // namespace Client
