// The dialogues, played by the pointer in each of their three views, on lines made here.
#include "client/story/dialogue_runner.h"
#include <random>

#include "client/map/debris/trigger_animations.h"
#include "client/story/dialogue/sms_dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "logic/config/build/text_sheets.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Event = DialogLayoutEvent;

// An aggregate, so the tests fill it by position and the order of the fields matters. Fields left
// out take the defaults: {"Dialog_SignCleared_2"} is a line of the full view without layout events
// that waits for a tap, with Olvyn on the left and Grandma on the right.
struct Line {
    std::string Text;
    // DialogMode::None in a later line keeps the view of the line before it: the banner test gives
    // None to its second line and still reads that line's text from CompactText.
    DialogMode Mode = DialogMode::GenericDialog;
    std::vector<Event> Events = {};
    // False lets the dialogue run on past the line without a tap, as in
    // LinesWithoutWaitsRunThroughByThemselves.
    bool WaitConfirmation = true;
    DialogCharacterType Left = DialogCharacterType::Olvyn;
    DialogCharacterState LeftState = DialogCharacterState::Default;
    DialogCharacterType Right = DialogCharacterType::Grandma;
    DialogCharacterState RightState = DialogCharacterState::Default;
    bool NeedsTransition = false;
    /// The map object on which the line plays its trigger animation.
    std::string AnimatedObject = {};
};

// A component, so that a test can attach it to an item in the scene. The test does not hand it to
// the runner, and reads Played afterwards.
class RecordedTriggerAnimations : public Component, public ITriggerAnimations {
public:
    void PlayTriggerAnimation(const std::string& objectName, const std::string& trackName, const std::string& eventName,
                              const std::string& endStateName) override {
        // The four arguments become one string, so a single comparison checks their values and
        // their order. With the values that Element fills in, a play reads "StatueNotOnTheMap
        // Default Reveal Revealed": the skeleton name arrives as the event name.
        Played.push_back(objectName + " " + trackName + " " + eventName + " " + endStateName);
    }
    void StoreTriggerAnimationEngine(const std::string&, const std::string&) override {}

    std::vector<std::string> Played;
};

// Element turns short Line lists into the structures that the runner plays and keeps them alive,
// and _directorPasses counts how often the director reports a change. Tests compare that count
// with one taken just before the action they check, so passes from the set-up do not matter.
class DialogueRunnerTest : public ViewTest {
protected:
    DialogueRunnerTest() {
        Make("Story {}");
        // The lambda captures the fixture, so the subscription is kept in a member and not in a
        // local that would end with the constructor.
        _passes = Director::Instance()->SomethingHasChanged.Subscribe([this] { ++_directorPasses; });
    }

    // The instance is dereferenced without a null check, so this is for use after the constructor
    // has made the Story item.
    DialogueRunner& Runner() const { return *DialogueRunner::Instance(); }

    /// An element whose lines live as long as the test.
    const StoryElementInfo& Element(const std::string& id, const std::vector<Line>& lines, bool stealAllSteps = false) {
        // Each element has its own heap allocation, so the returned reference stays valid when a
        // later call makes the vector grow. RandomInterruptionsNeverLeaveADialogueThatCannotEnd
        // holds six such references at once.
        auto& element = _elements.emplace_back(std::make_unique<StoryElementInfo>());
        element->StoryDefinitionId = StoryDefinitionId::FromString(id);
        element->StealAllSteps = stealAllSteps;
        element->MusicTriggerIndex = StoryElementInfo::NoMusicTrigger;
        OrderedDictionary<DialogItemId, VantRef<DialogItemInfo>> items;
        for (const Line& line : lines) {
            auto& item = *_lines.emplace_back(std::make_unique<DialogItemInfo>());
            // The number counts the lines of the whole test, not those of the element, so ids stay
            // unique when elements share a name. The first "Taps" element gets Taps_1 and Taps_2,
            // the second one Taps_3 and Taps_4.
            item.DialogItemId = DialogItemId::FromString(id + "_" + std::to_string(_lines.size()));
            item.LocalizationId = line.Text;
            item.DialogMode = line.Mode;
            item.LeftCharacter = line.Left;
            item.LeftCharacterState = line.LeftState;
            item.RightCharacter = line.Right;
            item.RightCharacterState = line.RightState;
            item.WaitConfirmation = line.WaitConfirmation;
            item.NeedsTransition = line.NeedsTransition;
            item.LayoutEvents = line.Events;
            // A line without an object leaves the animation fields of its item as they were
            // constructed. With an object, the other three names are fixed, and the recorder's
            // test expects exactly these.
            if (!line.AnimatedObject.empty()) {
                item.AnimationGameObjectName = line.AnimatedObject;
                item.AnimationTrackName = "Default";
                item.AnimationSkeletonName = "Reveal";
                item.AnimationFinalState = "Revealed";
            }
            items.Add(item.DialogItemId, VantRef<DialogItemInfo>::FromItem(item));
        }
        element->DialogItems = std::move(items);
        return *element;
    }

