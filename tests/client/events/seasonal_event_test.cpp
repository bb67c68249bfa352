#include <functional>

#include "client/app/deployment/deployment_config.h"
#include "client/events/event_popups.h"
#include "client/events/seasonal/seasonal_announcement_popup.h"
#include "client/events/seasonal/seasonal_end_popup.h"
#include "client/events/seasonal/seasonal_event_extend_popup.h"
#include "client/events/seasonal/seasonal_event_reward_claim_popup.h"
#include "client/events/seasonal/seasonal_event_reward_info_popup.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/platform/desktop_store.h"
#include "engine/scene/scenes.h"
#include "engine/scroll/scroll_rect.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/game_logic.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/play/peer_play.h"
#include "tests/client/ui/hud/hud_test.h"
#include "tests/support/client/builtin_languages.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

const EventId Fair = EventId::FromString("StrawberryFair");

class SeasonalEventTest : public HudTest {
protected:
    /// A player whom the fair is for, on a Monday at half past three, half an hour before the fair opens. The last
    /// hours of the jam contest, which the level brings, have begun with the start popup seen.
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(3);
        SeeTheStartsOfBeginningEvents();
        Restart(VantDuration::FromMinutes(210));
        Advance(2.5);
    }

    const BoardEventInfo& FairInfo() const { return Player().Config().BoardEvents[Fair]; }
    const BoardEventModel* FairState() const { return Player().BoardEvents->TryGetState(Fair); }
    Nullable<Status> FairStatus() const { return Player().BoardEvents->TryGetVisibleStatus(FairInfo(), Player()); }

    std::optional<std::string> OpenTag() const { return MenuController::Instance()->OpenMenuTag(); }
    bool Opened(std::string_view tag) const {
        return OpenTag() == std::string(tag) + Fair.ToString() && !MenuController::Instance()->IsInTransition();
    }
    QQuickItem* FairButton() const {
        for (QQuickItem* button : ChildrenOf(Find("BoardEventButtons"))) {
            if (IsActiveSelf(button)) return button;
        }
        return nullptr;
    }
    /// Forty minutes on, the fair opens; its start popup is closed and its opening dialogue tapped through.
    void StartTheFair() {
        Restart(VantDuration::FromMinutes(40));
        DeclineTheExtensionsOfEndedEvents();
        ASSERT_TRUE(StepUntil([&] { return Opened(MenuTags::seasonalEventStartMenuTag); }));
        Click("StartGo");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        // The dialogue begins once the popup has gone.
        Advance(1);
        for (int taps = 0; taps < 20; ++taps) {
            QQuickItem* box = FindObject("DialogueTextBox");
            if (!box || !IsActive(box)) return;
            Click(box);
            Advance(0.6);
        }
    }
    /// Of the label, or of the first label inside it.
    QString TextIn(const char* popup, const char* label) const {
        return GetComponentInChildren<Label>(FindChild(Find(popup), label))->Text();
    }
};

TEST_F(SeasonalEventTest, TheFairGoesFromItsAnnouncementOverItsTrackAndExtensionToItsChest) {
    // In preview the fair's button announces it, with the time until it opens.
    ASSERT_TRUE(FairStatus() && FairStatus()->Is<Status::InPreview>());
    ASSERT_TRUE(FairButton());
    Click(FairButton());
    ASSERT_TRUE(StepUntil([&] { return Opened(MenuTags::seasonalEventIntroMenuTag); }));
    EXPECT_FALSE(TextIn("SeasonalEventIntroPopup", "IntroTimer").isEmpty());
    Screenshot("seasonal_intro");
    Click("IntroOk");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));

    // When it opens, its start popup comes by itself, once. The jam contest has run out meanwhile.
    Restart(VantDuration::FromMinutes(40));
    DeclineTheExtensionsOfEndedEvents();
    ASSERT_TRUE(StepUntil([&] { return Opened(MenuTags::seasonalEventStartMenuTag); }));
    EXPECT_EQ(TextIn("SeasonalEventStartPopup", "StartEventName"), "Strawberry fair");
    EXPECT_TRUE(FairState()->NotedPhaseActive);
    Screenshot("seasonal_start");
    Click("StartGo");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

