#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/animation/view_sounds.h"
#include "client/ui/buttons/skeleton_buttons.h"
#include "client/ui/buttons/toggle_buttons.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class AnimationTest : public ViewTest {
protected:
    AnimationTest() {
        AddAsset("doll.skeleton.json", R"({
            "bones": [{"name": "root", "scale": 5}, {"name": "arm", "parent": "root", "scale": 2},
                      {"name": "hand", "parent": "arm", "scale": [3, 4], "at": [1, 2]}],
            "skins": {"Music": {}},
            "animations": {"Idle": {"duration": 1}, "Appear": {"duration": 1.5, "events": [[0, "SfxPop"]]},
                "Disappear": {"duration": 0.5}, "Tapped": {"duration": 1}, "Spin": {"duration": 1}, "On": {"duration": 1},
                "Off": {"duration": 1}, "Fill": {"root": {"move": [[0, 0], [2, 100]]}}}})");
        AddAsset("doll.states.json", R"({"tracks": [{"trackName": "Default",
            "states": [{"name": "Idle", "isDefault": true, "repeat": true}, {"name": "Appear"}, {"name": "Disappear"},
                       {"name": "Tapped"}, {"name": "Spin"}, {"name": "Off", "noAnimation": true}, {"name": "Unpainted"}],
            "transitions": [{"from": "*", "to": "Disappear", "onEvent": "Tapped"}, {"from": "Idle", "to": "Tapped", "onEvent": "Tapped"},
                {"from": "*", "to": "Spin", "onEvent": "Tapped"}, {"from": "*", "to": "Appear", "onEvent": "Appear"},
                {"from": "*", "to": "Disappear", "onEvent": "Disappear"}, {"from": "*", "to": "Unpainted", "onEvent": "Vanish"},
                {"from": "Unpainted", "to": "Off", "onEvent": "Rest"},
                {"from": "Appear", "to": "Idle", "onEvent": "event_playback_ended"},
                {"from": "Idle", "to": "Spin", "onEvent": "event_playback_ended"}]}]})");
        AddAsset("two.states.json", R"({"tracks": [
            {"trackName": "Default", "states": [{"name": "Idle", "isDefault": true, "repeat": true}, {"name": "Spin"}]},
            {"trackName": "Toggle", "states": [{"name": "On"}, {"name": "Off"}],
             "transitions": [{"from": "*", "to": "On", "onEvent": "On"}, {"from": "*", "to": "Off", "onEvent": "Off"}]}]})");
    }

    void MakeDoll(const QString& more = {}, const QString& states = "doll") {
        _doll =
            Make("AnimatedSkeleton { objectName: 'Doll'; source: 'doll'; statesFile: '" + states + "'; " + more + "}");
        _handler = RequireComponent<SkeletonHandler>(_doll);
        _runner = RequireComponent<AnimationRunner>(_doll);
    }

    QString Playing(int track = 0) const {
        const TrackEntry* entry = _handler->Skeleton()->CurrentEntry(track);
        return entry ? entry->Animation->Name : QString();
    }

    QQuickItem* _doll = nullptr;
    SkeletonHandler* _handler = nullptr;
    AnimationRunner* _runner = nullptr;
};

TEST_F(AnimationTest, HandlerLogsAMissingOneShotAndMeasuresAtItsTimeScale) {
    MakeDoll();
    Step();
    _handler->PlayAnimationOnce("Fly", 0);
    EXPECT_TRUE(TakeError("Fly"));
    EXPECT_FALSE(_handler->CheckIfTrackIsPlayingAnimation(0));

    _handler->SetTimeScale(2);
    EXPECT_EQ(_handler->GetDurationOfAnimation("Appear"), 0.75f);
    EXPECT_EQ(_handler->GetDurationOfAnimation("Fly"), -1);

    const Bone hand = _handler->Skeleton()->FindBone("hand");
    EXPECT_THAT(SkeletonCalculationsHelper::GetScale(hand, {1, 10}), IsNear(6, 80));
    EXPECT_THAT(SkeletonCalculationsHelper::GetScaledPosition(hand), IsNear(3, 8));
}