    // The label is dereferenced unchecked, so it has to exist in the scene.
    std::string Shown(const char* labelName) const { return Find<Label>(labelName)->Text().toStdString(); }
    std::string ShownText() const { return Find<Label>("DialogueText")->Text().toStdString(); }

    int _directorPasses = 0;

private:
    std::vector<std::unique_ptr<StoryElementInfo>> _elements;
    std::vector<std::unique_ptr<DialogItemInfo>> _lines;
    // Members are destroyed in reverse order, so this one, declared last, goes before the lines
    // and elements above it.
    Vantor::Subscription _passes;
};

// For an opening line: both portraits and the bubble still have to appear.
const std::vector<Event> LeftSpeaks{Event::LeftCharacterAppearSpeaking, Event::RightCharacterAppearListening,
                                    Event::SpeechBubbleAppearLeft};
// For a line that follows LeftSpeaks: the portraits are already there and only exchange the roles
// of speaker and listener.
const std::vector<Event> RightSpeaks{Event::LeftCharacterListening, Event::RightCharacterSpeaking,
                                     Event::SpeechBubbleAppearRight};

TEST_F(DialogueRunnerTest, TheFullViewGoesOnAtEachTapOnItsTextAndEndsAfterTheLast) {
    const StoryElementInfo& scene =
        Element("MapFirstView", {{"Dialog_MapFirstView_1", DialogMode::GenericDialog, LeftSpeaks},
                                 {"Dialog_MapFirstView_2", DialogMode::GenericDialog, RightSpeaks}});
    // The half second is a delay before the first line. Until it is over the dialogue counts as
    // neither completed nor shown, which are two separate states.
    Runner().StartPlaybackOf(scene, 0.5f);
    EXPECT_FALSE(Runner().IsDialogCompleted());
    EXPECT_FALSE(Runner().IsDialogueShown());
    Advance(1);
    ASSERT_TRUE(Runner().IsDialogueShown());
    EXPECT_EQ(ShownText(), "There it is, Olvyn. Vellmoor. I have not turned this key in thirty years.");
    EXPECT_EQ(Find<Label>("LeftName")->Text(), "Olvyn");
    EXPECT_EQ(Find<Label>("RightName")->Text(), "Grandma Hestel");
    Screenshot("dialogue_generic");

    Click("DialogueTextBox");
    Step();
    EXPECT_EQ(ShownText(), "You said it needed a little dusting!");
    // The index counts from zero, so 1 is the second line.
    EXPECT_EQ(Runner().DialogueIndex(), 1);
    Advance(0.5);

    const int passesBefore = _directorPasses;
    Click(Vector2{540, 700}); // above the text box: the lower catcher still takes it
    Step();
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_FALSE(Runner().IsDialogueShown());
    // The completion's pass, and the report's.
    EXPECT_EQ(_directorPasses - passesBefore, 2);
    // Completion comes first and the switching off of the view one frame later, so the checks on
    // DialogSystem and on the mode need this extra step.
    Step();
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
    EXPECT_EQ(Runner().CurrentMode(), DialogMode::None);
}

// Only a dialogue that steals all steps takes a tap far from it, and moves on at it; the others leave such a tap to the
// map, which a scene among them (the full view, or a banner that may be skipped) keeps from its objects. A banner that
// gives a hint leaves the map wholly usable.
TEST_F(DialogueRunnerTest, OnlyADialogueThatStealsAllStepsTakesTapsFarFromItAndAScenesMapIsDeaf) {
    const std::vector<Event> banner{Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking};
    // TakesAll is expected of IsWorldInputBlocked and decides whether the far tap moves the
    // dialogue on. MapDeaf is expected of HoldsTheMapsTaps. The full view that does not steal
    // shows that they differ: its far tap is not taken, yet the map is kept from it.
    struct Case {
        const char* Name;
        const char* Id;
        DialogMode Mode;
        bool Steals;
        bool TakesAll;
        bool MapDeaf;
    };
    // The last case differs from the plain hint only in its id, so it is the id that makes a
    // banner a scene here.
    for (const Case& use : {Case{"full view", "Taps", DialogMode::GenericDialog, false, false, true},
                            Case{"full view that steals", "Taps", DialogMode::GenericDialog, true, true, true},
                            Case{"hint", "Taps", DialogMode::CompactDialog, false, false, false},
                            Case{"hint that steals", "Taps", DialogMode::CompactDialog, true, true, true},
                            Case{"banner scene", "MapGateOpen", DialogMode::CompactDialog, false, false, true}}) {
        SCOPED_TRACE(use.Name);
        const std::vector<Event> events = use.Mode == DialogMode::GenericDialog ? LeftSpeaks : banner;
        // The second line makes a taken tap visible as a move of the index from 0 to 1. With one
        // line the tap would end the dialogue instead.
        Runner().StartPlaybackOf(
            Element(use.Id, {{"Dialog_SignCleared_1", use.Mode, events}, {"Dialog_SignCleared_2"}}, use.Steals), 0);
        Advance(0.5);
        EXPECT_EQ(Runner().IsWorldInputBlocked(), use.TakesAll);
        EXPECT_EQ(Runner().HoldsTheMapsTaps(), use.MapDeaf);
        // The y coordinate grows upwards from the bottom of the screen, so 1500 is far above both
        // the banner and the text box.
        Click(Vector2{540, 1500}); // near the top of the screen
        Step(3);
        EXPECT_EQ(Runner().DialogueIndex(), use.TakesAll ? 1 : 0);
        // Clears the dialogue for the next case, and shows that neither hold on the input outlives
        // it, also where all steps were stolen.
        Runner().ForceHideDialog();
        Step(2);
        EXPECT_FALSE(Runner().IsWorldInputBlocked());
        EXPECT_FALSE(Runner().HoldsTheMapsTaps());
    }
}