// Its first step tells the player to tap the event's button, so it shows that button: the fair's basket, the jam
// contest's calendar. Its second tells of the points that tasks bring, and shows them as the tasks' rewards do.
TEST_F(SeasonalEventTest, TheInfoPageShowsTheButtonOfItsOwnEventAndThePointsAsTheTasksPayThem) {
    for (const auto& [event, button] : {std::pair{Fair, "events/fair_button"},
                                        std::pair{EventId::FromString("JamContest"), "events/board_event_button"}}) {
        ShowBoardEventInfoPopup(*MenuController::Instance(), event);
        ASSERT_TRUE(StepUntil([&] {
            return OpenTag() == std::string(MenuTags::seasonalEventInfoTag) + event.ToString() &&
                   !MenuController::Instance()->IsInTransition();
        }));
        EXPECT_EQ(Find("InfoStepButton")->property("icon").toString(), button) << event.ToString();
        EXPECT_EQ(Find("InfoStep2")->property("icon").toString(),
                  DefaultIconLibrary().GetRewardIcon(RewardEventPoints()))
            << event.ToString();
        Click("InfoOk");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    }
}

// The offer of more time shows the banner and the name of the event that it extends, in the player's language, so that
// the fair's offer and the jam contest's cannot be taken for one another.
TEST_F(SeasonalEventTest, TheExtensionOfferNamesItsOwnEventInEveryLanguage) {
    StartTheFair();
    const BuiltinLanguages languages;
    const EventId jam = EventId::FromString("JamContest");
    const struct {
        const char* Language;
        EventId Event;
        const char* Banner;
        const char* Name;
    } offers[] = {
        {"en", Fair, "seasonal/fair_banner", "Strawberry fair"},
        {"en", jam, "seasonal/jam_banner", "Jam contest"},
        {"pt", Fair, "seasonal/fair_banner", "Festa do morango"},
        {"pt", jam, "seasonal/jam_banner", "Concurso de geleia"},
        {"ja", jam, "seasonal/jam_banner", "ジャムコンテスト"},
        {"ja", Fair, "seasonal/fair_banner", "いちご祭り"},
    };
    for (const auto& offer : offers) {
        const std::string where = offer.Event.ToString() + " in " + offer.Language;
        languages.Use(offer.Language);
        const BoardEventModel* state = Player().BoardEvents->TryGetState(offer.Event);
        ASSERT_TRUE(state) << where;
        ShowExtendGameEventPopup(*MenuController::Instance(), *state, {}, /*automaticShow=*/false, {});
        ASSERT_TRUE(StepUntil([&] {
            return OpenTag() == std::string(MenuTags::seasonalEventExtendMenuTag) + offer.Event.ToString() &&
                   !MenuController::Instance()->IsInTransition();
        })) << where;
        SeasonalEventExtendPopup* extend = nullptr;
        for (auto* shown : FindAllInScene<SeasonalEventExtendPopup>()) {
            if (IsActive(FindChild(shown->Object(), "ExtendBuy"))) extend = shown;
        }
        ASSERT_TRUE(extend) << where;
        QQuickItem* popup = extend->Object();
        QQuickItem* banner = FindChild(popup, "ExtendBanner");
        ASSERT_TRUE(banner && FindChild(popup, "ExtendEventName")) << where << ": the offer names no event";
        EXPECT_EQ(banner->property("source").toString(), offer.Banner) << where;
        EXPECT_EQ(GetComponentInChildren<Label>(FindChild(popup, "ExtendEventName"))->Text().toStdString(), offer.Name)
            << where;
        EXPECT_EQ(GetComponentInChildren<Label>(FindChild(popup, "ExtendDays"))->Text(), "+1") << where;
        if (std::string_view(offer.Language) == "pt")
            Screenshot(QString::fromStdString("extend_" + offer.Event.ToString()));
        ASSERT_TRUE(MenuController::Instance()->NavigateBack(extend)) << where;
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); })) << where;
    }
}

