/*
 * Drives a skeleton component with a two-bone doll built from assets in memory, and checks where
 * its bones stand, which events it raises and what it draws. The tests start animations on
 * numbered tracks, let time pass, and read the result from the bones, the recorded events or the
 * pixels. Time moves in two ways: the fixture's Step and Advance run frames, 60 to the second,
 * while the skeleton's own Advance moves that skeleton alone.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/app/screen.h"
#include "engine/graphics/picture_cache.h"
#include "sdk/core/exceptions.h"
#include "tests/support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The listeners connected in the constructor write completions, ends and named events into one
// list, so its order also shows how different kinds of signal follow each other.
class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        AddAsset("red.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
        // Only Turn states a duration, as its single key at 0 gives it no length; Slide lasts 1
        // second and Grow 0.5, up to their last keys. Grow also names a bone, tail, that the doll
        // lacks, and must play all the same.
        AddAsset("moves.skeleton.json", R"({"animations": {
            "Slide": {"arm": {"move": [[0, 0, 0], [1, 100, 0]]}, "events": [[0, "start"], [0.5, "half"]]},
            "Grow": {"arm": {"scale": [[0, 1], [0.5, 3]]}, "body": {"alpha": [[0, 0], [0.5, 1, "Step"]]},
                     "tail": {"alpha": [[0, 1]]}},
            "Turn": {"arm": {"rotate": [[0, 90]]}, "duration": 1}}})");
        AddAsset("doll.skeleton.json", R"({"include": ["moves"], "size": 200,
            "bones": [{"name": "arm", "at": [0, 10]}, {"name": "body", "parent": "arm", "at": [50, 0], "size": 40}],
            "skins": {"1": "red", "2": {"body": "symbols/circle"}},
            "variants": {"Low": {"bones": [{"name": "arm", "at": [0, -70]}]}}})");
        _doll = RequireComponent<Skeleton>(Make(R"(Skeleton { skin: "1"; source: "doll" })"));

        // The inner lambda copies the pointer, since the parameter is gone once noting returns;
        // the string literals it points to live as long as the program.
        const auto noting = [this](const char* what) {
            return
                [=, this](const TrackEntry& entry) { _events.push_back(what + entry.Animation->Name.toStdString()); };
        };
        QObject::connect(_doll, &Skeleton::Completed, noting("complete "));
        QObject::connect(_doll, &Skeleton::Ended, noting("end "));
        QObject::connect(_doll, &Skeleton::EventRaised,
                         [this](auto&, const QString& name) { _events.push_back(name.toStdString()); });
    }

    // The body hangs from the arm, so this one point shows the arm's move, rotation and scale
    // together. At rest it is (0, 10) + (50, 0) = (50, 10).
    Vector2 Body() { return _doll->FindBone("body").WorldPosition(); }

    Ref<Skeleton> _doll;
    std::vector<std::string> _events;
};

TEST_F(SkeletonTest, TracksPoseTheBonesTogetherAndInTheItemsUnits) {
    EXPECT_THAT(Body(), IsNear(50, 10));
    _doll->SetAnimation(0, "Slide", false);
    _doll->SetAnimation(1, "Turn", true);
    _doll->TimeScale = 2;
    // 15 frames are 0.25 seconds, doubled by the time scale to 0.5. Slide has then moved the arm
    // by 50, and Turn has swung the body's offset from (50, 0) to (0, 50), which gives (50, 60).
    Step(15);
    EXPECT_THAT(Body(), IsNear(50, 60));

    _doll->setSize({100, 100});
    EXPECT_THAT(Body(), IsNear(25, 30));
    // A new source also drops what was playing: the arm rests at (0, -70) and the body at (50,
    // -70), halved by the item's size of 100 against the skeleton's 200.
    _doll->SetSource("doll#Low");
    EXPECT_THAT(Body(), IsNear(25, -35));
}

TEST_F(SkeletonTest, EventsComeInOrderAcrossLoopsAndTheQueueButNeverInsideThePlayingCall) {
    _doll->SetAnimation(0, "Slide", true);
    EXPECT_THAT(_events, ElementsAre());
    _doll->Advance(1.6f);
    EXPECT_THAT(_events, ElementsAre("start", "half", "complete Slide", "start", "half"));

    _events.clear();
    _doll->AddAnimation(0, "Grow", false);
    // The looping Slide finishes its running pass before the queued Grow takes over. Grow gets no
    // end event, because a finished animation stays on its track and holds its last pose: the
    // offset of 50 scaled by 3 puts the body at 150.
    Advance(3);
    EXPECT_THAT(_events, ElementsAre("complete Slide", "end Slide", "complete Grow"));
    EXPECT_THAT(Body(), IsNear(150, 10));
}

TEST_F(SkeletonTest, ALoopCompletesOnceForEachPass) {
    _doll->SetAnimation(0, "Grow", true);
    // Grow lasts 0.5 seconds, so this is 100.5 passes; the half pass keeps the count away from
    // rounding at a loop's edge.
    Advance(50.25);
    EXPECT_EQ(_events.size(), 100u);
}

TEST_F(SkeletonTest, AClearedTrackKeepsItsPoseUntilItPlaysSomethingElse) {
    _doll->SetAnimation(0, "Grow", false);
    // A "Step" key holds the value before it until its own time, even in the last frame before.
    Advance(0.48);
    EXPECT_EQ(_doll->FindBone("body").Alpha(), 0);
    Advance(0.52);
    _doll->ClearTrack(0);
    EXPECT_EQ(_events.back(), "end Grow");
    EXPECT_EQ(_doll->CurrentEntry(0), nullptr);
    EXPECT_THAT(Body(), IsNear(150, 10));
    EXPECT_EQ(_doll->FindBone("body").Alpha(), 1);

    _doll->SetAnimation(0, "Turn", false);
    // The kept pose is replaced, not added to: the scale of 3 is gone, and only the quarter turn
    // moves the body, to (0, 10 + 50).
    EXPECT_THAT(Body(), IsNear(0, 60));

    _events.clear();
    _doll->SetEmptyAnimations(0);
    EXPECT_THAT(Body(), IsNear(50, 10));
    Step();
    EXPECT_THAT(_events, ElementsAre("end Turn", "end <empty>"));
}

TEST_F(SkeletonTest, AClearedTrackGivesWayToALowerOneThatPlays) {
    _doll->SetAnimation(1, "Slide", false);
    Advance(1.5);
    _doll->ClearTrack(1);
    EXPECT_THAT(Body(), IsNear(150, 10));

    // Slide starts at its first key, where the arm has not moved. The body would stay at 150 if
    // the cleared track 1 still covered the lower track.
    _doll->SetAnimation(0, "Slide", true);
    EXPECT_THAT(Body(), IsNear(50, 10));
}

TEST_F(SkeletonTest, MixingFadesFromTheOldAnimation) {
    _doll->Data().SetMix("Grow", "Turn", 1);
    _doll->SetAnimation(0, "Grow", false);
    Advance(1);
    _doll->SetAnimation(0, "Turn", true);
    // Half of the one-second mix has passed: the scale is midway between Grow's 3 and the resting
    // 1, the rotation midway between 0 and Turn's 90.
    Step(30);
    EXPECT_THAT(_doll->FindBone("arm").LocalScale(), IsNear(2, 2));
    EXPECT_NEAR(_doll->FindBone("arm").LocalRotation(), 45, 0.01);
}

// Slide has an event at time 0, so a single update that slipped through in one of the three states
// would already fill the list.
TEST_F(SkeletonTest, StandsStillWhileFrozenInactiveOrNotRendering) {
    _doll->SetAnimation(0, "Slide", false);
    _doll->Frozen = true;
    Step();
    _doll->Frozen = false;
    _doll->SetRendering(false);
    Step();
    _doll->SetRendering(true);
    SetActive(_doll, false);
    Step();
    EXPECT_THAT(_events, ElementsAre());
}

TEST_F(SkeletonTest, MayBeDeletedByItsOwnListener) {
    const Bone bone = _doll->FindBone("arm");
    // Connected after the recording listener, so "start" is noted before the doll goes. The 5
    // seconds would hold many more events, but the advance must stop at the deletion.
    QObject::connect(_doll, &Skeleton::EventRaised, [this] { delete _doll.Get(); });
    _doll->SetAnimation(0, "Slide", true);
    _doll->Advance(5);
    Step();
    EXPECT_THAT(_events, ElementsAre("start"));
    EXPECT_FALSE(bone);
    EXPECT_THROW(bone.LocalScale(), Vantor::NullReferenceException);
}

TEST_F(SkeletonTest, DrawsItsSkinTintedOrFlat) {
    const auto body = [&] { return Screenshot().pixelColor(75, 45); };
    EXPECT_EQ(body(), Qt::red);
    _doll->SetColor(QColor(128, 128, 128));
    // The tint multiplies the picture's colour: red 255 times 128/255 is 128. A flat fill replaces
    // the colour instead, and the tint is still in force once the fill is taken away.
    EXPECT_EQ(body(), QColor(128, 0, 0));
    _doll->SetFlatFill(Qt::blue);
    EXPECT_EQ(body(), Qt::blue);
    _doll->SetFlatFill(std::nullopt);
    _doll->SetSkin("2");
    EXPECT_EQ(body(), QColor(128, 128, 128));
    _doll->SetRendering(false);
    EXPECT_EQ(body(), Screenshot().pixelColor(300, 300));
}

// Skeletons wait hidden in pools and kept popups for long times: hidden, one lets go of its bones' pictures with its
// images, so that the cache of pictures may drop them, and paints them again once shown.
TEST_F(SkeletonTest, AHiddenSkeletonLetsGoOfItsPicturesAndPaintsThemAgainWhenShown) {
    // Hidden so that the measured bytes change with the large skeleton alone.
    _doll->setVisible(false);
    // The body is a fifth of the skeleton's side; its picture is made larger than the whole budget of the cache.
    constexpr int BodySide = 3000;
    const qreal side = 5.0 * BodySide / Screen::PixelsPerUnit();
    auto* large = RequireComponent<Skeleton>(
        Make(QString(R"(Skeleton { skin: "1"; source: "doll"; width: %1; height: %1 })").arg(side)));
    Step();
    Draw();
    const qsizetype shown = CachedImageBytes();
    ASSERT_GE(shown, qsizetype{BodySide} * BodySide * 4);

    large->setVisible(false);
    Step();
    Draw();
    Step();
    // The picture takes 3000 * 3000 * 4 = 36,000,000 bytes; a tenth of that is left as slack for
    // other pictures that come into the cache meanwhile.
    EXPECT_LT(CachedImageBytes(), shown - qsizetype{BodySide} * BodySide * 4 * 9 / 10);

    large->setVisible(true);
    Step();
    Draw();
    EXPECT_GE(CachedImageBytes(), qsizetype{BodySide} * BodySide * 4);
}

TEST_F(SkeletonTest, ErrorsNameWhatIsMissingOrWrong) {
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { _doll->SetSkin("9"); }, ThrowsMessage<Vantor::Exception>(HasSubstr("'doll' has no skin '9'")));
    EXPECT_THAT([&] { _doll->SetAnimation(0, "Fly", false); }, ThrowsMessage<Vantor::Exception>(HasSubstr("'Fly'")));
    // Unlike a wrong skin or animation, a wrong source does not throw at the caller; the error is
    // reported and picked up afterwards.
    _doll->SetSource("ghost");
    EXPECT_TRUE(TakeError("ghost"));

    // An asset that includes itself, which the first of the faults below pulls in.
    AddAsset("circle.skeleton.json", R"({"include": ["circle"]})");
    const std::pair<const char*, const char*> faults[] = {
        {R"({"include": ["circle"]})", "circle"},
        {R"({"include": ["doll#High"]})", "High"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "must stand before"},
        {R"({"animations": {"A": {"a": {"rotation": []}}}})", "unknown key 'rotation'"},
        {R"({"animations": {"A": {"a": {"scale": [[1, 1], [0, 1]]}}}})", "order"},
        {R"({"animations": {"A": {"a": {"scale": [[0, 1, "Wobbly"]]}}}})", "Wobbly"},
    };
    for (const auto& [json, message] : faults) {
        EXPECT_THAT([&] { SkeletonData::FromJson("test", json); },
                    ThrowsMessage<Vantor::Exception>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