TEST_F(DialogueRunnerTest, TheBannerGoesOnWhenItIsTappedAndShowsATransitionsTextAtOnce) {
    const std::vector<Event> appear{Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking,
                                    Event::WaitForAnimationsToComplete, Event::None};
    // By position, the first true is WaitConfirmation and the last one NeedsTransition. The first
    // line therefore waits for a tap and also asks for a transition, and its text must still be
    // there after one second.
    Runner().StartPlaybackOf(
        Element("MergeIntroFirstMerge",
                {{"Dialog_MergeIntroFirstMerge_1", DialogMode::CompactDialog, appear, true, DialogCharacterType::Olvyn,
                  DialogCharacterState::Thinking, DialogCharacterType::None, DialogCharacterState::NoChange, true},
                 {"Dialog_MergeIntroSecondMerge_1", DialogMode::None, {Event::SpeechBubbleAppearLeft}}}),
        0);
    Advance(1);
    EXPECT_EQ(Runner().CurrentMode(), DialogMode::CompactDialog);
    EXPECT_EQ(Shown("CompactText"), "Two planks, just alike. Drag one onto the other.");
    EXPECT_EQ(Shown("CompactName"), "Olvyn");
    EXPECT_EQ(Find<Skeleton>("CompactPortrait")->SkinName(), "Thinking");
    EXPECT_FALSE(Runner().IsWorldInputBlocked());
    Screenshot("dialogue_compact");

    Click("CompactBanner");
    Step(3); // the close button's press takes two frames
    EXPECT_EQ(Shown("CompactText"), "It worked! Now the two piles.");
    // A second tap during the press counts once.
    Click("CompactBanner");
    Click("CompactBanner");
    Step(4);
    EXPECT_TRUE(Runner().IsDialogCompleted());
}