// The jam contest ends as the fair begins: its extension is declined, and the fair's start popup leads into the fair's
// opening scene. The contest's chest waits for the scene to end rather than opening over it, where the scene's lines
// could not be tapped on until the popups were done.
TEST_F(SeasonalEventTest, TheChestOfAnEndedEventWaitsUntilTheNextEventsOpeningSceneIsOver) {
    // The contest's first level is reached, so that its chest holds a reward.
    const EventId jam = EventId::FromString("JamContest");
    ASSERT_EQ(Execute(AddEventPoints(jam, 15)), Vantor::VantActionResult::Success);
    ASSERT_EQ(Execute(TryClaimBoardEventLevelReward(jam)), Vantor::VantActionResult::Success);
    ASSERT_EQ(Player().BoardEvents->TryGetState(jam)->Level, 1);
    Restart(VantDuration::FromMinutes(40));
    const auto until = [&](std::string_view tag) {
        return StepUntil([&] {
            const MenuController& menus = *MenuController::Instance();
            const std::optional<std::string> open = menus.OpenMenuTag();
            return !menus.IsInTransition() && open && open->starts_with(tag);
        });
    };
    ASSERT_TRUE(until(MenuTags::seasonalEventExtendMenuTag));
    Click("ExtendDecline");
    ASSERT_TRUE(until(MenuTags::seasonalEventStartMenuTag));
    ASSERT_TRUE(Opened(MenuTags::seasonalEventStartMenuTag));
    Click("StartGo");
    ASSERT_TRUE(StepUntil([] { return DialogueRunner::Instance()->IsCutSceneShown(); }));
    // Several polls of the events pass while the scene shows.
    for (int second = 0; second < 5; ++second) {
        Advance(1);
        ASSERT_TRUE(DialogueRunner::Instance()->IsCutSceneShown());
        ASSERT_FALSE(MenuController::Instance()->HasMenuOpen()) << "over the scene: " << OpenTag().value_or("");
    }
    for (int taps = 0; taps < 20 && DialogueRunner::Instance()->IsDialogueUpOrDue(); ++taps) {
        if (QQuickItem* box = FindObject("DialogueTextBox"); box && IsActive(box)) Click(box);
        Advance(0.6);
    }
    ASSERT_FALSE(DialogueRunner::Instance()->IsDialogueUpOrDue());
    // The stall's end, which changes the tickets left into coins, may come first.
    const std::string chest = std::string(MenuTags::seasonalBoardEventEndMenuTag) + "JamContest";
    for (int popups = 0; popups < 3 && OpenTag() != chest; ++popups) {
        ASSERT_TRUE(StepUntil([&] {
            return MenuController::Instance()->HasMenuOpen() && !MenuController::Instance()->IsInTransition();
        })) << "the contest's chest never came";
        if (OpenTag()->starts_with(MenuTags::seasonalShopEventEndMenuTag)) Click("ShopEndConfirm");
    }
    EXPECT_EQ(OpenTag(), chest);
}

