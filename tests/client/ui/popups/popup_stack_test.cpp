/*
 * Opens, stacks, queues and closes popups over a scene that counts the taps reaching it, and
 * checks who gets input and what is shown after each step. Menus opens a popup by its tag with a
 * state; back key, buttons and taps beside the panel close it. The helpers settle after an action,
 * because popups move by tweens and refuse input meanwhile; tests that look into a transition call
 * the controller directly and take single steps. Each visibility change is recorded in Visibility.
 */
#include "client/map/camera/map_camera.h"
#include "client/map/hotspots/hotspot_clickable.h"
#include "client/shop/shop_openers.h"
#include "client/story/director.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/popups/popup_list.h"
#include "client/ui/popups/screen_navigation.h"
#include "client/ui/popups/template_popup.h"
#include "engine/app/screen.h"
#include "engine/platform/device.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Low on the screen and centred across it, below the panel of an ordinary popup, so a tap lands on
// the dimmed overlay.
constexpr Vector2 BesideThePopup{540, 60};

// Plays the part of the screens under the popups: it leaves the board at once and remembers
// whether the navigation was hidden.
class FakeNavigation : public Component, public IScreenNavigation {
public:
    bool BoardIsVisible() const override { return OnBoard; }
    void TransitionFromMergeGrid() override { OnBoard = false; }
    void HideAllNavigationElements() override { Hidden = true; }
    // No house view is open, so the back key goes on to its next choice.
    bool LeaveHouseMapView() override { return false; }

    bool OnBoard = false;
    bool Hidden = false;
};

class PopupStackTest : public ViewTest {
protected:
    PopupStackTest() {
        // The picture fills the scene and counts its taps, so a count of 0 shows that popups let
        // nothing through.
        QQuickItem* scene = Make(R"(Item {
            id: scene
            property int taps
            objectName: "Scene"
            anchors.fill: parent
            MapCamera {}
            Picture { anchors.fill: parent; source: "estate_backdrop"; preserveAspect: false; PointerEvents { onClicked: ++scene.taps } }
            PopupStack {}
        })");
        Navigation = AddComponent<FakeNavigation>(scene);
        // As after the opening's dialogues.
        MapCamera::Instance()->AllowInputDialogueRunner();
        _visibility = Menus().OnMenuVisibilityChange.Subscribe([this](bool visible) { Visibility.push_back(visible); });
    }

    static MenuController& Menus() { return *MenuController::Instance(); }
    // Looked up at each call, because a popup that rests closed is released and the next lookup
    // makes another. Do not keep the reference across a Rest.
    static IMenuSection& Generic() { return *Menus().FindMenuWithTag(MenuTags::genericPopupMenuTag); }
    static IMenuSection& Note() { return *Menus().FindMenuWithTag(MenuTags::templatePopupMenuTag); }
    static GenericPopupMenuState Message(std::string text = "Hello") { return {"Title", std::move(text), "OK"}; }

    // The panel tells whether a popup is shown; the popup's own object is no sign of it.
    static bool Shows(const IMenuSection& popup) { return IsActive(FindChild(popup.GetGameObject(), "Panel")); }
    static qreal Dimness(const IMenuSection& popup) {
        return RequireComponent<Graphic>(FindChild(popup.GetGameObject(), "Overlay"))->Alpha();
    }
    static QString TitleOf(const IMenuSection& popup) {
        return qobject_cast<Label*>(popup.GetGameObject()->property("titleLabel").value<QObject*>())->Text();
    }
    static QQuickItem* CloseButtonOf(const IMenuSection& popup) {
        return popup.GetGameObject()->property("closeButton").value<QQuickItem*>();
    }

    // Outlasts the tweens of opening and closing.
    void Settle() { Advance(0.5); }
    void Open(GenericPopupMenuState state, CurrentPopup current = CurrentPopup::StaysVisible) {
        Menus().Open(MenuTags::genericPopupMenuTag, std::move(state), current);
        Settle();
    }
    void OpenNote() {
        ShowTemplatePopupMenu(Menus());
        Settle();
    }
    void GoBack() {
        PressBackKey();
        Settle();
    }
    /// Frames of a game at rest, by default long enough for a popup that rests closed throughout to be released. The
    /// game's time takes no longer frames than these.
    void Rest(double seconds = MenuController::ReleaseAfterRestSeconds + MenuController::RestCheckSeconds) {
        constexpr double Frame = 0.25;
        // Rounds up to whole frames: 1.1 seconds take five frames, 1.25 in all.
        for (double rested = 0; rested < seconds; rested += Frame) StepAsTheGame(Frame);
        Step();
    }
    QString Description() const { return Find<Label>("Description")->Text(); }
    int TapsOnTheScene() const { return Find("Scene")->property("taps").toInt(); }

    FakeNavigation* Navigation;
    std::vector<bool> Visibility;