// A start replaces the line on screen only once its delay is over, as a lesson's does after half a second: until then
// the old line stays up, and a tap on it, on the banner's arrow or on the full view's text, brings the new one's first
// line at once. It neither leaves the arrow dead nor moves the waiting dialogue on past a line that it never showed.
TEST_F(DialogueRunnerTest, ATapOnTheLineThatAWaitingStartReplacesBringsTheNewFirstLineAtOnce) {
    const std::vector<Event> appear{Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking};
    // Tapped is the item to click and Shown the label that carries the text, so the same steps run
    // on the banner and on the full view.
    struct Case {
        const char* Name;
        DialogMode Mode;
        const char* Tapped;
        bool Lesson;
        std::string Shown;
    };
    const Case cases[] = {
        {"a banner, then a lesson", DialogMode::CompactDialog, "CompactBanner", true, "CompactText"},
        {"the full view, then a scene", DialogMode::GenericDialog, "DialogueTextBox", false, "DialogueText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Event>& events = c.Mode == DialogMode::CompactDialog ? appear : LeftSpeaks;
        // Both old lines use the same view as the new start, so the same label shows which
        // dialogue is on screen.
        Runner().StartPlaybackOf(Element("MapFirstView", {{"Dialog_MapFirstView_1", c.Mode, events},
                                                          {"Dialog_MapFirstView_2", c.Mode, events}}),
                                 0);
        Advance(1);
        const std::string oldLine = Shown(c.Shown.c_str());
        // A tap that wrongly moved on past the first new line would be noticed in both cases: the
        // scene would show its second line with index 1, and the lesson, having one line, would be
        // completed.
        const StoryElementInfo& next = Element(
            "MergeIntroFirstMerge", c.Lesson ? std::vector<Line>{{"Dialog_MergeIntroFirstMerge_1", c.Mode, events}}
                                             : std::vector<Line>{{"Dialog_MergeIntroFirstMerge_1", c.Mode, events},
                                                                 {"Dialog_MergeIntroSecondMerge_1", c.Mode, events}});
        if (c.Lesson)
            Runner().StartLessonOf(next, 0.5f);
        else
            Runner().StartPlaybackOf(next, 0.5f);
        // One frame is well within the delay of half a second, so the new start is still waiting
        // when the tap comes.
        Step();
        ASSERT_EQ(Shown(c.Shown.c_str()), oldLine) << "the old line waits with the new start";
        Click(c.Tapped);
        Step(3); // the banner's press takes two frames
        EXPECT_EQ(Shown(c.Shown.c_str()), "Two planks, just alike. Drag one onto the other.");
        EXPECT_EQ(Runner().DialogueIndex(), 0);
        EXPECT_FALSE(Runner().IsDialogCompleted());
        EXPECT_TRUE(Runner().IsDialogueShown());
        // Goes past the moment at which the delay would have ended, so a start still pending from
        // it would show up as a changed line.
        Advance(1);
        EXPECT_EQ(Shown(c.Shown.c_str()), "Two planks, just alike. Drag one onto the other.");
        // Both cases start their new dialogue under this id, so one call ends either and leaves
        // the runner free for the next case.
        Runner().EndIfPlaying("MergeIntroFirstMerge");
        Advance(1);
    }
}

TEST_F(DialogueRunnerTest, ThePhoneAddsAMessageForEachLineOnTheSideThatTheEventsChoose) {
    // Fixes the people, Grandma on the left and Olvyn on the right, and leaves their states
    // unchanged, so the lines differ only in text and events.
    const auto sms = [](std::string text, std::vector<Event> events) {
        return Line{std::move(text),
                    DialogMode::SMS,
                    std::move(events),
                    true,
                    DialogCharacterType::Grandma,
                    DialogCharacterState::NoChange,
                    DialogCharacterType::Olvyn,
                    DialogCharacterState::NoChange};
    };
    Runner().StartPlaybackOf(Element("Texts", {sms("Dialog_GardenUnlocked_1", {Event::LeftSMS}),
                                               sms("Dialog_GardenUnlocked_2", {Event::SpeechBubbleNext}),
                                               sms("Dialog_FairOpens_1", {Event::SpeechBubbleNext}),
                                               sms("Dialog_FairOpens_2", {Event::RightSMS})}),
                             0);
    Advance(0.7);
    // The side is read from the view itself, since the number of messages in the thread does not
    // tell on which side the last one stands.
    const auto* view = GetComponentInChildren<SMSDialogueRunner>(Find("DialogSystem"), Search::All);
    QQuickItem* thread = Find("SmsThread");
    EXPECT_EQ(ChildCount(thread), 1);
    EXPECT_TRUE(view->IsLeftActive());
    // The first line is already in the thread, so three taps bring it to 1 + 3 = 4 messages. The
    // fourth line's RightSMS then has the right side active.
    for (int tap = 0; tap < 3; ++tap) {
        Click("DialogueCompactBlocker");
        Advance(0.7);
    }
    EXPECT_EQ(ChildCount(thread), 4);
    EXPECT_FALSE(view->IsLeftActive());
    Screenshot("dialogue_sms");

    // A tap after the last line ends the dialogue and also empties the thread, so the next
    // conversation does not start below old messages.
    Click("DialogueCompactBlocker");
    Step(4);
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_EQ(ChildCount(thread), 0);
}

TEST_F(DialogueRunnerTest, TheSkipButtonShowsForListedStepsAndEndsTheDialogueOnce) {
    // This id is not among the steps that may be skipped, while XMas2021Decoration05 below is. The
    // opening line is the same in both, so the id decides whether the button shows.
    Runner().StartPlaybackOf(Element("FairOpens", {{"Dialog_FairOpens_1", DialogMode::GenericDialog, LeftSpeaks}}), 0);
    Advance(0.5);
    EXPECT_FALSE(IsActive(Find("SkipButton")));
    Runner().ForceHideDialog();
    Step(2);

    Runner().StartPlaybackOf(
        Element("XMas2021Decoration05",
                {{"Dialog_FairOpens_1", DialogMode::GenericDialog, LeftSpeaks}, {"Dialog_FairOpens_2"}}),
        0);
    Advance(0.5);
    ASSERT_TRUE(IsActive(Find("SkipButton")));
    const int passesBefore = _directorPasses;
    Click("SkipButton");
    // Checked without a frame in between: the click itself completes the dialogue and sets the
    // state to Hidden. Only DialogSystem is given further frames to switch off.
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_EQ(Runner().State(), DialogState::Hidden);
    // The hide's report, and the skip's own pass.
    EXPECT_EQ(_directorPasses - passesBefore, 2);

    // A tap that is still on its way finds the dialogue over, and shows no further line; nor does a second skip, or a
    // force-hide, report it again.
    Runner().NextStep();
    Runner().SkipButtonAction();
    Runner().ForceHideDialog();
    Step(2);
    // A second line exists, so an index still at 0 shows that NextStep did not move on after the
    // skip.
    EXPECT_EQ(Runner().DialogueIndex(), 0);
    EXPECT_EQ(_directorPasses - passesBefore, 2);
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
}

TEST_F(DialogueRunnerTest, LinesWithoutWaitsRunThroughByThemselves) {
    // Events that are the phone's, or nobody's, pass the full view by.
    Runner().StartPlaybackOf(
        Element(
            "Chain",
            {{"", DialogMode::GenericDialog, {Event::None, Event::LeftSMS, Event::WaitForAnimationsToComplete}, false},
             {"", DialogMode::None, {Event::LeftCharacterSpeaking}, false},
             {"Dialog_SignCleared_1", DialogMode::None, {}, false}}),
        0);
    // Nothing is tapped: each of the three lines has WaitConfirmation set to false, and a few
    // frames are enough for the whole chain.
    Step(4);
    EXPECT_TRUE(Runner().IsDialogCompleted());
}

TEST_F(DialogueRunnerTest, ALinesAnimationIsStoredAlsoForAnObjectThatTheMapDoesNotShow) {
    // The recorder is attached before the playback starts, so that the line's animation finds it.
    auto* animations = AddComponent<RecordedTriggerAnimations>(Make("Item {}"));
    Line line{"Dialog_StatueUnveiled_1"};
    // Set by name because AnimatedObject is the last field: by position, every field before it
    // would have to be written out.
    line.AnimatedObject = "StatueNotOnTheMap";
    Runner().StartPlaybackOf(Element("Statue", {line}), 0);
    Step(2);
    EXPECT_THAT(animations->Played, testing::ElementsAre("StatueNotOnTheMap Default Reveal Revealed"));
}

TEST_F(DialogueRunnerTest, AnElementWithoutLinesEndsAfterItsDelayWithoutShowingAnything) {
    Runner().StartPlaybackOf(Element("Empty", {}), 0.2f);
    Step();
    // One frame is shorter than the delay of 0.2 seconds, so even an element without lines is not
    // over at once.
    EXPECT_FALSE(Runner().IsDialogCompleted());
    const int passesBefore = _directorPasses;
    Advance(0.3);
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_FALSE(Runner().IsDialogueShown());
    // The same two passes as for a dialogue that ends at a tap, so whatever waits for the director
    // hears of an empty element too.
    EXPECT_EQ(_directorPasses - passesBefore, 2);
    Step();
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
}

TEST_F(DialogueRunnerTest, ADialogueEndedDuringItsWaitIsReportedOnceAndNeverShown) {
    // Advanced past in the frame in which their wait ends: an element without lines, and a line that takes every tap.
    Runner().StartPlaybackOf(Element("Empty", {}), 0);
    // Taken after the start, so that only passes caused by the ending are counted.
    const int passesBefore = _directorPasses;
    // No frame has run since the start, so this call meets a dialogue that is still waiting, even
    // with a delay of zero.
    Runner().NextStep();
    Advance(1);
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_EQ(_directorPasses - passesBefore, 2);

    Runner().StartPlaybackOf(Element("Held", {{"Dialog_SignCleared_1"}}, /*stealAllSteps=*/true), 0);
    Runner().NextStep();
    Advance(1);
    EXPECT_TRUE(Runner().IsDialogCompleted());
    EXPECT_FALSE(Runner().IsDialogueShown());
    // The element steals all steps, so the world's input would stay blocked if ending it during
    // its wait did not release it.
    EXPECT_FALSE(Runner().IsWorldInputBlocked());
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
    // The count still runs from the start of the test: two passes for the empty element and two
    // for this one make four.
    EXPECT_EQ(_directorPasses - passesBefore, 4);
}

TEST_F(DialogueRunnerTest, CoveringTheScreenEndsAWaitingDialogueAndReportsItOnce) {
    Runner().StartPlaybackOf(Element("Waiting", {{"Dialog_SignCleared_1"}}), 1);
    Step();
    const int passesBefore = _directorPasses;
    Runner().ShowScreenTransition({});
    // The cover completes the dialogue within the call, before another frame runs.
    EXPECT_TRUE(Runner().IsDialogCompleted());
    // Longer than the delay of one second, so a wait that went on under the cover would end here
    // and add a second pass or show the dialogue.
    Advance(1.5);
    EXPECT_EQ(_directorPasses - passesBefore, 1);
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
    Runner().HideScreenTransition();
}

TEST_F(DialogueRunnerTest, APersonCrossingToTheOtherSideLeavesThatSideEmpty) {
    // Kestin starts on the right, crosses to the left in the second line and back in the third.
    // The side that a line does not mean to change has NoChange.
    Runner().StartPlaybackOf(
        Element("Sides", {{"Dialog_SignCleared_1", DialogMode::GenericDialog, LeftSpeaks, true,
                           DialogCharacterType::Olvyn, DialogCharacterState::Default, DialogCharacterType::Kestin},
                          {"Dialog_SignCleared_2",
                           DialogMode::None,
                           {},
                           true,
                           DialogCharacterType::Kestin,
                           DialogCharacterState::Worried,
                           DialogCharacterType::NoChange,
                           DialogCharacterState::NoChange},
                          {"Dialog_SignCleared_1",
                           DialogMode::None,
                           {},
                           true,
                           DialogCharacterType::NoChange,
                           DialogCharacterState::NoChange,
                           DialogCharacterType::Kestin,
                           DialogCharacterState::Joyous}}),
        0);
    Advance(0.5);
    Click("DialogueTextBox");
    Step();
    auto* view = GetComponentInChildren<GenericDialogRunner>(Find("DialogSystem"), Search::All);
    EXPECT_EQ(view->LeftCharacterType(), DialogCharacterType::Kestin);
    // NoChange alone would keep Kestin on the right as well. As the line puts the same person on
    // the left, the right side is emptied, so nobody stands on both sides.
    EXPECT_EQ(view->RightCharacterType(), DialogCharacterType::None);
    EXPECT_EQ(Find<Skeleton>("LeftPicture")->SkinName(), "Worried");
    Click("DialogueTextBox");
    Step();
    EXPECT_EQ(view->RightCharacterType(), DialogCharacterType::Kestin);
    EXPECT_EQ(Find<Skeleton>("RightPicture")->SkinName(), "Joyous");
    Screenshot("dialogue_kestin");
}

TEST_F(DialogueRunnerTest, TheHandCanPointAtTheBannersCloseButtonAndGoBackWhereItCameFrom) {
    Runner().StartPlaybackOf(
        Element("StartOpeningTheFirstChest", {{"Dialog_MergeIntroFirstTap_1",
                                               DialogMode::CompactDialog,
                                               {Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking}}}),
        0);
    Advance(0.5);
    QQuickItem* hand = Find("TutorialHand");
    // The parent is noted before the hand is moved, since pointing at an element puts the hand
    // under that element.
    QQuickItem* home = ParentOf(hand);
    TutorialHandController::Instance()->StartTapAtUIElement(TutorialUIElement::TopDialogue, -10, -10, 0.5f);
    EXPECT_EQ(ParentOf(hand), Find("CompactClose"));
    // The offset passed to StartTapAtUIElement becomes the hand's position relative to the close
    // button.
    EXPECT_THAT(LocalPosition(hand), IsNear(-10, -10));
    Advance(1);
    Screenshot("tutorial_hand_on_banner");

    // Taken while the hand is still under the button. The reset changes its parent but has to keep
    // its place on screen, so the two world positions are compared and not the local ones.
    const Vector2 pointedAt = WorldPosition(hand);
    TutorialHandController::Instance()->ResetTutorialHand();
    EXPECT_EQ(ParentOf(hand), home);
    EXPECT_THAT(WorldPosition(hand), IsNear(pointedAt.x(), pointedAt.y()));
}

TEST_F(DialogueRunnerTest, TheSpeakerGrowsWithItsNamePlateWhileTheListenersPlateMakesWay) {
    Runner().StartPlaybackOf(Element("Talk", {{"Dialog_SignCleared_1", DialogMode::GenericDialog, LeftSpeaks},
                                              {"Dialog_SignCleared_2", DialogMode::None, RightSpeaks}}),
                             0);
    Advance(1);
    // The speaker is drawn at 1.25 times the size and the listener at 1. The two swap at the tap,
    // and only the speaker's plate is active.
    EXPECT_THAT(LocalScale(Find("LeftPortrait")), IsNear(1.25f, 1.25f));
    EXPECT_TRUE(IsActive(Find("LeftNamePlate")));
    EXPECT_FALSE(IsActive(Find("RightNamePlate")));
    // The portraits stand mirrored, 230 in from either side at the same height, and the speaker's
    // growth does not shift that anchored position.
    EXPECT_THAT(AnchoredPosition(Find("LeftPortrait")), IsNear(230, 260));
    EXPECT_THAT(AnchoredPosition(Find("RightPortrait")), IsNear(-230, 260));

    Click("DialogueTextBox");
    Advance(1);
    EXPECT_THAT(LocalScale(Find("LeftPortrait")), IsNear(1, 1));
    EXPECT_THAT(LocalScale(Find("RightPortrait")), IsNear(1.25f, 1.25f));
    EXPECT_FALSE(IsActive(Find("LeftNamePlate")));
    EXPECT_TRUE(IsActive(Find("RightNamePlate")));
}

// The speaker's name plate grows by a quarter, and still keeps within the text box that it stands on, on a tall phone,
// a phone and a tablet; its name keeps the room at the plate's ends that a button keeps beside its caption, in every
// language.
TEST_F(DialogueRunnerTest, TheSpeakersNamePlateKeepsOverItsTextBoxAndItsNameClearOfThePlatesEnds) {
    // The outline and the fit's tolerance leave a one-line text a hair wider than its natural width.
    constexpr qreal OneLineTolerance = 1.02;
    // An invisible button, used only to read its side padding, so the plates are measured against
    // the kit's own value and not a copied number.
    QQuickItem* kitButton = Make("Button { visible: false }");
    // Call it while the named plate's person speaks, so that the plate is measured as it is drawn
    // at its larger size. The first half compares plate and text box in world units, the second
    // half works in the plate's own units, where the growth cancels out.
    const auto expectClear = [&](const std::string& where, const char* plateName, const char* labelName) {
        QQuickItem* plate = Find(plateName);
        const Rect drawn = WorldRect(plate);
        const Rect box = WorldRect(Find("DialogueTextBox"));
        EXPECT_GE(drawn.X, box.X) << where << " " << plateName << " stands out of its text box";
        EXPECT_LE(drawn.Max().x(), box.Max().x()) << where << " " << plateName << " stands out of its text box";

        auto* label = Find<Label>(labelName);
        const qreal fullSize = label->property("fontSize").toReal();
        // The natural width belongs to the full font size, so it is scaled down to the size really
        // shown and capped at the label's width. A name 200 wide at size 40, shown at 30, counts
        // as 150.
        const qreal textWidth = std::min(label->width(), label->implicitWidth() * label->ShownPixelSize() / fullSize);
        // The text is taken as centred in its label: 150 of text in a label of 180 starts 15 in
        // from the label's edge, which is then mapped into the plate.
        const qreal textStart = label->mapToItem(plate, QPointF((label->width() - textWidth) / 2, 0)).x();
        const qreal textEnd = textStart + textWidth;
        // The height has to be set before the padding is read below, so that the padding is the
        // one for a button as high as this plate.
        kitButton->setHeight(plate->height());
        // Dividing by the tolerance lowers the demand slightly: a padding of 20 asks for about
        // 19.6.
        const qreal room = kitButton->property("sidePadding").toReal() / OneLineTolerance;
        const std::string name = label->Text().toStdString();
        EXPECT_GE(textStart, room) << where << " " << name << " runs to its plate's end";
        EXPECT_GE(plate->width() - textEnd, room) << where << " " << name << " runs to its plate's end";
    };

    // Hestel's name is the longest of those that stand on the plates.
    const StoryElementInfo& talk =
        Element("Talk", {{"Dialog_SignCleared_1", DialogMode::GenericDialog, LeftSpeaks, true,
                          DialogCharacterType::Grandma, DialogCharacterState::Default, DialogCharacterType::Olvyn},
                         {"Dialog_SignCleared_2", DialogMode::GenericDialog, RightSpeaks}});
    // The languages come from the content folder's own sheets, so one added there is measured too
    // without a change here.
    for (const Vantor::LocalizationLanguage& language :
         GameLogic::ReadTextSheets(VELLMOOR_SOURCE_DIR "/content/texts")) {
        LocMan::UseLanguage(Vantor::MakeShared<Vantor::LocalizationLanguage>(language));
        // At a height of 960 these widths give 9:20, 9:16 and 3:4.
        for (const int width : {432, 540, 720}) {
            ResizeWindow(width, 960);
            const std::string where = language.LanguageId.ToString() + " at " + std::to_string(width) + "x960";
            // The second line of talk falls back to the default people, so Hestel speaks from the
            // left first and then from the right, and her long name is measured on both plates.
            Runner().StartPlaybackOf(talk, 0);
            Advance(1);
            expectClear(where, "LeftNamePlate", "LeftName");
            Click("DialogueTextBox");
            Advance(1);
            expectClear(where, "RightNamePlate", "RightName");
            Click("DialogueTextBox");
            Advance(1);
            // Stops the test here if the second tap did not end the dialogue, since the next round
            // would otherwise measure on top of the old one.
            ASSERT_TRUE(Runner().IsDialogCompleted()) << where;
        }
    }
}

// Taps anywhere, skips, covers, pauses and new starts in any order: the runner neither fails nor gets stuck, and the
// last dialogue still ends at the player's taps.
TEST_F(DialogueRunnerTest, RandomInterruptionsNeverLeaveADialogueThatCannotEnd) {
    // A vector cannot hold plain references, hence the wrappers. The elements cover the three
    // views, a mix of views with a line that runs on by itself, and an element without lines.
    const std::vector<std::reference_wrapper<const StoryElementInfo>> elements{
        Element("MapFirstView", {{"Dialog_MapFirstView_1", DialogMode::GenericDialog, LeftSpeaks},
                                 {"Dialog_MapFirstView_2", DialogMode::None, RightSpeaks}}),
        Element("XMas2021Intro", {{"Dialog_SignCleared_1", DialogMode::GenericDialog, LeftSpeaks}}),
        Element("MergeIntroFirstMerge", {{"Dialog_MergeIntroFirstMerge_1",
                                          DialogMode::CompactDialog,
                                          {Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking}}}),
        Element("Texts", {{"Dialog_GardenUnlocked_1", DialogMode::SMS, {Event::LeftSMS}},
                          {"Dialog_GardenUnlocked_2", DialogMode::SMS, {Event::SpeechBubbleNext}}}),
        Element("Mixed", {{"Dialog_FairOpens_1", DialogMode::GenericDialog, LeftSpeaks},
                          {"Dialog_FairOpens_2", DialogMode::CompactDialog, {Event::SpeechBubbleAppearLeft}},
                          {"", DialogMode::None, {}, false}}),
        Element("Empty", {}),
    };
    // The fixed seed makes the engine yield the same numbers in each run, so a failure can be
    // repeated, and the trace names the step.
    std::mt19937 random(7);
    // Gives 0 to bound - 1. The bound must be above zero because it is the divisor.
    const auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    bool covered = false;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        // Values 0 to 5 pick one interruption each, while 6, 7 and 8 fall to the default, so a
        // third of the draws are taps at random places.
        switch (below(9)) {
            // The delay is 0, 0.2 or 0.4 seconds, so later steps can hit a dialogue that is still
            // waiting.
            case 0: Runner().StartPlaybackOf(elements[below(elements.size())], below(3) * 0.2f); break;
            case 1: Runner().NextStep(); break;
            case 2: Runner().ForceHideDialog(); break;
            case 3:
                // std::exchange flips the flag and returns its old value: from false it becomes
                // true and the cover is shown, from true it becomes false and the cover is taken
                // away.
                if (std::exchange(covered, !covered))
                    Runner().HideScreenTransition();
                else
                    Runner().ShowScreenTransition({});
                break;
            case 4:
                if (IsActive(Find("SkipButton"))) Click("SkipButton");
                break;
            // The frame between the two calls runs while the window is minimized, so the runner
            // goes through a real pause.
            case 5: SetMinimized(true), Step(), SetMinimized(false); break;
            default: Click(Vector2(static_cast<float>(below(1080)), static_cast<float>(below(1920)))); break;
        }
        // Zero frames are possible as well, so two interruptions can fall into the same frame.
        Step(below(4));
    }
    // The random steps may stop with the cover still up, and the last dialogue has to be played on
    // an uncovered screen.
    if (covered) Runner().HideScreenTransition();
    Advance(0.5);

    Runner().StartPlaybackOf(elements[0], 0);
    Advance(0.5);
    // This element has two lines and needs two taps. The limit of four leaves some room and turns
    // a stuck runner into a failed check, not an endless loop.
    for (int tap = 0; tap < 4 && !Runner().IsDialogCompleted(); ++tap) {
        Click("DialogueTextBox");
        Advance(0.3);
    }
    EXPECT_TRUE(Runner().IsDialogCompleted());
    Step(2);
    EXPECT_FALSE(IsActive(Find("DialogSystem")));
}