// Each event's page tells how that event plays: the fair of the tasks in the to-do list, the rosettes and tickets that
// they bring and the stall where tickets go; the jam contest of its track and of the chest that pays at its end. In
// every language the page shows its own texts, under a title that keeps its full size on one line, and stands whole on
// the shortest screen as on the usual one.
TEST_F(SeasonalEventTest, EachInfoPageTellsHowItsOwnEventPlaysInEveryLanguage) {
    const BuiltinLanguages languages;
    ASSERT_EQ(languages.All().size(), 9u);
    const struct {
        EventId Event;
        std::array<const char*, 3> Steps;
    } pages[] = {
        {Fair, {"SeasonalEvent_FairInfo_Step1", "SeasonalEvent_FairInfo_Step2", "SeasonalEvent_FairInfo_Step3"}},
        {EventId::FromString("JamContest"),
         {"SeasonalEvent_Info_Step1", "SeasonalEvent_Info_Step2", "SeasonalEvent_Info_Step3"}},
    };
    const char* steps[] = {"InfoStepButton", "InfoStep2", "InfoStep3"};
    for (const int width : {456, 720}) {
        ResizeWindow(width, width == 456 ? 810 : 960);
        Step(2);
        for (const Vantor::LanguageId language : languages.All()) {
            languages.Use(language);
            for (const auto& [event, keys] : pages) {
                const std::string where =
                    event.ToString() + " in " + language.ToString() + " at " + std::to_string(width);
                ShowBoardEventInfoPopup(*MenuController::Instance(), event);
                ASSERT_TRUE(StepUntil([&, event = event] {
                    return OpenTag() == std::string(MenuTags::seasonalEventInfoTag) + event.ToString() &&
                           !MenuController::Instance()->IsInTransition();
                })) << where;
                // Each event keeps its own page, which stays in the scene, hidden, once closed.
                QQuickItem* popup = nullptr;
                for (const auto* page : FindAllInScene<SeasonalEventInfoPopup>()) {
                    if (IsActive(FindChild(page->Object(), "InfoOk"))) popup = page->Object();
                }
                ASSERT_TRUE(popup) << where;
                for (size_t index = 0; index < keys.size(); ++index) {
                    const Label* text = GetComponentInChildren<Label>(FindChild(popup, steps[index]));
                    ASSERT_TRUE(text) << where << " " << steps[index];
                    EXPECT_EQ(text->TextKey().toStdString(), keys[index]) << where;
                    EXPECT_FALSE(text->Text().isEmpty()) << where;
                    EXPECT_NE(text->Text().toStdString(), keys[index]) << where;
                }

                auto* title = qobject_cast<Label*>(popup->property("titleLabel").value<QObject*>());
                ASSERT_TRUE(title);
                title->SetText("OK");
                Step();
                const qreal full = title->ShownPixelSize();
                title->SetTextKey("SeasonalEvent_Info_Title");
                Step();
                EXPECT_NEAR(title->ShownPixelSize(), full, 0.5) << where << ": '" << title->Text().toStdString() << "'";
                EXPECT_EQ(title->ShownLineCount(), 1) << where;
                EXPECT_LE(WorldRect(FindChild(popup, "PopupRibbon")).Max().y(), Screen::Height()) << where;
                EXPECT_GE(WorldRect(FindChild(popup, "Panel")).Min().y(), 0) << where;
                if (language.ToString() == "fr" && width == 456)
                    Screenshot(QString::fromStdString("info_" + event.ToString()));

                Click("InfoOk");
                ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); })) << where;
            }
        }
    }
}

TEST_F(SeasonalEventTest, TheTrackOpensOnTheLevelReached) {
    StartTheFair();
    const auto openTrack = [&] {
        ShowEventRewardInfoPopup(*MenuController::Instance(), *FairState());
        ASSERT_TRUE(StepUntil([&] { return Opened(MenuTags::seasonalEventRewardInfoPopup); }));
    };
    const auto view = [&] {
        return WorldRect(GetComponentInChildren<ScrollRect>(Find("SeasonalEventRewardInfoPopup")));
    };
    // The six rows run from the last level down and are taller than the list.
    const auto rowOf = [&](int level) {
        const auto& rows = FindInScene<SeasonalEventRewardInfoPopup>()->Milestones();
        return WorldRect(rows.at(rows.size() - static_cast<size_t>(level))->Object());
    };

    // A new event shows its first level, at the bottom.
    ASSERT_EQ(FairState()->Level, 0);
    openTrack();
    EXPECT_GE(rowOf(1).Y, view().Y - 0.5f);
    EXPECT_LE(rowOf(1).Y + rowOf(1).Height, view().Y + view().Height + 0.5f);
    Click(FindChild(Find("SeasonalEventRewardInfoPopup"), "CloseButton"));
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));

    // Further up, the row of the level reached stands in the middle of the list.
    ASSERT_EQ(Execute(AddEventPoints(Fair, 45)), Vantor::VantActionResult::Success);
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(Execute(TryClaimBoardEventLevelReward(Fair)), Vantor::VantActionResult::Success);
    }
    // As a bar that has shown them would have stored them, so that the track opens without a fill.
    ASSERT_EQ(Execute(UpdateBoardEventLastSeenState(Fair)), Vantor::VantActionResult::Success);
    openTrack();
    EXPECT_NEAR(rowOf(3).Center().y(), view().Center().y(), 0.5f);
}