private:
    // Declared last and so destroyed first, which ends the subscription before the vector that its
    // callback fills is gone.
    Vantor::Subscription _visibility;
};

TEST_F(PopupStackTest, EveryWayOfClosingGivesTheScreenBack) {
    const std::function<void()> ways[] = {
        [&] { Click(CloseButtonOf(Generic())); },
        [&] { Click("ActionButton"); },
        [&] { Click(BesideThePopup); },
        [&] { PressBackKey(); },
    };
    for (const auto& close : ways) {
        Visibility.clear();
        Open(Message());
        // A tap on the panel itself must not close the popup.
        Click("Description");
        EXPECT_EQ(Menus().OpenMenuTag(), "genericPopupMenu");
        EXPECT_TRUE(MapCamera::Instance()->IsInputDisabled());
        EXPECT_FALSE(HotspotClickable::CanBeClicked());

        close();
        Settle();
        // The negated "or" demands that each of the three is false, here and in the tests below.
        EXPECT_FALSE(Menus().HasMenuOpen() || Menus().IsInTransition() || Shows(Generic()));
        EXPECT_FALSE(MapCamera::Instance()->IsInputDisabled());
        EXPECT_TRUE(HotspotClickable::CanBeClicked());
        EXPECT_THAT(Visibility, ElementsAre(true, false));
    }

    // The taps beside the popup closed it without reaching the scene; the same tap counts once
    // nothing is open.
    EXPECT_EQ(TapsOnTheScene(), 0);
    Click(BesideThePopup);
    EXPECT_EQ(TapsOnTheScene(), 1);
    // Four openings used one and the same popup object.
    EXPECT_EQ(FindAllInScene<GenericPopup>().size(), 1);
}

TEST_F(PopupStackTest, NothingClosesOrActsDuringATransition) {
    int actions = 0;
    Menus().Open(MenuTags::genericPopupMenuTag, GenericPopupMenuState{"Title", "Text", "OK", [&] { ++actions; }});
    // One frame puts the popup in the middle of its opening, where the button, the overlay and the
    // back key must all be refused.
    Step();
    Click("ActionButton");
    Click(BesideThePopup);
    PressBackKey();
    Settle();

    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(Menus().HasMenuOpen());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("GenericPopup received click before transition was completed!")));
}

TEST_F(PopupStackTest, APopupThatHidFirstComesBackFullyDimmed) {
    OpenNote();
    Open(Message(), CurrentPopup::HidesFirst);
    EXPECT_FALSE(Shows(Note()));
    EXPECT_TRUE(Shows(Generic()));

    PressBackKey();
    ASSERT_TRUE(StepUntil([] { return Shows(Note()); }));
    // The overlay is at its full 0.8 in the first frame in which the note shows again, so the
    // dimming does not fade in a second time.
    EXPECT_NEAR(Dimness(Note()), 0.8, 0.01);
    EXPECT_FALSE(Shows(Generic()));
    EXPECT_THAT(Visibility, ElementsAre(true, true));
}