// The banner's press takes two frames. Whatever ends the dialogue meanwhile switches the runner off with the press
// unfinished, and the next banner must still take its taps.
TEST_F(DialogueRunnerTest, ABannerEndedDuringItsPressLeavesTheNextBannerAnsweringTaps) {
    const std::vector<Event> appear{Event::SpeechBubbleAppearLeft, Event::LeftCharacterAppearSpeaking};
    // The return type is written out because a lambda would otherwise deduce a plain value and
    // return a copy of the element, not the one that the fixture keeps alive.
    const auto banner = [&](const std::string& id) -> const StoryElementInfo& {
        return Element(id, {{"Dialog_MergeIntroFirstMerge_1", DialogMode::CompactDialog, appear},
                            {"Dialog_MergeIntroSecondMerge_1", DialogMode::None, appear}});
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a skip", [this] { Runner().ForceHideDialog(); }},
        {"the cover of a change of view", [this] { Runner().ShowScreenTransition({}); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        Runner().StartPlaybackOf(banner("MapFromVellmoorToGarage"), 0);
        Advance(1);
        Click("CompactBanner");
        // Follows the click without a frame in between, so the press of two frames is still
        // unfinished when the dialogue ends.
        end();
        Advance(0.5);
        // Runs after both endings, also after the skip, for which no cover was shown.
        Runner().HideScreenTransition();
        ASSERT_FALSE(IsActive(Find("DialogSystem")));

        Runner().StartPlaybackOf(banner("MergeIntroFirstMerge"), 0);
        Advance(1);
        Click("CompactBanner");
        Step(3);
        EXPECT_EQ(Shown("CompactText"), "It worked! Now the two piles.");
        // A button left in the middle of its press would keep another scale, so the size of 1
        // shows that the press ran to its end.
        EXPECT_EQ(LocalScale(Find("CompactClose")), Vector2(1, 1));
        Click("CompactBanner");
        Step(3);
        EXPECT_TRUE(Runner().IsDialogCompleted());
        Advance(1);
    }
}

} // namespace
} // namespace Client