TEST_F(SeasonalEventTest, AtTheLastLevelWithNothingLeftTheFirstTapCloses) {
    StartTheFair();
    ASSERT_EQ(Execute(AddEventPoints(Fair, 170)), Vantor::VantActionResult::Success);
    for (int level = 0; level < 6; ++level) {
        ASSERT_EQ(Execute(TryClaimBoardEventLevelReward(Fair)), Vantor::VantActionResult::Success);
    }
    // The fair pays each level when it is reached, so at its last level nothing waits.
    ASSERT_EQ(FairState()->Level, 6);
    ASSERT_TRUE(FairState()->GetAvailableRewards().empty());

    ShowBoardEventRewardClaimPopup(*MenuController::Instance(), *FairState());
    ASSERT_TRUE(StepUntil([&] { return IsActive(Find("ClaimContinue")); }, 3));
    const auto* claim = FindInScene<SeasonalEventRewardClaimPopup>();
    EXPECT_TRUE(claim->Cells().empty());
    EXPECT_TRUE(claim->LastRewardClaimed());
    Click("ClaimContinue");
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }, 2));
}

const EventId Jam = EventId::FromString("JamContest");

/// The jam contest: on weekends, paid at its end, with one day more for sale.
class JamContestTest : public SeasonalEventTest {
protected:
    /// Saturday, half an hour before the contest; the fair runs meanwhile, and its start has been seen.
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(8);
        Restart(VantDuration::FromDays(5) + VantDuration::FromMinutes(210));
        SeeTheStartsOfRunningEvents();
        Advance(2.5);
    }

    const BoardEventInfo& JamInfo() const { return Player().Config().BoardEvents[Jam]; }
    const BoardEventModel* JamState() const { return Player().BoardEvents->TryGetState(Jam); }
    bool JamOpened(std::string_view tag) const {
        return OpenTag() == std::string(tag) + Jam.ToString() && !MenuController::Instance()->IsInTransition();
    }
    /// The contest has no stall, so its button stands for it throughout.
    QQuickItem* JamButton() const {
        for (QQuickItem* button : ChildrenOf(Find("BoardEventButtons"))) {
            if (IsActiveSelf(button) && IsActive(button)) return button;
        }
        return nullptr;
    }
    void TapJamButton() {
        ASSERT_TRUE(StepUntil([&] { return JamButton() != nullptr; }));
        Click(JamButton());
    }
    /// By pointer events, with the time moved on between its phases.
    void PlayTheContest();

    void UntilNoPopup() {
        ASSERT_TRUE(StepUntil([] {
            const MenuController& menus = *MenuController::Instance();
            return !menus.HasMenuOpen() && !menus.IsInTransition();
        }));
    }
};