TEST_F(PopupStackTest, APopupBelowStaysVisibleButOutOfReach) {
    int actions = 0;
    // Twelve line breaks stretch this popup, so its button lies beyond the smaller note that opens
    // above it. The first click on that spot hits the note's overlay and closes the note; only the
    // second reaches the button.
    Open({"Title", std::string(12, '\n'), "OK", [&] { ++actions; }});
    Menus().PushAndShow(Note(), CurrentPopup::StaysVisible, TemplateMenuState{});
    Settle();
    EXPECT_TRUE(Shows(Generic()) && Shows(Note()));

    Click("ActionButton");
    Settle();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Shows(Note()));

    Click("ActionButton");
    EXPECT_EQ(actions, 1);
}

TEST_F(PopupStackTest, APopupCanOpenOverItself) {
    for (const CurrentPopup current : {CurrentPopup::StaysVisible, CurrentPopup::HidesFirst}) {
        Open(Message("first"));
        Open(Message("second"), current);
        EXPECT_TRUE(Shows(Generic()));
        EXPECT_EQ(Description(), "second");

        GoBack();
        EXPECT_TRUE(Shows(Generic()));
        // One object serves both openings, so the state belongs to the entry on the stack and is
        // put back when the upper one closes.
        EXPECT_EQ(Description(), "first");
        GoBack();
        EXPECT_FALSE(Shows(Generic()));
    }
}

TEST_F(PopupStackTest, TheQueuedPopupWaitsForTheLastToClose) {
    OpenNote();
    Open(Message("open"));
    Menus().ShowAfterOtherMenusHaveBeenHidden(Generic(), Message("queued"), /*hideNavigation=*/true);

    GoBack();
    // One popup is still open, so the queued one waits and the navigation stays.
    EXPECT_FALSE(Shows(Generic()) || Navigation->Hidden);
    GoBack();
    EXPECT_TRUE(Shows(Generic()) && Navigation->Hidden);
    EXPECT_EQ(Description(), "queued");
    // Unlike a popup opened directly, the queued one leaves the map's markers clickable, though
    // the camera's input is held.
    EXPECT_TRUE(HotspotClickable::CanBeClicked());
    EXPECT_TRUE(MapCamera::Instance()->IsInputDisabled());

    GoBack();
    EXPECT_FALSE(Menus().HasMenuOpen());

    // A scene without navigation has none to hide.
    DestroyComponent(Navigation);
    Step();
    Open(Message("open"));
    Menus().ShowAfterOtherMenusHaveBeenHidden(Generic(), Message("queued"), /*hideNavigation=*/true);
    GoBack();
    EXPECT_TRUE(Shows(Generic()));
    EXPECT_EQ(Description(), "queued");
}

TEST_F(PopupStackTest, CloseCurrentMenuFreesTheScreenAtOnceButNotFromOtherHolders) {
    MapCamera::Instance()->DisableInput(MapCamera::Holder::DialogueRunner);
    OpenNote();

    EXPECT_TRUE(Menus().CloseCurrentMenu(Navigation));
    // The panel is still on its way out while the blocking layer has already gone. The camera
    // stays disabled, because the dialogue runner holds it on its own account.
    EXPECT_TRUE(Shows(Note()));
    EXPECT_FALSE(IsActive(Find("BlockingLayer")));
    EXPECT_TRUE(MapCamera::Instance()->IsInputDisabled());
}