TEST_F(AnimationTest, HandlerKeepsOneListenerForEachOwnerAndPassesEventsToTheAudio) {
    MakeDoll("runner.playbackDefaultAtStart: false");
    std::string heard;
    const auto subscription =
        ViewSounds::Instance().SkeletonEvent.Subscribe([&](const std::string& name) { heard += name; });
    QObject owner;
    for (int i = 0; i < 2; ++i) _handler->RegisterForCompleteEvent(&owner, [&](const TrackEntry&) { heard += "!"; });
    _handler->PlayAnimationOnce("Appear", 0);
    Advance(2);
    _handler->DeregisterCompleteEvent(&owner);
    _handler->PlayAnimationOnce("Spin", 0);
    Advance(2);
    EXPECT_EQ(heard, "SfxPop!");
}

TEST_F(AnimationTest, DelayedStopFreezesOnlyAnIdleSkeletonAndCanAlwaysBeCancelled) {
    MakeDoll();
    const auto frozenLater = [&] {
        Advance(5.1);
        return _handler->Skeleton()->Frozen;
    };
    _handler->DisableSkeletonUpdatesAfterDelay();
    EXPECT_FALSE(frozenLater());

    _handler->ClearTrack(0);
    _handler->DisableSkeletonUpdatesAfterDelay();
    _handler->DisableSkeletonUpdatesAfterDelay();
    _handler->EnableSkeletonUpdates();
    EXPECT_FALSE(frozenLater());

    _handler->DisableSkeletonUpdatesAfterDelay();
    EXPECT_TRUE(frozenLater());
}

TEST_F(AnimationTest, AnExactTransitionWinsAndOtherwiseTheLastFromAnyState) {
    MakeDoll();
    _runner->HandleManualEvent("Tapped");
    EXPECT_EQ(Playing(), "Tapped");
    _runner->HandleManualEvent("Tapped");
    EXPECT_EQ(Playing(), "Spin");

    _runner->ResetState();
    EXPECT_EQ(Playing(), "Spin");
    _runner->HandleManualEvent("Tapped");
    EXPECT_EQ(Playing(), "Tapped");

    MakeDoll("runner.playbackDefaultAtStart: false");
    _runner->HandleManualEvent("Tapped");
    EXPECT_EQ(Playing(), "Spin");
}

TEST_F(AnimationTest, AOneShotLeadsOnByItselfAndALoopNeverDoes) {
    MakeDoll();
    EXPECT_EQ(_runner->GetDurationForEvent("Appear"), 1.5f);
    EXPECT_EQ(_runner->GetDurationForEvent("Rest"), -1);
    _runner->HandleManualEvent("Appear");
    Advance(2.8);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(AnimationTest, StatesWithoutAnAnimationAreEnteredAndUnknownTracksIgnored) {
    MakeDoll();
    EXPECT_FALSE(_runner->CanHandleManualEvent("Rest"));
    _runner->HandleManualEvent("Vanish");
    EXPECT_TRUE(_runner->CanHandleManualEvent("Rest"));
    _runner->HandleManualEvent("Rest");
    _runner->HandleManualEvent("Appear", "Nowhere");
    EXPECT_FALSE(_runner->CanHandleManualEvent("Appear", "Nowhere"));
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(AnimationTest, OverridesMapStatesToOtherAnimations) {
    AddAsset("other.csv", "Idle,On\r\nno comma\r\n\"Idle\",\"Spin\",ignored\n");
    MakeDoll("runner.stateToEventOverrideFile: 'other'");
    Step();
    EXPECT_EQ(Playing(), "Spin");
}

TEST_F(AnimationTest, AProgressPoseIsHeldEvenAtTheVeryEnd) {
    MakeDoll({}, "two");
    for (const float progress : {0.25f, 1.f}) {
        _runner->SetAnimationToRelativePosition("Fill", "Toggle", progress);
        Advance(3);
        EXPECT_NEAR(_handler->Skeleton()->FindBone("root").WorldPosition().x(), 100 * progress, 0.01);
        EXPECT_EQ(Playing(1), "Fill");
    }
}

TEST_F(AnimationTest, TheStateOnEnableIsUsedOnlyWithASingleTrack) {
    for (const auto& [states, expected] : {std::pair{"doll", "Spin"}, {"two", "Idle"}}) {
        MakeDoll("runner.playbackStateOnEnable: 'Spin'", states);
        Step();
        _handler->ClearTrack(0);
        SetActive(_doll, false);
        SetActive(_doll, true);
        EXPECT_EQ(Playing(), expected);
    }
}

TEST_F(AnimationTest, EqualStatesFilesAreParsedOnceAndABrokenOneIsLogged) {
    EXPECT_EQ(AnimationLoader::LoadFromTextAsset("a", "{}", true), AnimationLoader::LoadFromTextAsset("b", "{}", true));
    AddAsset("broken.states.json", "{oops");
    MakeDoll({}, "broken");
    _runner->HandleManualEvent("Appear");
    EXPECT_TRUE(TakeError("Could not load file broken.states.json"));
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("oops"))));
}