void JamContestTest::PlayTheContest() {
    // Announced by its button while it is in preview.
    TapJamButton();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventIntroMenuTag); }));
    Click("IntroOk");
    UntilNoPopup();

    // It opens with its start popup, by itself.
    Restart(VantDuration::FromMinutes(40));
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventStartMenuTag); }));
    Screenshot("seasonal_jam_start");
    Click("StartGo");
    UntilNoPopup();

    // Before its first level the chest holds nothing, and says so with no empty list above the words.
    ShowBoardEventChestInfoPopup(*MenuController::Instance(), Jam);
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventChestInfoPopup); }));
    EXPECT_TRUE(FindInScene<SeasonalEventChestInfoPopup>()->Cells().empty());
    EXPECT_TRUE(IsActive(Find("ChestEmpty")));
    EXPECT_FALSE(IsActive(Find("ChestRewards")));
    Screenshot("seasonal_chest_empty");
    Click(FindChild(Find("SeasonalEventChestInfoPopup"), "CloseButton"));
    UntilNoPopup();

    // Two levels of points; the track's bar takes them into the chest, and its rows follow.
    ASSERT_EQ(Execute(AddEventPoints(Jam, 45)), Vantor::VantActionResult::Success);
    TapJamButton();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardInfoPopup); }));
    auto* track = FindInScene<SeasonalEventRewardInfoPopup>();
    ASSERT_EQ(track->Milestones().size(), 3U);
    ASSERT_TRUE(StepUntil([&] { return JamState()->Level == 2; }, 15));
    Advance(2);
    EXPECT_EQ(JamState()->ConsumedLevel, 0);
    // The rows of the levels taken are ticked when the track is shown again.
    Click(FindChild(Find("SeasonalEventRewardInfoPopup"), "CloseButton"));
    UntilNoPopup();
    TapJamButton();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardInfoPopup); }));
    EXPECT_FALSE(track->Milestones()[0]->IsClaimed());
    EXPECT_TRUE(track->Milestones()[1]->IsClaimed());
    EXPECT_TRUE(track->Milestones()[2]->IsClaimed());
    Advance(1);
    Screenshot("seasonal_reward_track");

    Click("RewardTrackChest");
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventChestInfoPopup); }));
    EXPECT_EQ(FindInScene<SeasonalEventChestInfoPopup>()->Cells().size(), 2U);
    EXPECT_FALSE(IsActive(Find("ChestEmpty")));
    EXPECT_TRUE(IsActive(Find("ChestRewards")));
    Screenshot("seasonal_chest_info");
    Click(FindChild(Find("SeasonalEventChestInfoPopup"), "CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardInfoPopup); }));
    Click(FindChild(Find("SeasonalEventRewardInfoPopup"), "CloseButton"));
    UntilNoPopup();

    // It runs out with tasks left, and offers a day more, which the player buys.
    Restart(VantDuration::FromDays(2));
    // A new week of the fair has begun meanwhile.
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventExtendMenuTag); }));
    EXPECT_EQ(TextIn("SeasonalEventExtendPopup", "ExtendDays"), "+1");
    EXPECT_EQ(TextIn("SeasonalEventExtendPopup", "ExtendTimeLeft"), "The event has ended");
    Screenshot("seasonal_extend");
    EXPECT_EQ(JamButton(), nullptr) << "a board event in review has no button";
    Click("ExtendBuy");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }, 20));
    ASSERT_TRUE(Player().BoardEvents->IsActive(JamInfo(), Player()));
    // Its button is back on the house view, without a visit to a board.
    EXPECT_TRUE(StepUntil([&] { return JamButton() != nullptr; }, 3)) << "the extended contest has no button";

    // When the day is over, the contest ends for good, and its chest opens.
    Restart(VantDuration::FromHours(25));
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalBoardEventEndMenuTag); }));
    EXPECT_TRUE(JamState()->CanBeResolved);
    Screenshot("seasonal_end");
    const int64_t diamondsBefore = Player().Wallet->GetAmountOfDiamonds();
    Click("EndConfirm");
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardClaimPopup); }));
    ASSERT_TRUE(StepUntil([&] { return IsActive(Find("ClaimContinue")); }));
    Advance(1);
    EXPECT_EQ(FindInScene<SeasonalEventRewardClaimPopup>()->Cells().size(), 2U);
    Screenshot("seasonal_claim");
    Click("ClaimContinue");
    UntilNoPopup();
    EXPECT_FALSE(JamState()->CanBeResolved);
    EXPECT_EQ(JamState()->ConsumedLevel, 2);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamondsBefore + 10);
}

TEST_F(JamContestTest, GoesFromItsAnnouncementOverItsTrackAndAnExtensionToItsChest) {
    PlayTheContest();
}