TEST_F(PopupStackTest, ForceClosingEmptiesTheStackAndSkipsPopupsNeverOpened) {
    // The lookup alone makes this popup, so it is known to the controller without ever having been
    // shown.
    const auto* unopened = Menus().FindMenuWithTag("event", FindTemplate("generic_popup"));
    OpenNote();
    Open(Message());
    Menus().ShowAfterOtherMenusHaveBeenHidden(Generic(), Message(), false);

    Menus().ForceCloseAllPopups();
    Settle();
    EXPECT_FALSE(Menus().HasMenuOpen() || Menus().IsInTransition());
    EXPECT_FALSE(Shows(Note()) || Shows(Generic()) || Shows(*unopened));
    // Two popups close but the loss of visibility is told once, and the queued message does not
    // appear.
    EXPECT_THAT(Visibility, ElementsAre(true, true, false));
    EXPECT_TRUE(HotspotClickable::CanBeClicked()) << "the map is in view";

    // Over the board the markers take no taps until it hides, or the game comes back into focus.
    Navigation->OnBoard = true;
    Open(Message());
    Menus().ForceCloseAllPopups();
    Settle();
    EXPECT_FALSE(HotspotClickable::CanBeClicked());
    SetFocused(false);
    SetFocused(true);
    EXPECT_TRUE(HotspotClickable::CanBeClicked());
}

TEST_F(PopupStackTest, ForceClosingDropsWhatWaitedForAHideToComplete) {
    // One popup was about to take the place of another, and one was about to come back from under a closing one.
    OpenNote();
    // There is no settling here: the message still waits for the note to hide when everything is
    // closed, and it must not turn up afterwards.
    Menus().Open(MenuTags::genericPopupMenuTag, Message(), CurrentPopup::HidesFirst);
    Menus().ForceCloseAllPopups();
    Settle();
    EXPECT_FALSE(Menus().HasMenuOpen() || Shows(Generic()) || Shows(Note()));

    OpenNote();
    Open(Message());
    Menus().ShowAfterOtherMenusHaveBeenHidden(Generic(), Message("queued"), false);
    Visibility.clear();
    Menus().PopMenuAndShowPrevious();
    Menus().ForceCloseAllPopups();
    Settle();
    EXPECT_FALSE(Menus().HasMenuOpen() || Menus().IsInTransition() || Shows(Generic()) || Shows(Note()));
    // The pop and the forced closing together report one change, not two.
    EXPECT_THAT(Visibility, ElementsAre(false));
    EXPECT_TRUE(HotspotClickable::CanBeClicked());

    // Popups that have closed before are hidden again, and that too completes.
    Menus().ForceCloseAllPopups();
    Settle();
    EXPECT_FALSE(Menus().IsInTransition());
    Click(BesideThePopup);
    EXPECT_EQ(TapsOnTheScene(), 1);
}

TEST_F(PopupStackTest, APopupOpenedRightAfterForceClosingStays) {
    Open(Message());
    Menus().ForceCloseAllPopups();
    // The closing tween is still running when the popup opens again; its end must not hide the new
    // showing or its overlay.
    Open(Message());
    EXPECT_TRUE(Shows(Generic()));
    EXPECT_NEAR(Dimness(Generic()), 0.8, 0.01);
}

TEST_F(PopupStackTest, PoppingAnEmptyStackHoldsTheTransitionUntilTheNextTweenCompletes) {
    const std::function<void()> pops[] = {[] { Menus().PopMenuAndShowPrevious(); }, [] { Menus().PopMenu(); }};
    for (const auto& pop : pops) {
        pop();
        Settle();
        // Nothing was there to hide, so no tween ends the transition and going back is refused.
        // Opening is still allowed, and the end of its tween sets the stack free.
        EXPECT_TRUE(Menus().IsInTransition());
        EXPECT_FALSE(Menus().NavigateBack(Navigation));

        OpenNote();
        EXPECT_FALSE(Menus().IsInTransition());
        GoBack();
        EXPECT_FALSE(Menus().HasMenuOpen() || Menus().IsInTransition());
    }
}