TEST_F(AnimationTest, AnimatedButtonGoesWhenDisappearEndsUnlessShownAgain) {
    MakeDoll("AnimatedButton {} ButtonWithSkeleton {}");
    auto* button = RequireComponent<AnimatedButton>(_doll);
    int clicks = 0;
    QObject::connect(RequireComponent<ButtonWithSkeleton>(_doll), &ButtonWithSkeleton::clicked, [&] { ++clicks; });
    Click(_doll);
    EXPECT_EQ(Playing(), "Tapped");

    button->Hide();
    Click(_doll);
    EXPECT_EQ(clicks, 1);
    button->Switch(true);
    Advance(1);
    EXPECT_TRUE(IsActive(_doll));
    EXPECT_EQ(Playing(), "Appear");

    button->Switch(false);
    Advance(1);
    EXPECT_FALSE(IsActive(_doll));
}

TEST_F(AnimationTest, AudioToggleWearsItsSkinAndShowsItsState) {
    MakeDoll("AudioToggleButton { type: AudioToggleButton.Music }", "two");
    Step();
    EXPECT_EQ(_handler->Skeleton()->SkinName(), "Music");
    EXPECT_EQ(Playing(1), "On");
    RequireComponent<AudioToggleButton>(_doll)->SetState(false);
    EXPECT_EQ(Playing(1), "Off");
}

TEST_F(AnimationTest, DisablerActsOnlyWhenSwitchedOn) {
    for (const bool disabled : {false, true}) {
        QQuickItem* root = Make(QString(R"(Item {
            SkeletonDisabler { disabled: %1; skeletons: [doll]; uiElements: [icon] }
            AnimatedSkeleton { id: doll; source: "doll"; statesFile: "doll" }
            Skeleton { id: icon }
        })")
                                    .arg(disabled ? "true" : "false"));
        EXPECT_EQ(IsActive(ChildAt(root, 0)), !disabled);
        EXPECT_EQ(RequireComponent<AnimationRunner>(ChildAt(root, 0))->IsEnabled(), !disabled);
        EXPECT_EQ(RequireComponent<Skeleton>(ChildAt(root, 1))->Alpha(), disabled ? 0 : 1);
    }
}

TEST_F(AnimationTest, RestorerBringsBackTheStoredStateOnActivation) {
    QQuickItem* item = Make(R"(Item {
        visible: false
        AnimatorRestorer { stateToRestore: "Open" }
        StateAnimator {
            AnimatorState { name: "Shut"; KeyTrack { property: "x"; keys: [[0, 1]] } }
            AnimatorState { name: "Open"; KeyTrack { property: "x"; keys: [[0, 2]] } }
        }
    })");
    SetActive(item, true);
    Step();
    EXPECT_EQ(item->x(), 2);

    QQuickItem* after = Make(R"(Item {
        visible: false
        StateAnimator {
            AnimatorState { name: "Shut"; KeyTrack { property: "x"; keys: [[0, 1]] } }
            AnimatorState { name: "Open"; KeyTrack { property: "x"; keys: [[0, 2]] } }
        }
        AnimatorRestorer { stateToRestore: "Open" }
    })");
    SetActive(after, true);
    Step();
    EXPECT_EQ(after->x(), 2) << "a restorer written after its animator";
}

} // namespace
} // namespace Client