TEST_F(JamContestTest, AnExtensionApprovedOnceItsOfferHasGoneEndsTheWaitWithoutIt) {
    Restart(VantDuration::FromMinutes(40));
    SeeTheStartsOfRunningEvents();
    Restart(VantDuration::FromDays(2));
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventExtendMenuTag); }));
    auto& store = Engine::Service<Engine::Purchasing::DesktopStore>();
    store.TellNextPurchase(Engine::Purchasing::PurchaseOutcome::Defer);
    Click("ExtendBuy");
    Advance(5);
    ASSERT_TRUE(IsActive(Find("Spinner")));

    // The buyer is to pay later. The game closes every popup meanwhile, and the offer rests closed until it is
    // released.
    const QPointer<QQuickItem> offer = Find("SeasonalEventExtendPopup");
    MenuController::Instance()->ForceCloseAllPopups();
    Advance(1);
    ASSERT_FALSE(MenuController::Instance()->HasMenuOpen()) << OpenTag().value_or("");
    ASSERT_TRUE(StepUntil([&] { return !offer; },
                          MenuController::ReleaseAfterRestSeconds + 2 * MenuController::RestCheckSeconds));
    store.ApproveDeferredPurchases();
    EXPECT_TRUE(StepUntil([&] { return Player().BoardEvents->IsActive(JamInfo(), Player()); }, 30));
    EXPECT_TRUE(StepUntil([&] { return !IsActive(Find("Spinner")); }, 5));
}

TEST_F(JamContestTest, AtTheLastLevelTheLastRewardComesOnItsOwnAfterADeclinedExtension) {
    Restart(VantDuration::FromMinutes(40));
    SeeTheStartsOfRunningEvents();
    ASSERT_EQ(Execute(AddEventPoints(Jam, 80)), Vantor::VantActionResult::Success);
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(Execute(TryClaimBoardEventLevelReward(Jam)), Vantor::VantActionResult::Success);
    }
    ASSERT_EQ(JamState()->Level, 3);

    // Declining the day more lets the contest end at once.
    Restart(VantDuration::FromDays(2));
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventExtendMenuTag); }));
    Click("ExtendDecline");
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalBoardEventEndMenuTag); }));
    EXPECT_TRUE(JamState()->NotedPhaseActive);
    Click("EndConfirm");
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardClaimPopup); }));
    auto* claim = FindInScene<SeasonalEventRewardClaimPopup>();
    ASSERT_TRUE(StepUntil([&] { return IsActive(Find("ClaimContinue")); }));
    EXPECT_EQ(claim->Cells().size(), 2U);
    EXPECT_FALSE(claim->LastRewardClaimed());
    for (const auto& cell : claim->Cells()) {
        EXPECT_FALSE(cell->Object()->property("info").value<QQuickItem*>()->isVisible()) << "a cell offers no info";
    }

    Click("ClaimContinue");
    EXPECT_TRUE(claim->LastRewardClaimed());
    ASSERT_EQ(claim->Cells().size(), 1U);
    EXPECT_FALSE(IsActive(Find("ClaimContinue")));
    EXPECT_TRUE(IsActive(Find("ClaimGlow")));
    EXPECT_TRUE(JamState()->CanBeResolved) << "the first tap only shows the last reward";
    ASSERT_TRUE(StepUntil([&] { return IsActive(Find("ClaimContinue")); }, 2));
    Advance(0.5);
    EXPECT_NEAR(LocalScale(claim->Cells().front()->VisualsGroup()).x(), 2.5, 0.01);
    // It grows where its cell stands, alone in the middle, and not where a third cell would have gone.
    const auto* revealed = claim->Cells().front().Get();
    EXPECT_NEAR(WorldRect(revealed->VisualsGroup()).Center().x(), WorldRect(revealed->Object()).Center().x(), 0.5);
    EXPECT_NEAR(WorldRect(revealed->Object()).Center().x(), WorldRect(Find("ClaimRewards")).Center().x(), 0.5);

    Click("ClaimContinue");
    UntilNoPopup();
    EXPECT_FALSE(JamState()->CanBeResolved);
    EXPECT_EQ(JamState()->ConsumedLevel, 3);
}