TEST_F(PopupStackTest, TheDirectorMayOpenAPopupWhenItHearsOfAClosing) {
    OpenNote();
    Open(Message());
    bool opened = false;
    const auto listening = Director::Instance()->SomethingHasChanged.Subscribe([&] {
        // Opens the story once only, as the director may report further changes while the popups
        // move.
        if (std::exchange(opened, true)) return;
        Menus().Open(MenuTags::genericPopupMenuTag, Message("story"), CurrentPopup::HidesFirst);
    });

    GoBack();
    EXPECT_TRUE(Shows(Generic()));
    EXPECT_EQ(Description(), "story");
}

TEST_F(PopupStackTest, WithNoPopupTheBackKeyLeavesTheBoardAndThenTheGame) {
    Navigation->OnBoard = true;
    Menus().SetBackButtonEnabled(false);
    GoBack();
    // Switched on again before the iPhone is tried, so that the platform alone explains why the
    // next press does nothing.
    Menus().SetBackButtonEnabled(true);
    Device::Current().Platform = RuntimePlatform::IPhonePlayer;
    GoBack();
    EXPECT_TRUE(Navigation->OnBoard);

    Device::Current().Platform = RuntimePlatform::Android;
    GoBack();
    EXPECT_FALSE(Navigation->OnBoard || App().IsQuitting());
    // Quitting is immediate, so no settling is needed.
    PressBackKey();
    EXPECT_TRUE(App().IsQuitting());
}

// The escape key of a desktop closes everything on the way out, so one press too many must not end the game.
TEST_F(PopupStackTest, OnADesktopTheBackKeyLeavesTheBoardAndAsksBeforeItLeavesTheGame) {
    Device::Current().Platform = RuntimePlatform::LinuxPlayer;
    Navigation->OnBoard = true;
    GoBack();
    EXPECT_FALSE(Navigation->OnBoard || Menus().HasMenuOpen());

    const std::function<void()> waysToStay[] = {
        [&] { Click(CloseButtonOf(Generic())); },
        [&] { Click(BesideThePopup); },
        [&] { PressBackKey(); },
    };
    // The question can be asked again after each refusal. A second press of the back key closes it
    // and does not confirm it, so pressing twice cannot end the game.
    for (const auto& stay : waysToStay) {
        GoBack();
        ASSERT_TRUE(Shows(Generic()));
        EXPECT_EQ(TitleOf(Generic()), "Leave Vellmoor?");
        EXPECT_EQ(Description(), "Everything you have done is saved. The estate will wait for you.");
        stay();
        Settle();
        EXPECT_FALSE(Shows(Generic()) || App().IsQuitting());
    }
    GoBack();
    Click("ActionButton");
    EXPECT_TRUE(App().IsQuitting());
}

TEST_F(PopupStackTest, AWrongTagOrStateOpensNothing) {
    Menus().Open("lantern", TemplateMenuState{});
    EXPECT_TRUE(TakeError("[MENU] Cannot find menu with [tag=lantern]"));
    // An unknown tag is logged and not thrown, and it must not leave the stack stuck in a
    // transition.
    EXPECT_FALSE(Menus().HasMenuOpen() || Menus().IsInTransition());

    // A state of the wrong type does throw, since each popup accepts its own state type.
    EXPECT_THROW(Generic().SetMenuState(TemplateMenuState{}), Vantor::InvalidCastException);
}

TEST_F(PopupStackTest, EveryListedPopupIsMadeClosedAndUnderItsTag) {
    for (const auto& [tag, templateName] : GamePopups().Entries()) {
        // The lookup makes the popup from its template, so this loop also finds a listed template
        // that cannot be made.
        const IMenuSection* popup = Menus().FindMenuWithTag(tag);
        ASSERT_TRUE(popup) << templateName;
        EXPECT_EQ(popup->MenuTag(), tag);
        EXPECT_FALSE(Shows(*popup)) << templateName;
    }
    EXPECT_FALSE(Menus().IsInTransition());
}

// Uses a list of its own, so the duplicates do not touch the one the game uses.
TEST_F(PopupStackTest, ATagThatTwoListsNameFailsTheList) {
    PopupList popups;
    RegisterMessagePopups(popups);
    RegisterHudPopups(popups);
    try {
        popups.Add(MenuTags::genericPopupMenuTag, "lantern_popup");
        ADD_FAILURE() << "a second popup under one tag was taken";
    } catch (const Vantor::DuplicateKeyException& error) {
        EXPECT_THAT(error.what(), HasSubstr("[MENU] Two popups are listed for [tag=genericPopupMenu]"));
    }
    // The refused entry has not replaced the first.
    EXPECT_EQ(popups.TemplateNameOf(MenuTags::genericPopupMenuTag), "generic_popup");
    EXPECT_THROW(RegisterHudPopups(popups), Vantor::DuplicateKeyException);
}

TEST_F(PopupStackTest, EachDynamicTagKeepsAnInstanceOfItsOwn) {
    Template* source = FindTemplate("template_popup");
    IMenuSection* spring = Menus().FindMenuWithTag("eventSpring", source);
    EXPECT_EQ(spring->MenuTag(), "eventSpring");
    // The tag is the key and not the template: the same tag gives the same popup, another tag a
    // new one.
    EXPECT_EQ(Menus().FindMenuWithTag("eventSpring", source), spring);
    EXPECT_NE(Menus().FindMenuWithTag("eventAutumn", source), spring);
}

TEST_F(PopupStackTest, APopupThatRestsClosedIsReleasedAndMadeAgainWhenNextOpened) {
    int actions = 0;
    Open({"First", "first", "OK", [&] { ++actions; }});
    Click("ActionButton");
    Settle();
    // A QPointer becomes null when its object is destroyed, so release can be checked without
    // touching a dead popup.
    const QPointer<QQuickItem> first = Generic().GetGameObject();
    const QPointer<QQuickItem> spring =
        Menus().FindMenuWithTag("eventSpring", FindTemplate("template_popup"))->GetGameObject();
    Rest();
    // The second popup was never opened, yet it is released as well.
    EXPECT_FALSE(first || spring);
    EXPECT_TRUE(FindAllInScene<GenericPopup>().empty());

    // Nothing that goes over the known popups reaches a released one.
    Menus().ForceCloseAllPopups();
    Menus().InputInBlockingLayer();
    Open({"Second", "second", "OK", [&] { ++actions; }});
    EXPECT_TRUE(Shows(Generic()));
    EXPECT_EQ(TitleOf(Generic()), "Second");
    EXPECT_EQ(Description(), "second");
    Click("ActionButton");
    Settle();
    // One action from each popup: the one made later has its button connected like the first.
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(Menus().HasMenuOpen() || Shows(Generic()));
    EXPECT_EQ(FindAllInScene<GenericPopup>().size(), 1);
    EXPECT_EQ(Menus().FindMenuWithTag("eventSpring", FindTemplate("template_popup"))->MenuTag(), "eventSpring");
}

TEST_F(PopupStackTest, APopupInUseOrClosedOnlyAWhileIsKept) {
    OpenNote();
    const QPointer<QQuickItem> note = Note().GetGameObject();
    // One under another, and one that waits for the last to close.
    Open(Message("over"), CurrentPopup::HidesFirst);
    IMenuSection* spring = Menus().FindMenuWithTag("eventSpring", FindTemplate("template_popup"));
    const QPointer<QQuickItem> queued = spring->GetGameObject();
    Menus().ShowAfterOtherMenusHaveBeenHidden(*spring, TemplateMenuState{}, /*hideNavigation=*/false);
    // Three times the limit, while the note lies hidden under another popup and the second waits
    // in the queue. Neither counts as resting.
    Rest(3 * MenuController::ReleaseAfterRestSeconds);
    ASSERT_TRUE(note && queued);
    EXPECT_EQ(Description(), "over");

    GoBack();
    EXPECT_TRUE(Shows(Note()));
    GoBack();
    EXPECT_TRUE(Shows(*spring));
    GoBack();
    EXPECT_FALSE(Menus().HasMenuOpen());

    // Opened again before its rest is over, it stays the same popup.
    for (int opening = 0; opening < 4; ++opening) {
        // Four rests of 0.8 add up to 3.2 times the limit, so the note survives only because each
        // opening starts the count afresh.
        Rest(MenuController::ReleaseAfterRestSeconds * 0.8);
        OpenNote();
        GoBack();
        ASSERT_TRUE(note) << opening;
    }
    Rest();
    EXPECT_FALSE(note || queued);
}