// The offer of more time and the end have their buttons as the one way on: a tap beside them and the back key leave
// them open. The chest closes on either and leaves the contest unpaid, and the contest's button opens it again.
TEST_F(JamContestTest, NeitherATapBesideNorTheBackKeyLeavesItsEndUnpaid) {
    Restart(VantDuration::FromMinutes(40));
    SeeTheStartsOfRunningEvents();
    ASSERT_EQ(Execute(AddEventPoints(Jam, 45)), Vantor::VantActionResult::Success);
    for (int level = 0; level < 2; ++level) {
        ASSERT_EQ(Execute(TryClaimBoardEventLevelReward(Jam)), Vantor::VantActionResult::Success);
    }
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] { Click(Vector2(20, 400)); }, "a tap beside"},
        {[&] { PressBackKey(); }, "the back key"},
    };
    const auto stays = [&](std::string_view tag) {
        for (const auto& [tryToLeave, way] : ways) {
            tryToLeave();
            Advance(0.8);
            EXPECT_TRUE(JamOpened(tag)) << way << " closed " << tag;
            EXPECT_TRUE(JamState()->CanBeResolved || tag == MenuTags::seasonalEventExtendMenuTag) << way;
        }
    };
    const auto claimShown = [&] {
        return JamOpened(MenuTags::seasonalEventRewardClaimPopup) && IsActive(Find("ClaimContinue"));
    };

    Restart(VantDuration::FromDays(2));
    SeeTheStartsOfRunningEvents();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventExtendMenuTag); }));
    stays(MenuTags::seasonalEventExtendMenuTag);
    Click("ExtendDecline");
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalBoardEventEndMenuTag); }));
    stays(MenuTags::seasonalBoardEventEndMenuTag);
    Click("EndConfirm");
    ASSERT_TRUE(StepUntil(claimShown));
    for (const auto& [leave, way] : ways) {
        leave();
        UntilNoPopup();
        EXPECT_TRUE(JamState()->CanBeResolved) << way;
        EXPECT_EQ(JamState()->ConsumedLevel, 0) << way;
        TapJamButton();
        ASSERT_TRUE(StepUntil(claimShown)) << "the contest's button did not open the chest again after " << way;
    }

    Click("ClaimContinue");
    UntilNoPopup();
    EXPECT_FALSE(JamState()->CanBeResolved);
    EXPECT_EQ(JamState()->ConsumedLevel, 2);
}

TEST_F(JamContestTest, TheTracksPlayButtonLeadsToTheContestsBoard) {
    Restart(VantDuration::FromMinutes(40));
    SeeTheStartsOfRunningEvents();
    Advance(1);
    ASSERT_FALSE(JamInfo().PortalItem) << "no entrance stands between the player and the contest's board";
    TapJamButton();
    ASSERT_TRUE(StepUntil([&] { return JamOpened(MenuTags::seasonalEventRewardInfoPopup); }));

    Click("RewardTrackPlay");
    ASSERT_TRUE(StepUntil([&] { return BoardStatus() == MenuStatus::Visible; }, 5)) << "no board opened";
    EXPECT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(),
              JamState()->GetBoardIdentifier());
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
}

TEST_F(SeasonalEventTest, TheGrandPrizeIsTheFirstRewardOfTheLastLevelOfALinearTrack) {
    const Vantor::Shared<const PlayerReward> prize = HighlightedRewardOf(FairInfo());
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize.Get(), FairInfo().Levels->LevelsInfos->back()->Rewards->front().Get());

    BoardEventInfo looping = FairInfo();
    EventLevels levels = *FairInfo().Levels;
    levels.Progression = EventLevels::LevelProgression::Looping;
    looping.Levels = VantRef<EventLevels>::FromItem(&levels);
    EXPECT_FALSE(HighlightedRewardOf(looping));
}

class JamContestOnlineTest : public OnThePeer<JamContestTest> {
protected:
};

TEST_F(JamContestOnlineTest, TheServerReplaysTheContestWithoutAMismatch) {
    PlayTheContest();
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