TEST_F(PopupStackTest, AConnectionErrorCannotBeClosedAndFollowsItsLivingError) {
    int retries = 0;
    std::string error = "Code 1328";
    ShowConnectionErrorMessage(
        Menus(), "Connection lost", "We could not reach Vellmoor. Please check your connection and try again.",
        "Try again", [&] { ++retries; }, [&] { return error; });
    Settle();
    EXPECT_FALSE(IsActive(CloseButtonOf(Generic())));

    error = "Code 1001";
    Click("ActionButton");
    Click("ActionButton");
    Click(BesideThePopup);
    GoBack();
    // Retrying does not close the popup, so the button works again at the second click.
    EXPECT_EQ(retries, 2);
    EXPECT_TRUE(Shows(Generic()));
    // The popup opened with another code; the new one stands after a blank line below the message.
    EXPECT_TRUE(Description().endsWith("again.\n\nCode 1001"));
    Screenshot("connection_error_popup");
}

TEST_F(PopupStackTest, AnExceptionInAMethodThatQmlCallsEndsOnlyThatCall) {
    Open({"Title", "Text", "OK", [] { throw Vantor::InvalidOperationException("The lantern has no oil"); }});
    Click("ActionButton");
    EXPECT_TRUE(TakeError("The lantern has no oil"));
    // The action failed before the popup could close, so it stays open and can still be closed by
    // its button at the end.
    EXPECT_TRUE(Shows(Generic()));

    // The script that made the call goes on after it.
    QQuickItem* script = Make(R"(Item {
        property QtObject popup
        property bool wentOn
        function press() { popup.ClickedActionButton(); wentOn = true }
    })");
    script->setProperty("popup", QVariant::fromValue<QObject*>(FindInScene<GenericPopup>()));
    QMetaObject::invokeMethod(script, "press");
    EXPECT_TRUE(TakeError("The lantern has no oil"));
    EXPECT_TRUE(script->property("wentOn").toBool());

    Click(CloseButtonOf(Generic()));
    Settle();
    EXPECT_FALSE(Menus().HasMenuOpen() || Shows(Generic()));
}

TEST_F(PopupStackTest, TheMaintenanceNoticeCountsWholeMinutes) {
    // 59.6 seconds count as 60 and make a minute, while 59 make none. 150.6 seconds give 2, so
    // minutes are cut off and not rounded. The leading space keeps " 0 min" from matching "10
    // min".
    const std::pair<int64_t, const char*> cases[] = {{59'000, " 0 min"}, {59'600, " 1 min"}, {150'600, " 2 min"}};
    for (const auto& [milliseconds, text] : cases) {
        ShowMaintenanceModeUpcomingPopupMenu(Menus(), Vantor::VantDuration::FromMilliseconds(milliseconds));
        EXPECT_THAT(Description().toStdString(), HasSubstr(text));
    }
}

TEST_F(PopupStackTest, TheShopRefreshTakesThePlaceOfTheOpenPopupAndShowsItsCost) {
    GameLogic::SampleGame game;
    bool refreshed = false;
    OpenNote();
    ShowShopRefreshMessage(Menus(), game.Player(), [&] { refreshed = true; });
    Settle();
    EXPECT_FALSE(Shows(Note()));
    EXPECT_TRUE(GetComponentInChildren<Label>(Find("ActionButton"))->Text().contains("20"));
    Screenshot("shop_refresh_popup");

    Click("ActionButton");
    Settle();
    // The note had only given way, so it returns when the refresh closes.
    EXPECT_TRUE(refreshed && Shows(Note()));
}

TEST_F(PopupStackTest, ALongMessageStaysOnEveryScreen) {
    // Forty sentences of 28 characters, over 1100 in all, far more than the panel would hold at
    // full size.
    ShowSocialLoginFailedMessage(Menus(), QString("The service gave no answer. ").repeated(40).toStdString());
    for (const int width : {432, 540, 720}) {
        ResizeWindow(width, 960);
        Settle();
        Screenshot(QString("generic_popup_%1").arg(width));
        // World y grows upwards, so the button's lower edge must stay above 0 and the close
        // button's upper edge below the screen's height.
        EXPECT_GT(WorldRect(Find("ActionButton")).Min().y(), 0);
        EXPECT_LT(WorldRect(CloseButtonOf(Generic())).Max().y(), Screen::Height());
    }
}

// Writes down the order in which the popup base calls its hooks.
class ListPopup : public PopupBase<TemplateMenuState> {
public:
    std::vector<std::string> Calls;

protected:
    void PopulateContent() override { Calls.push_back("populate"); }
    void DisposeContent() override { Calls.push_back("dispose"); }
    void OnHideStarted() override { Calls.push_back("hide"); }
};

TEST_F(PopupStackTest, APopupIsFilledAgainAndScrolledToItsTopWhenTheOneAboveCloses) {
    QQuickItem* frame = Make(R"(PopupFrame {
        ScrollRect { objectName: "List"; width: 500; height: 500; Item { width: 500; height: 2000 } }
    })",
                             Find("PopupStack"));
    auto* list = Find<ScrollRect>("List");
    auto* popup = AddComponent<ListPopup>(frame);
    popup->setProperty("scrollRect", QVariant::fromValue(list));
    // The scroll view has to be set before the popup is installed and shown, so that it can be
    // taken back to its top.
    popup->Install(Menus(), "list");

    Menus().PushAndShow(*popup, CurrentPopup::StaysVisible, TemplateMenuState{});
    Settle();
    list->SetVerticalNormalizedPosition(0.2f);
    Open(Message());
    GoBack();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);

    GoBack();
    // The second filling comes when the upper popup closes, with no disposal between the two, so
    // PopulateContent must cope with content that is already there.
    EXPECT_THAT(popup->Calls, ElementsAre("populate", "populate", "hide", "dispose"));
}

TEST_F(PopupStackTest, APopupOutsideAFrameIsRefused) {
    auto* popup = AddComponent<ListPopup>(Make("Item {}", Find("PopupStack")));
    // The bare Item has none of the parts of a PopupFrame, so the installation fails at once and
    // not at the first showing.
    EXPECT_THROW(popup->Install(Menus(), "list"), Vantor::NullReferenceException);
}

TEST_F(PopupStackTest, ADynamicPopupOnlyHoldsTheStackInTransition) {
    QQuickItem* frame = Make(R"(PopupFrame {
        id: frame
        objectName: "Loose"
        onCloseClicked: loose.HidePopup(DynamicPopup.Fast)
        DynamicPopup { id: loose; targetPopup: frame.panel; overlayImage: frame.overlay }
    })");
    GetComponentInChildren<DynamicPopup>(frame)->ShowPopup(DynamicPopup::Standard);
    // Its tween marks the stack as busy, but the popup is no entry on it, so no menu counts as
    // open afterwards.
    EXPECT_TRUE(Menus().IsInTransition());
    Settle();
    EXPECT_FALSE(Menus().IsInTransition() || Menus().HasMenuOpen());

    Click(frame->property("closeButton").value<QQuickItem*>());
    // The fast way of hiding takes effect within the click, without settling.
    EXPECT_FALSE(IsActive(FindChild(frame, "Panel")));
}

} // namespace
} // namespace Client
