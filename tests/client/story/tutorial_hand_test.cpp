// The tutorial hand on the real garage board: where it points, when it animates, and how it steps aside.
#include <QQuickWindow>

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/story/tutorial/tutorial_hand_controller.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using GameLogic::ItemType;
using GameLogic::ItemVisibility;

class TutorialHandTest : public BoardTest {
protected:
    static TutorialHandController& Hand() { return *TutorialHandController::Instance(); }
    QQuickItem* HandObject() const { return Find("TutorialHand"); }

    /// The animation that the hand plays, or empty.
    QString Playing() const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        return entry && entry->Animation ? entry->Animation->Name : QString();
    }

    testing::AssertionResult IsAt(Vector2 point) const {
        const Vector2 at = WorldPosition(HandObject());
        if ((at - point).length() < 2) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the hand is at " << at.x() << ", " << at.y();
    }

    /// The finger's tip is on the cell's middle part, within a quarter of a cell of the item's middle, so that a tap
    /// there is a tap on its item and the finger is seen to point at this item and at none beside it: the ring of a tap
    /// is drawn around it too. A drag rests so on both of its items, and a drop where it ends is a drop on the second.
    testing::AssertionResult IsOn(Coordinate cell) const {
        const BoardGeometry grid = Controller().ScreenGeometry();
        const Vector2 tip = WorldPosition(HandObject());
        const Vector2 fromCentre = (tip - PointOf(cell)) / grid.CellSize();
        if (grid.CalculateCoordinateFromScreenPoint(tip) != cell)
            return testing::AssertionFailure() << "the finger is off the cell";
        if (fromCentre.length() > 0.25f)
            return testing::AssertionFailure() << "the finger rests " << fromCentre.x() << ", " << fromCentre.y()
                                               << " cells from the item's middle, near the cell's edge";
        return testing::AssertionSuccess();
    }

    /// The finger's tip lies over the item's picture, not in its cell's corner, where it would seem to point at the
    /// item beside it: as on a drag's items, which no frame marks.
    testing::AssertionResult IsWithinItsItem(Coordinate cell) const {
        const Vector2 off = (WorldPosition(HandObject()) - PointOf(cell)) / Controller().ScreenGeometry().CellSize();
        if (std::abs(off.x()) < 0.4f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the finger is " << off.x() << " cells beside the item's middle";
    }

    /// The tip of the finger, as the gesture's loop presses and lifts it, lies on the cell, so that it is seen to point
    /// at this item and at none beside it.
    testing::AssertionResult FingerTipIsOn(Coordinate cell) const {
        const Vector2 off = (FingerTip() - PointOf(cell)) / Controller().ScreenGeometry().CellSize();
        if (std::abs(off.x()) < 0.49f && std::abs(off.y()) < 0.49f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the finger's tip is " << off.x() << ", " << off.y() << " cells from the item's middle";
    }

    /// Where an item's picture is drawn, in the window's coordinates: most of its cell.
    QRectF PictureOf(Coordinate cell) const {
        const Vector2 half = Controller().ScreenGeometry().CellSize() * 0.4f;
        QQuickItem* window = App().Window().contentItem();
        return QRectF(WorldToItem(window, PointOf(cell) - half), WorldToItem(window, PointOf(cell) + half))
            .normalized();
    }

    /// The part of the rectangle of the window that the hand covers in this frame; -1 when it shows no hand. With
    /// `bodyOnly`, the end of the finger, which lies on the item that it presses, does not count.
    double PartHidden(const QRectF& rect, bool bodyOnly = false) const {
        const std::vector<double> parts = PartsHidden({rect}, bodyOnly);
        return parts.empty() ? -1 : parts[0];
    }
    /// The same for each rectangle, from one picture; empty when it shows no hand.
    std::vector<double> PartsHidden(const std::vector<QRectF>& rects, bool bodyOnly = false) const {
        const std::vector<int> covered = PixelsOfTheHandIn(rects, bodyOnly);
        if (covered.empty()) return {};
        const qreal toPixels = App().Window().devicePixelRatio();
        std::vector<double> parts;
        for (size_t i = 0; i < rects.size(); ++i)
            parts.push_back(covered[i] / (rects[i].width() * rects[i].height() * toPixels * toPixels));
        return parts;
    }

    /// Where the tip of the hand's finger is in this frame, as the tap's loop presses and lifts it, as a world point.
    Vector2 FingerTip() const { return BoneOfTheHand("hand"); }
    /// Where the middle of the tap's ring is in this frame, as a world point.
    Vector2 RingsMiddle() const { return BoneOfTheHand("ring"); }
    Vector2 BoneOfTheHand(const QString& name) const {
        auto& hand = *Find<Skeleton>("TutorialHand");
        const Vector2 bone = hand.FindBone(name).WorldPosition();
        return ItemToWorld(&hand, QPointF(hand.width() / 2 + bone.x(), hand.height() / 2 - bone.y()));
    }
    /// How far the point lies from the middle of the cell, in cells.
    float CellsFromTheMiddleOf(Coordinate cell, Vector2 point) const {
        return ((point - PointOf(cell)) / Controller().ScreenGeometry().CellSize()).length();
    }

    /// Where the hand's picture lies from its finger's tip: to the right or left, and below or above.
    std::pair<bool, bool> BodyLiesLeftAndUp() const {
        const QQuickItem& hand = *HandObject();
        const QPointF tip = hand.mapToScene(QPointF(hand.width() / 2, hand.height() / 2));
        const QPointF body = hand.mapToScene(QPointF(hand.width() / 2 + 80, hand.height() / 2 + 80));
        return {body.x() < tip.x(), body.y() < tip.y()};
    }

    /// Where the producer on the cell shows its tap hint: its badge and, for a new player, its words, in the
    /// window's coordinates.
    static std::vector<QRectF> TapHintOn(Coordinate cell) {
        std::vector<QRectF> rects;
        const BoardGeometry grid = Controller().ScreenGeometry();
        for (Skeleton* hint : FindAllInScene<Skeleton>()) {
            if (!hint->Data().Name.startsWith(u"looping_effects#TapHint") || !hint->isVisible()) continue;
            if (grid.CalculateCoordinateFromScreenPoint(WorldPosition(hint)) != cell) continue;
            const int index = hint->Data().FindBone("badge");
            if (index < 0) continue;
            const qreal artScale =
                std::min(hint->width() / hint->Data().Size.width(), hint->height() / hint->Data().Size.height());
            // As large as it grows when it pulses.
            const QSizeF size = hint->Data().Bones[index].PictureRect.size() * artScale * 1.25;
            const Vector2 at = hint->FindBone("badge").WorldPosition();
            const QPointF centre(hint->width() / 2 + at.x(), hint->height() / 2 - at.y());
            rects.push_back(hint->mapRectToScene(QRectF(centre - QPointF(size.width(), size.height()) / 2, size)));
            if (auto* words = FindChild(hint, "TapHintText"); words && words->isVisible())
                rects.push_back(words->mapRectToScene(words->boundingRect()));
        }
        return rects;
    }

    /// Whether the ring of a tap is drawn around the finger's tip in this frame.
    bool RingIsShown() const { return Find<Skeleton>("TutorialHand")->FindBone("ring").Alpha() > 0; }

    /// Whether the hand's gesture has come so far into its pass, in seconds.
    bool PassIsBetween(QStringView gesture, float from, float to) const {
        const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
        if (!entry || !entry->Animation || entry->Animation->Name != gesture) return false;
        const float time = entry->AnimationTime();
        return time >= from && time <= to;
    }

    /// Whether a pixel of the window's picture lies on the end of the finger, from its tip as far as the finger may
    /// rest on the item that it presses, in the hand's own units (content/art/story/hand.svg's view box): the palm
    /// and the thumb lie further from the tip.
    std::function<bool(int, int)> FingerEndInPicture(const QImage& picture) const {
        constexpr qreal FingerEndReach = 36, ArtViewBox = 200;
        auto& hand = *Find<Skeleton>("TutorialHand");
        const SkeletonData& data = hand.Data();
        const qreal artScale = std::min(hand.width() / data.Size.width(), hand.height() / data.Size.height()) *
                               data.Bones[data.FindBone("hand")].PictureRect.width() / ArtViewBox;
        const qreal toPixels = picture.width() / static_cast<qreal>(App().Window().width());
        const qreal sceneScale = QLineF(hand.mapToScene(QPointF(0, 0)), hand.mapToScene(QPointF(1, 0))).length();
        const qreal reach = FingerEndReach * artScale * sceneScale * toPixels;
        const QPointF tip = WorldToItem(App().Window().contentItem(), FingerTip()) * toPixels;
        return [tip, reach](int x, int y) { return QLineF(tip, QPointF(x + 0.5, y + 0.5)).length() < reach; };
    }

    /// How many pixels of each rectangle of the window the hand covers in this frame; the hand is drawn in one colour
    /// of its own for it. Empty when the picture shows no hand at all. With `bodyOnly`, the end of the finger does not
    /// count.
    std::vector<int> PixelsOfTheHandIn(const std::vector<QRectF>& rects, bool bodyOnly = false) const {
        const QColor flat(255, 0, 255);
        auto& hand = *Find<Skeleton>("TutorialHand");
        hand.SetFlatFill(flat);
        const QImage picture = App().Window().grabWindow();
        hand.SetFlatFill(std::nullopt);
        const std::function<bool(int, int)> fingerEnd =
            bodyOnly ? FingerEndInPicture(picture) : [](int, int) { return false; };
        const auto isHand = [&](int x, int y) {
            const QColor pixel = picture.pixelColor(x, y);
            return pixel.red() > 230 && pixel.green() < 30 && pixel.blue() > 230 && !fingerEnd(x, y);
        };
        const auto count = [&](const QRect& pixels) {
            int covered = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    if (isHand(x, y)) ++covered;
            return covered;
        };
        if (count(picture.rect()) == 0) return {};
        const qreal toPixels = picture.width() / static_cast<qreal>(App().Window().width());
        std::vector<int> counts;
        for (const QRectF& rect : rects)
            counts.push_back(
                count(QRectF(rect.topLeft() * toPixels, rect.size() * toPixels).toAlignedRect() & picture.rect()));
        return counts;
    }

    /// How light the letters of a label and the outlines of an item's picture are drawn at most; the ring of an item
    /// that is selected is lighter than the outlines.
    static constexpr int LettersLightness = 140, OutlineLightness = 100;

    /// The part of the words drawn in these labels that the hand covers in this frame: the dark pixels of their
    /// letters, found in a picture without the hand. -1 when it shows no hand.
    double PartOfWordsHidden(const std::vector<QQuickItem*>& labels) const {
        std::vector<QRectF> rects;
        for (QQuickItem* label : labels) rects.push_back(label->mapRectToScene(label->boundingRect()));
        return PartOfInkHidden(rects, LettersLightness);
    }
    /// The same for what is drawn in lines at most so light in these rectangles of the window; with `bodyOnly`, what
    /// the end of the finger covers, as it presses on the item, does not count.
    double PartOfInkHidden(const std::vector<QRectF>& rects, int lightest, bool bodyOnly = false) const {
        auto& hand = *Find<Skeleton>("TutorialHand");
        const qreal opacity = hand.opacity();
        hand.setOpacity(0);
        const QImage bare = App().Window().grabWindow();
        hand.setOpacity(opacity);
        hand.SetFlatFill(QColor(255, 0, 255));
        const QImage covered = App().Window().grabWindow();
        hand.SetFlatFill(std::nullopt);
        const std::function<bool(int, int)> fingerEnd =
            bodyOnly ? FingerEndInPicture(covered) : [](int, int) { return false; };
        const qreal toPixels = bare.width() / static_cast<qreal>(App().Window().width());
        int ink = 0, hidden = 0, handPixels = 0;
        for (int y = 0; y < covered.height(); ++y)
            for (int x = 0; x < covered.width(); ++x) {
                const QColor pixel = covered.pixelColor(x, y);
                if (pixel.red() > 230 && pixel.green() < 30 && pixel.blue() > 230) ++handPixels;
            }
        if (handPixels == 0) return -1;
        for (const QRectF& rect : rects) {
            const QRect pixels =
                QRectF(rect.topLeft() * toPixels, rect.size() * toPixels).toAlignedRect() & bare.rect();
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    if (bare.pixelColor(x, y).lightness() > lightest) continue;
                    ++ink;
                    const QColor pixel = covered.pixelColor(x, y);
                    if (pixel.red() > 230 && pixel.green() < 30 && pixel.blue() > 230 && !fingerEnd(x, y)) ++hidden;
                }
        }
        return ink ? static_cast<double>(hidden) / ink : 0;
    }

    static void UseLanguage(std::string_view id) {
        Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                    Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                    CacheFolder());
        store.Open(Vantor::LocalizationStorageFormat::Binary);
        for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys())
            if (language.ToString() == id) LocMan::UseLanguage(store.LoadBuiltin(language));
    }

    void StartOnPlanks() {
        StartOnBoard({{{1, 2}, ItemType::GardenToolBarrel_01},
                      {{4, 2}, ItemType::GardenToolBarrel_01},
                      {{3, 4}, ItemType::GardenToolBarrel_02},
                      {{2, 6}, ItemType::GardenToolBarrel_02, ItemVisibility::PartiallyVisible}});
    }
};

TEST_F(TutorialHandTest, ADragIsShownBetweenTheFirstTwoItemsAndFollowedByThePlayer) {
    StartOnPlanks();
    // As the garage's first step has it: the hint in the banner, the hand on the board.
    DialogueRunner::Instance()->StartPlaybackOf(
        Player().Config().StoryElements[GameLogic::StoryDefinitionId::FromString("MergeIntroFirstMerge")], 0.5f);
    Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                         ItemVisibility::Visible, 1);
    Step();
    EXPECT_TRUE(IsActive(HandObject()));
    EXPECT_TRUE(IsOn({1, 2}));
    EXPECT_EQ(Playing(), "Idle");

    Advance(1.1);
    EXPECT_EQ(Playing(), "Drag");
    Advance(0.9); // it has pressed, and moved across
    EXPECT_TRUE(IsOn({4, 2}));
    Screenshot("tutorial_hand");
    Advance(0.8); // back at the start of the next pass
    EXPECT_TRUE(IsOn({1, 2}));

    // The player does what the hand shows; meanwhile it steps aside, and it comes back for no one.
    Carry({1, 2}, PointOf({4, 2}));
    Advance(0.3);
    EXPECT_EQ(Playing(), "Hidden");
    Release();
    EXPECT_TRUE(SettlesOnModel());
    EXPECT_EQ(TypeAt({4, 2}), ItemType::GardenToolBarrel_02);
    Hand().StopDrag(false);
    Advance(0.5);
    EXPECT_EQ(Playing(), "Hidden");
    Advance(2);
    EXPECT_EQ(Playing(), "Hidden");
}

// The story names the kinds of a drag; where the board holds several of them, the hand shows the two that lie
// together ("there is its partner"), not a far one that comes first row by row.
TEST_F(TutorialHandTest, ADragShowsThePairThatLiesClosestTogether) {
    StartOnBoard({{{1, 3}, ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible},
                  {{1, 5}, ItemType::GardenGloves_02, ItemVisibility::PartiallyVisible},
                  {{2, 5}, ItemType::GardenGloves_02},
                  {{0, 7}, ItemType::GardenToolBarrel_01},
                  {{5, 7}, ItemType::GardenToolBarrel_01},
                  {{4, 8}, ItemType::GardenToolBarrel_01}});
    struct Case {
        const char* Name;
        ItemType Type;
        ItemVisibility Target;
        Coordinate From, To;
    };
    const Case cases[] = {
        {"gloves beside their partner in cobwebs, with other ones in cobwebs further up",
         ItemType::GardenGloves_02,
         ItemVisibility::PartiallyVisible,
         {2, 5},
         {1, 5}},
        {"three planks: the two that lie together",
         ItemType::GardenToolBarrel_01,
         ItemVisibility::Visible,
         {5, 7},
         {4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Hand().StartDragging(c.Type, ItemVisibility::Visible, c.Type, c.Target, 0);
        Step();
        EXPECT_TRUE(IsOn(c.From));
        Advance(1.25); // it has pressed, and moved across
        EXPECT_TRUE(IsOn(c.To));
        Hand().StopDrag(false);
        Advance(0.5);
    }
}

// An item in a bubble takes no drop: the drag goes to the nearest partner that does, as the scissors' lesson needs an
// item that they can take down a level.
TEST_F(TutorialHandTest, ADragNeverEndsOnAnItemInABubble) {
    StartOnBoard({{{3, 3}, ItemType::LevelDownBoosterScissors_01}, {{5, 7}, ItemType::Wood_02}});
    ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, {3, 4}, ItemType::Wood_02,
                                                       ItemVisibility::Visible, true))
                    .IsSuccess());
    Step();
    Hand().StartDragging(ItemType::LevelDownBoosterScissors_01, ItemVisibility::Visible, ItemType::Wood_02,
                         ItemVisibility::Visible, 0);
    Step();
    EXPECT_TRUE(IsOn({3, 3}));
    Advance(1.25); // it has pressed, and moved across
    EXPECT_TRUE(IsOn({5, 7}));
    Hand().StopDrag(false);
}

// A drag between two kinds takes, of their pairs on the board, the nearest whose hand leaves the line of the step in
// its banner in sight, before a nearer one whose hand would lie over the line: in the row just above the banner the
// hand reaches down over the speaker's name. Once the line has gone, the nearest pair is shown.
TEST_F(TutorialHandTest, ADragBetweenTwoKindsTakesAPairThatLeavesTheLineInSight) {
    StartOnBoard({{{0, 7}, ItemType::LevelDownBoosterScissors_01},
                  {{1, 7}, ItemType::Wood_02},
                  {{3, 2}, ItemType::LevelDownBoosterScissors_01},
                  {{4, 3}, ItemType::Wood_02}});
    ResizeWindow(1280, 720);
    DialogueRunner& dialogue = *DialogueRunner::Instance();
    dialogue.StartPlaybackOf(Player().Config().StoryElements[GameLogic::StoryDefinitionId::FromString("BonusScissors")],
                             0);
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown(); }));
    Advance(1);
    ASSERT_TRUE(Hand().DragHidesTheLine({0, 7}, {1, 7})) << "the nearest pair lies beside the banner";
    ASSERT_FALSE(Hand().DragHidesTheLine({3, 2}, {4, 3}));
    const auto drags = [&](Coordinate from, Coordinate to) {
        Hand().StartDragging(ItemType::LevelDownBoosterScissors_01, ItemVisibility::Visible, ItemType::Wood_02,
                             ItemVisibility::Visible, 0);
        Step();
        EXPECT_TRUE(IsOn(from));
        Advance(1.25); // it has pressed, and moved across
        EXPECT_TRUE(IsOn(to));
        Hand().StopDrag(false);
        Advance(0.5);
    };
    {
        SCOPED_TRACE("with the line");
        drags({3, 2}, {4, 3});
    }
    Click("CompactBanner");
    ASSERT_TRUE(StepUntil([&] { return !dialogue.IsDialogueShown(); }));
    Advance(1);
    {
        SCOPED_TRACE("once the line has gone");
        drags({0, 7}, {1, 7});
    }
}

// A drag lies down to the right of its finger, whichever way the tap before it lay: the finger rests on the right of
// the items, where the hand leaves them in sight, not on their left with the hand over them.
TEST_F(TutorialHandTest, ADragAfterATapThatLayOtherwiseRestsItsFingerWhereItsHandLies) {
    StartOnBoard({{{3, 3}, ItemType::Wood_01},
                  {{4, 4}, ItemType::GardenTools_01},
                  {{5, 6}, ItemType::Wood_02},
                  {{1, 7}, ItemType::Wood_02}});
    Hand().StartTapAtItem(ItemType::Wood_01, ItemVisibility::Visible, 0.5f);
    Advance(1);
    ASSERT_TRUE(Hand().IsMirrored());

    Hand().StartDragging(ItemType::Wood_02, ItemVisibility::Visible, ItemType::Wood_02, ItemVisibility::Visible, 0);
    Step();
    EXPECT_FALSE(Hand().IsMirrored());
    EXPECT_FALSE(Hand().IsRaised());
    const float right =
        (WorldPosition(HandObject()) - PointOf({5, 6})).x() / Controller().ScreenGeometry().CellSize().x();
    EXPECT_GT(right, 0.05f);
    EXPECT_TRUE(IsOn({5, 6}));
    Hand().StopDrag(false);
}

// A drag presses on its first item, carries it onto the other and lifts off there. Resting on the first item it leaves
// the other in sight, which its line names with it ("Shears! One more merge."), also when that one lies in cobwebs
// beside it as in the garage's lessons. On the other it rests as a tap on it would, by its picture's side: pressing
// there and lifting it leaves that item in sight ("One glove, and there is its partner."), the first one and the items
// around, on a phone's screen and in a wide window. The scissors' lesson ends on an item below one in cobwebs: on the
// item's own cell, not between the two.
TEST_F(TutorialHandTest, ADragEndsOnItsItemAndLeavesBothInSight) {
    using Visibility = ItemVisibility;
    struct Case {
        const char* Name;
        /// The drag's two items first, then the others around them.
        std::vector<Placed> Board;
    };
    const Case cases[] = {
        {"onto the item to the right",
         {{{3, 3}, ItemType::GardenToolBarrel_01},
          {{4, 3}, ItemType::GardenToolBarrel_01, Visibility::PartiallyVisible}}},
        {"onto the item to the left",
         {{{4, 3}, ItemType::GardenToolBarrel_01},
          {{3, 3}, ItemType::GardenToolBarrel_01, Visibility::PartiallyVisible}}},
        {"the new glove below the barrel onto its partner up to the left in cobwebs, as the garage's lesson has them",
         {{{3, 4}, ItemType::GardenGloves_01},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{1, 3}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 4}, ItemType::GardenTools_01},
          {{1, 5}, ItemType::GardenGloves_03, Visibility::PartiallyVisible},
          {{2, 5}, ItemType::GardenGloves_01, Visibility::PartiallyVisible}}},
        {"the new glove onto its partner, as the garage's board has them with the coins above the barrel",
         {{{3, 4}, ItemType::GardenGloves_01},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{1, 3}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 3}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
          {{5, 3}, ItemType::GardenTools_03, Visibility::PartiallyVisible},
          {{4, 4}, ItemType::GardenTools_01},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{2, 2}, ItemType::Toolbox_01, Visibility::PartiallyVisible},
          {{4, 2}, ItemType::Wood_01, Visibility::PartiallyVisible},
          {{1, 5}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
          {{2, 5}, ItemType::GardenGloves_01, Visibility::PartiallyVisible}}},
        {"the shears beside the barrel onto theirs in cobwebs",
         {{{4, 3}, ItemType::GardenTools_03},
          {{5, 3}, ItemType::GardenTools_03, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 4}, ItemType::GardenTools_01},
          {{5, 4}, ItemType::GardenGloves_03},
          {{4, 2}, ItemType::Wood_01, Visibility::PartiallyVisible}}},
        {"the scissors onto the planks below a cobwebbed item",
         {{{2, 3}, ItemType::LevelDownBoosterScissors_01},
          {{3, 5}, ItemType::Wood_02},
          {{3, 4}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{4, 6}, ItemType::GardenTools_01, Visibility::PartiallyVisible}}},
    };
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << c.Name);
            StartOnBoard(c.Board);
            ResizeWindow(size.width(), size.height());
            const Placed& from = c.Board[0];
            const Placed& to = c.Board[1];
            Hand().StartDragging(from.Type, from.Visibility, to.Type, to.Visibility, 0);
            ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Drag", 0.25f, 0.34f); }));
            EXPECT_TRUE(IsOn(from.Cell));
            EXPECT_TRUE(IsWithinItsItem(from.Cell));
            EXPECT_LT(PartHidden(PictureOf(to.Cell)), 0.05) << "pressing on the first item";
            std::vector<QRectF> pictures;
            for (const Placed& item : c.Board) pictures.push_back(PictureOf(item.Cell));
            // From its coming onto the item, pressing, until it has lifted and begins to fade.
            for (float at = 0.98f; at < 1.3f; at += 0.04f) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Drag", at, at + 0.04f); })) << at << " s";
                EXPECT_TRUE(IsOn(to.Cell)) << at << " s";
                EXPECT_TRUE(IsWithinItsItem(to.Cell)) << at << " s";
                EXPECT_TRUE(FingerTipIsOn(to.Cell)) << at << " s";
                std::vector<double> hidden = PartsHidden(pictures);
                ASSERT_EQ(hidden.size(), pictures.size()) << "the hand shows, " << at << " s into the drag";
                // The end of the finger lies on the item that it presses; the rest of the hand leaves it in sight.
                hidden[1] = PartHidden(pictures[1], true);
                for (size_t i = 0; i < hidden.size(); ++i)
                    EXPECT_LT(hidden[i], 0.05) << "the item on " << c.Board[i].Cell.X << ", " << c.Board[i].Cell.Y
                                               << ", " << at << " s into the drag";
            }
            Hand().StopDrag(false);
            Advance(0.5);
        }
    }
}

// In the garage's lessons the finger's tip and the ring of its tap lie on the item's middle part, within a quarter of a
// cell of its middle, on a phone's screen and in a wide window: by the picture's side, or in the upper corner of the
// frame of a selected item, both sat a few pixels inside the cell's edge and seemed to point at the border between two
// cells.
TEST_F(TutorialHandTest, TheFingerAndTheRingOfALessonLieOnTheItemsMiddle) {
    using Visibility = ItemVisibility;
    constexpr Visibility Crate = Visibility::HiddenWithPartiallyVisibleInside;
    struct Case {
        const char* Name;
        /// The tapped item, or the drag's two, first.
        std::vector<Placed> Board;
        bool Drag;
    };
    const Case cases[] = {
        {"the first chest among crates and cobwebs",
         {{{2, 3}, ItemType::BrownChest_01},
          {{1, 2}, ItemType::Wood_01, Crate},
          {{2, 2}, ItemType::Toolbox_01, Visibility::PartiallyVisible},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{1, 3}, ItemType::Wood_01, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04},
          {{2, 4}, ItemType::GardenGloves_03}},
         false},
        {"the barrel with the hint at its foot",
         {{{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 3}, ItemType::GardenTools_02, Visibility::PartiallyVisible},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{4, 4}, ItemType::GardenTools_01}},
         false},
        {"the new glove onto its partner in cobwebs",
         {{{3, 4}, ItemType::GardenGloves_01},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{1, 3}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04}},
         true},
        {"the trowel onto the one in cobwebs beside the barrel",
         {{{4, 4}, ItemType::GardenTools_01},
          {{4, 3}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
          {{3, 3}, ItemType::GardenToolBarrel_04},
          {{5, 3}, ItemType::GardenTools_03, Visibility::PartiallyVisible}},
         true},
    };
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << c.Name);
            StartOnBoard(c.Board,
                         [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
            ResizeWindow(size.width(), size.height());
            Advance(0.5);
            const Placed& first = c.Board[0];
            struct Rest {
                const char* When;
                Coordinate Cell;
                float From, To;
                bool Ring;
            };
            std::vector<Rest> rests;
            if (c.Drag) {
                Hand().StartDragging(first.Type, first.Visibility, c.Board[1].Type, c.Board[1].Visibility, 0);
                rests = {{"pressing on the first item", first.Cell, 0.3f, 0.34f, true},
                         {"at the drop", c.Board[1].Cell, 1.0f, 1.05f, false}};
            } else {
                Hand().StartTapAtItem(first.Type, first.Visibility, 0);
                rests = {{"pressing", first.Cell, 0.34f, 0.5f, true}};
            }
            for (const Rest& rest : rests) {
                SCOPED_TRACE(rest.When);
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(c.Drag ? u"Drag" : u"Tap", rest.From, rest.To); }));
                EXPECT_LE(CellsFromTheMiddleOf(rest.Cell, FingerTip()), 0.25f) << "the finger's tip";
                if (!rest.Ring) continue;
                ASSERT_TRUE(RingIsShown());
                EXPECT_LE(CellsFromTheMiddleOf(rest.Cell, RingsMiddle()), 0.25f) << "the ring";
            }
            Hand().StopTapAtItem(false);
            Hand().StopDrag(false);
            Advance(0.5);
        }
    }
}

// The scissors' line sends them "where two would make a pair": at the drop the hand leaves in sight the item in
// cobwebs beside their target that is of its kind, and the target's own kin around it, on a phone's screen and in a
// wide window, where the board's cells are smaller beside the hand.
TEST_F(TutorialHandTest, TheScissorsDropLeavesThePairThatItsLineSpeaksOfInSight) {
    using Visibility = ItemVisibility;
    struct Case {
        const char* Name;
        Coordinate Kin;
    };
    const Case cases[] = {{"to the right", {4, 5}},
                          {"below", {3, 6}},
                          {"down to the right", {4, 6}},
                          {"down to the left", {2, 6}},
                          {"to the left", {2, 5}}};
    for (const QSize size : {App().Window().size(), QSize(1280, 720)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", the trowel's kin " << c.Name);
            std::vector<Placed> board{{{2, 3}, ItemType::LevelDownBoosterScissors_01},
                                      {{3, 5}, ItemType::GardenTools_02},
                                      {c.Kin, ItemType::GardenTools_01, Visibility::PartiallyVisible}};
            // Cobwebs all around, as on the garage's board.
            for (const Coordinate other : {Coordinate{4, 5}, Coordinate{3, 6}, Coordinate{4, 6}, Coordinate{2, 6},
                                           Coordinate{2, 5}, Coordinate{4, 4}, Coordinate{2, 4}})
                if (other != c.Kin) board.push_back({other, ItemType::Wood_01, Visibility::PartiallyVisible});
            StartOnBoard(board);
            ResizeWindow(size.width(), size.height());
            Hand().StartDragging(ItemType::LevelDownBoosterScissors_01, Visibility::Visible, ItemType::GardenTools_02,
                                 Visibility::Visible, 0);
            for (const auto& [when, from, to] :
                 {std::tuple{"at the drop", 0.98f, 1.04f}, std::tuple{"lifted", 1.26f, 1.3f}}) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Drag", from, to); })) << when;
                EXPECT_TRUE(IsOn({3, 5}));
                EXPECT_LT(PartHidden(PictureOf(c.Kin)), 0.05) << when;
            }
            Hand().StopDrag(false);
            Advance(0.5);
        }
    }
}

TEST_F(TutorialHandTest, AStopBeforeTheResumesFrameLeavesNoHandBehind) {
    StartOnPlanks();
    Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                         ItemVisibility::Visible, 0);
    Advance(0.5);
    EXPECT_EQ(Playing(), "Drag");

    // The player merges what the hand shows, and the story stops the drag before the resume has had its frame.
    Carry({1, 2}, PointOf({4, 2}));
    Advance(0.3);
    Release();
    Hand().StopDrag(false);
    EXPECT_TRUE(SettlesOnModel());
    Advance(2);
    EXPECT_EQ(Hand().Mode(), HandMode::DragItem);
    EXPECT_EQ(Playing(), "Hidden");
}

TEST_F(TutorialHandTest, APopupPausesTheGestureAndItsClosingBringsItBack) {
    StartOnPlanks();
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 0.5f);
    Advance(1);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsOn({3, 4}));

    ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
    Advance(0.5);
    EXPECT_EQ(Playing(), "Hidden");
    MenuController::Instance()->ForceCloseAllPopups();
    // One frame, and the resume's delay.
    Advance(1);
    EXPECT_EQ(Playing(), "Hidden");
    Advance(0.5);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsOn({3, 4}));
}

// A popup lies over the board and the HUD: a gesture at them that the story starts while one is open, as when the
// player has opened the settings, stays hidden until it closes. A tap at a point of the hand's own layer may point at
// the popup's button, and shows.
TEST_F(TutorialHandTest, AGestureStartedUnderAPopupWaitsForItToClose) {
    StartOnPlanks();
    const Vector2 garage = NavigationController::Instance()->GetGarageMergeGridButtonPosition(true);
    struct Case {
        const char* Name;
        bool OnTheBoard;
        std::function<void()> Start;
        bool ShowsOverThePopup;
    };
    const Case cases[] = {
        {"a tap at an item", true,
         [] { Hand().StartTapAtItem(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 0.5f); }, false},
        {"a drag", true,
         [] {
             Hand().StartDragging(ItemType::GardenToolBarrel_01, ItemVisibility::Visible, ItemType::GardenToolBarrel_01,
                                  ItemVisibility::Visible, 0.5f);
         },
         false},
        {"a tap at the garage's button on the house view", false, [&] { Hand().StartTapAtWorldPosition(garage, 0.5f); },
         false},
        {"a tap at a point of the hand's layer", false, [] { Hand().StartTapAtUIPosition(0, -230, 0.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.OnTheBoard && Controller().BoardIsVisible()) {
            LeaveBoard();
            Advance(1);
        }
        ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
        Advance(0.5);
        c.Start();
        Advance(1);
        const QString gesture = Hand().Mode() == HandMode::DragItem ? "Drag" : "Tap";
        EXPECT_EQ(Playing(), c.ShowsOverThePopup ? gesture : "Hidden");
        MenuController::Instance()->ForceCloseAllPopups();
        Advance(2);
        EXPECT_EQ(Playing(), gesture);
        Hand().StopTapAtItem(false);
        Hand().StopDrag(false);
        Hand().StopUITap(false);
        Advance(0.5);
    }
}

TEST_F(TutorialHandTest, AStopForAnotherGestureAndADragWithoutAPartnerChangeNothing) {
    StartOnPlanks();
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, 0);
    Advance(0.2);
    const int command = Hand().CommandId();
    Hand().StopUITap(false);
    Hand().StartDragging(ItemType::GardenToolBarrel_02, ItemVisibility::Visible, ItemType::GardenToolBarrel_02,
                         ItemVisibility::Visible, 0);
    EXPECT_EQ(Hand().CommandId(), command + 1);
    EXPECT_EQ(Hand().Mode(), HandMode::TapItem);
    Advance(0.2);
    EXPECT_EQ(Playing(), "Tap");
}

// A first tap only selects an item. The hand asks for the tap that makes the barrel give tools, so it selects the
// barrel that it points at, also after the player has selected something else; it leaves a chest, whose selection is
// the step that the story waits for.
TEST_F(TutorialHandTest, TheItemThatTheHandTapsIsSelectedSoThatTheFirstTapDoesWhatItShows) {
    StartOnBoard(
        {{{1, 2}, ItemType::GardenToolBarrel_04}, {{4, 2}, ItemType::Wood_01}, {{3, 4}, ItemType::BrownChest_01}});
    Tap({4, 2});
    Step();
    ASSERT_EQ(Controller().SelectedCoordinate(), Coordinate(4, 2));

    Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
    Step();
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate(1, 2));
    EXPECT_TRUE(IsOn({1, 2}));
    const int itemsBefore =
        std::ranges::count_if(AllCells, [](Coordinate cell) { return TypeAt(cell) != ItemType::None; });
    Click(WorldPosition(HandObject()));
    EXPECT_TRUE(SettlesOnModel());
    const int itemsAfter =
        std::ranges::count_if(AllCells, [](Coordinate cell) { return TypeAt(cell) != ItemType::None; });
    EXPECT_EQ(itemsAfter, itemsBefore + 1) << "one tap where the finger rests gave a tool";

    Hand().StartTapAtItem(ItemType::BrownChest_01, ItemVisibility::Visible, 0.5f);
    Advance(0.2);
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate(1, 2));
}

// The hand lies down and to the right of its finger, where a tap on a producer often puts what the story then speaks
// of: it turns to the left when an item lies there and none lies down to the left, and above the item when items lie
// below on both sides. A crate shows nothing to hide.
TEST_F(TutorialHandTest, TheHandLiesWhereItHidesNoItemBesideTheOneThatItTaps) {
    StartOnBoard(
        {{{3, 3}, ItemType::Wood_02}, {{5, 4}, ItemType::Wood_01, ItemVisibility::HiddenWithPartiallyVisibleInside}});
    struct Case {
        const char* Name;
        std::optional<Placed> Added;
        bool Left, Up;
    };
    const Case cases[] = {
        {"nothing around", std::nullopt, false, false},
        {"a trowel down to the right", Placed{{4, 4}, ItemType::GardenTools_01}, true, false},
        {"items down on both sides", Placed{{2, 4}, ItemType::Wood_01}, false, true},
        {"and one up to the right", Placed{{4, 2}, ItemType::GardenTools_01, ItemVisibility::PartiallyVisible}, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Added)
            ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, c.Added->Cell,
                                                               c.Added->Type, c.Added->Visibility, false))
                            .IsSuccess());
        Controller().ReconstructBoard();
        Step();
        Hand().StartTapAtItem(ItemType::Wood_02, ItemVisibility::Visible, 0.5f);
        Advance(1);
        EXPECT_EQ(Hand().IsMirrored(), c.Left);
        EXPECT_EQ(Hand().IsRaised(), c.Up);
        EXPECT_TRUE(IsOn({3, 3}));
        EXPECT_EQ(BodyLiesLeftAndUp(), std::make_pair(c.Left, c.Up));
    }
    // Any other gesture lies down to the right again.
    Hand().StartTapAtUIPosition(0, 0, 0);
    EXPECT_FALSE(Hand().IsMirrored());
    EXPECT_FALSE(Hand().IsRaised());
}

// A tap on the barrel puts a tool beside it, often where the hand lies, and the story then speaks of the tool: the
// hand turns away from each new item, and rather hides one that was there before than the newest.
TEST_F(TutorialHandTest, AnItemThatComesUnderTheTappingHandTurnsItToTheOtherSide) {
    StartOnBoard({{{3, 3}, ItemType::Wood_02}});
    Hand().StartTapAtItem(ItemType::Wood_02, ItemVisibility::Visible, 0.5f);
    Advance(1);
    ASSERT_EQ(BodyLiesLeftAndUp(), std::make_pair(false, false));
    using Side = std::pair<bool, bool>;
    struct Case {
        const char* Name;
        Coordinate Cell;
        /// Where the hand would hide the new item, and where it lies when only one side hides nothing.
        std::optional<Side> Toward, Lies;
    };
    const Case cases[] = {
        {"a trowel under the hand, down to the right", {4, 4}, Side{false, false}, Side{true, false}},
        {"a glove under the turned hand, down to the left", {2, 4}, Side{true, false}, Side{false, true}},
        {"an item below, which neither hides", {3, 5}, std::nullopt, Side{false, true}},
        {"a trowel under the raised hand", {4, 2}, Side{false, true}, Side{true, true}},
        {"a glove under the raised turned hand", {2, 2}, Side{true, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Execute(GameLogic::AddItemToBoardDebug(GameLogic::MergeBoardId::Garage, c.Cell,
                                                           ItemType::GardenTools_01, ItemVisibility::Visible, false))
                        .IsSuccess());
        Advance(0.2);
        if (c.Toward) EXPECT_NE(BodyLiesLeftAndUp(), *c.Toward);
        if (c.Lies) EXPECT_EQ(BodyLiesLeftAndUp(), *c.Lies);
        EXPECT_TRUE(IsOn({3, 3}));
    }
}

// A producer that a new player may tap says so at its foot: the words "Tap!", which fill their box in every language,
// beside an energy badge, which a later player sees alone. They belong to what the hand points at, so the hand leaves
// them in sight, pressing and lifted, wherever the producer stands, also with an item below it.
TEST_F(TutorialHandTest, TheHandLeavesTheTapHintOfTheItemThatItTapsInSight) {
    struct Case {
        const char* Name;
        Coordinate Cell;
        int32_t Level;
    };
    const Case cases[] = {
        {"a new player's, in the middle", {3, 3}, 1},     {"a new player's, on the top row", {3, 0}, 1},
        {"a new player's, on the last row", {2, 8}, 1},   {"a new player's, at the left edge", {0, 4}, 1},
        {"a new player's, at the right edge", {6, 5}, 1}, {"a later player's badge alone", {3, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartOnBoard({{c.Cell, ItemType::GardenToolBarrel_04},
                      {{c.Cell.X, c.Cell.Y == 8 ? 7 : c.Cell.Y + 1}, ItemType::GardenTools_01}},
                     [&c](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(c.Level); });
        Advance(0.5);
        const std::vector<QRectF> hint = TapHintOn(c.Cell);
        ASSERT_EQ(hint.size(), c.Level == 1 ? 2U : 1U) << "the badge, and the words of a new player's";
        Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0.5f);
        Step();
        EXPECT_TRUE(IsOn(c.Cell));
        // As it presses, before its ring shows, and lifted again after the ring has gone.
        for (const auto& [when, from, to] : {std::tuple{"pressing", 0.2f, 0.29f}, std::tuple{"lifted", 0.9f, 1.1f}}) {
            ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); })) << when;
            EXPECT_EQ(PixelsOfTheHandIn(hint), std::vector<int>(hint.size(), 0)) << when;
        }
        Hand().StopTapAtItem(false);
    }
}

// The finger presses on the item that it taps, near its middle, and only the end of the finger lies on it: on the
// garage's barrel, whose tools stick out of its top, the hand that lies above it for the words at its foot leaves the
// tools in sight, as the hand below a plain item in the barrel's place leaves that item, and neither hides the tools
// beside it.
TEST_F(TutorialHandTest, TheFingerPressingOnAnItemLeavesItAndTheItemsBesideItInSight) {
    using Visibility = ItemVisibility;
    struct Case {
        const char* Name;
        ItemType Tapped;
        bool Raised;
    };
    const Case cases[] = {{"the barrel, with the hint at its foot", ItemType::GardenToolBarrel_04, true},
                          {"a plain item", ItemType::Wood_02, false}};
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const char* language : {"en", "es"}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << size.width() << "x" << size.height() << " " << language << ", " << c.Name);
                // The middle rows of the garage as the lesson leaves them: cobwebbed gloves and tools beside the
                // barrel, and the coins from the crate above it.
                const std::vector<Placed> board{{{1, 3}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
                                                {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
                                                {{3, 3}, c.Tapped},
                                                {{4, 3}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
                                                {{5, 3}, ItemType::GardenTools_03, Visibility::PartiallyVisible},
                                                {{3, 2}, ItemType::BronzeCoin_02},
                                                {{4, 4}, ItemType::GardenTools_01}};
                StartOnBoard(board,
                             [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
                UseLanguage(language);
                ResizeWindow(size.width(), size.height());
                Advance(0.5);
                Hand().StartTapAtItem(c.Tapped, Visibility::Visible, 0);
                Step();
                ASSERT_EQ(Hand().IsRaised(), c.Raised);
                // From the finger's coming down until it has pressed, before the ring shows.
                for (float from = 0.15f; from < 0.29f; from += 0.02f) {
                    ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, from + 0.02f); })) << from << " s";
                    EXPECT_LT(PartHidden(PictureOf({3, 3}), true), 0.05) << "the item, " << from << " s into the tap";
                    for (const Placed& other : board)
                        if (other.Cell != Coordinate{3, 3})
                            EXPECT_LT(PartHidden(PictureOf(other.Cell)), 0.05)
                                << "the item on " << other.Cell.X << ", " << other.Cell.Y << ", " << from << " s";
                }
                Hand().StopTapAtItem(false);
                Advance(0.5);
            }
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// A raised hand comes down on the item from above, where the barrel's fork and spade stick out of its top: its finger
// rests by the picture's upper corner, clear of them and of the items beside the barrel, through the whole tap, to
// either side, on a phone's screen and in a wide window.
TEST_F(TutorialHandTest, ARaisedFingerLeavesWhatSticksOutOfTheItemsTopInSight) {
    using Visibility = ItemVisibility;
    struct Case {
        const char* Name;
        std::vector<Placed> Board;
        bool Mirrored;
    };
    // The barrel first; the tap's hint at its foot raises the hand.
    const Case cases[] = {
        {"forks up and to the right of the barrel",
         {{{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 3}, ItemType::GardenTools_02},
          {{4, 2}, ItemType::GardenTools_02},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{4, 4}, ItemType::GardenTools_01}},
         true},
        {"a fork in cobwebs beside the barrel, gloves on its other side",
         {{{3, 3}, ItemType::GardenToolBarrel_04},
          {{4, 3}, ItemType::GardenTools_02, Visibility::PartiallyVisible},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{1, 3}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{4, 4}, ItemType::GardenTools_01}},
         false},
    };
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << c.Name);
            StartOnBoard(c.Board,
                         [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
            ResizeWindow(size.width(), size.height());
            Advance(0.5);
            Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, Visibility::Visible, 0);
            Step();
            ASSERT_TRUE(Hand().IsRaised());
            EXPECT_EQ(Hand().IsMirrored(), c.Mirrored);
            EXPECT_TRUE(IsOn({3, 3}));
            const QRectF barrel = PictureOf({3, 3});
            const QRectF top(barrel.topLeft(), QSizeF(barrel.width(), barrel.height() * 0.45));
            std::vector<QRectF> around;
            for (const Placed& item : c.Board)
                if (item.Cell != Coordinate{3, 3}) around.push_back(PictureOf(item.Cell));
            // Lifted, coming down, pressing and going up again.
            for (float at = 0; at < 1.16f; at += 0.04f) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", at, at + 0.04f); })) << at << " s";
                EXPECT_LT(PartOfInkHidden({top}, OutlineLightness, true), 0.025)
                    << "the barrel's top, " << at << " s into the tap";
                EXPECT_LT(PartOfInkHidden(around, OutlineLightness), 0.01)
                    << "the items beside it, " << at << " s into the tap";
            }
            Hand().StopTapAtItem(false);
            Advance(0.5);
        }
    }
}

// The words "Tap!" beside the badge of a producer that the hand taps tell a new player what to do: they read at the
// size of the game's small captions in every language, not shrunk to fit a long word into their box.
TEST_F(TutorialHandTest, TheTapHintBesideTheHandReadsAtTheSizeOfACaptionInEveryLanguage) {
    // In canvas units: the theme's caption, and how far under it the words may be shrunk, as a long caption may be.
    constexpr qreal CaptionSize = 32, SmallestShare = 0.8;
    StartOnBoard({{{3, 3}, ItemType::GardenToolBarrel_04}}, [](GameLogic::PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(1);
        if (false) {
        }
    });
    Advance(0.5);
    Hand().StartTapAtItem(ItemType::GardenToolBarrel_04, ItemVisibility::Visible, 0);
    Label* words = nullptr;
    for (Skeleton* hint : FindAllInScene<Skeleton>())
        if (hint->objectName() == "TapHintWithText" && hint->isVisible())
            words = qobject_cast<Label*>(FindChild(hint, "TapHintText"));
    ASSERT_TRUE(words);
    for (const char* language : {"en", "fr", "de", "es", "it", "pt", "ru", "ja", "ko"}) {
        UseLanguage(language);
        Step();
        const qreal toCanvas = WorldRect(words).Size().x() / words->width();
        EXPECT_GE(words->ShownPixelSize() * toCanvas, SmallestShare * CaptionSize)
            << language << " '" << words->Text().toStdString() << "'";
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The story points at the item bar's button that opens a chest, at an offset from it, and gives the hand back to its
// own layer at once, where it keeps its place. A popup or a drag in between brings it back on the button, not at that
// offset from its own layer's corner.
TEST_F(TutorialHandTest, ATapAtAButtonComesBackOnTheButtonAfterAPopup) {
    StartOnBoard({{{3, 3}, ItemType::BrownChest_01}});
    Controller().SelectItemAt({3, 3});
    Advance(0.5);
    Hand().StartTapAtUIElement(TutorialUIElement::TopChestButton, 0, -20, 0.5f);
    Hand().ResetTutorialHand();
    Advance(1);
    ASSERT_EQ(Playing(), "Tap");
    const Vector2 onTheButton = WorldPosition(HandObject());

    ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
    Advance(0.5);
    MenuController::Instance()->ForceCloseAllPopups();
    Advance(1.5);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsAt(onTheButton));

    Hand().MergeItemDragStarted();
    Hand().MergeItemDragEnded();
    Advance(1.5);
    EXPECT_EQ(Playing(), "Tap");
    EXPECT_TRUE(IsAt(onTheButton));
    Hand().StopUITap(false);
}

// The item bar's button that opens the first chest stands at the bar's right end, near the screen's right edge on a
// phone, and the story puts the finger's tip on it: the hand lies wholly on the screen, pressing and lifted, where down
// to the right of the tip its back ran out of the screen's right edge. The whole hand is measured in the open first.
TEST_F(TutorialHandTest, TheHandAtTheChestsButtonLiesWhollyOnTheScreen) {
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        StartOnBoard({{{5, 6}, ItemType::BrownChest_01}, {{3, 3}, ItemType::Wood_01}});
        ResizeWindow(size.width(), size.height());
        QQuickItem* canvas = Screen::Canvas();
        const QRectF drawn = canvas->mapRectToScene(canvas->boundingRect()) & QRectF(QPointF(0, 0), size);
        Hand().StartTapAtWorldPosition(PointOf({3, 4}), 0);
        ASSERT_TRUE(StepUntil([this] { return PassIsBetween(u"Tap", 0.55f, 0.6f); }));
        const double whole = PartHidden(drawn);
        ASSERT_GT(whole, 0);
        Hand().StopUITap(false);

        Controller().SelectItemAt({5, 6});
        Advance(0.5);
        QQuickItem* button = Find("ActivationButton");
        ASSERT_TRUE(IsActive(button));
        Hand().StartTapAtUIElement(TutorialUIElement::TopChestButton, 0, -20, 0);
        Hand().ResetTutorialHand();
        for (const auto& [when, from, to] : {std::tuple{"pressed", 0.55f, 0.6f}, std::tuple{"lifted", 1.0f, 1.1f}}) {
            SCOPED_TRACE(when);
            ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); }));
            EXPECT_TRUE(ContainsWorldPoint(button, WorldPosition(HandObject()))) << "the finger rests on the button";
            EXPECT_GT(PartHidden(drawn), whole * 0.97) << "no part of the hand is cut off";
            // A strip of each side of what the game draws, a hundredth of a phone's width.
            for (const QRectF side : {QRectF(drawn.left(), 0, 4, 720), QRectF(drawn.right() - 4, 0, 4, 720)})
                EXPECT_EQ(PartHidden(side), 0) << "the hand reaches to the side at " << side.x();
        }
        Hand().StopUITap(false);
        Advance(0.5);
    }
}

// The line of the first chest asks the player to tap the chest's button: its finger rests on the button, where a tap
// presses it, yet leaves the button's word and the time beside it readable, pressed and lifted, on a phone and in a
// wide window, in languages with short and long words. Its tip stood on the word's middle, and the finger covered all
// but the end of "Open" and half of the time's pill.
TEST_F(TutorialHandTest, TheHandAtTheChestsButtonLeavesItsWordAndTimeInSight) {
    for (const char* language : {"en", "ja", "ru"}) {
        for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.width() << "x" << size.height());
            // At the second level, where the shop's button stands below the chest's.
            StartOnBoard({{{5, 6}, ItemType::BrownChest_01}, {{3, 3}, ItemType::Wood_01}},
                         [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(2); });
            ResizeWindow(size.width(), size.height());
            UseLanguage(language);
            Step();
            Controller().SelectItemAt({5, 6});
            Advance(0.5);
            QQuickItem* button = Find("ActivationButton");
            QQuickItem* pill = Find("ActivationTimer");
            ASSERT_TRUE(IsActive(button));
            ASSERT_TRUE(pill && pill->isVisible());
            auto* word = button->property("label").value<QQuickItem*>();
            ASSERT_TRUE(word);
            // As the story has it: the line in its banner, which makes way above the item bar.
            DialogueRunner::Instance()->StartPlaybackOf(
                Player().Config().StoryElements[GameLogic::StoryDefinitionId::FromString("StartOpeningTheFirstChest")],
                0);
            Advance(1);
            Hand().StartTapAtUIElement(TutorialUIElement::TopChestButton, 0, -20, 0);
            Hand().ResetTutorialHand();
            for (const auto& [when, from, to] :
                 {std::tuple{"pressed", 0.55f, 0.6f}, std::tuple{"lifted", 1.0f, 1.1f}}) {
                SCOPED_TRACE(when);
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); }));
                EXPECT_TRUE(ContainsWorldPoint(button, WorldPosition(HandObject())))
                    << "the finger rests on the button";
                const std::vector<double> hidden = PartsHidden(
                    {word->mapRectToScene(word->boundingRect()), pill->mapRectToScene(pill->boundingRect())});
                ASSERT_EQ(hidden.size(), 2u);
                EXPECT_LT(hidden[0], 0.1)
                    << "of the button's word '" << word->property("text").toString().toStdString() << "'";
                EXPECT_LT(hidden[1], 0.1) << "of the time's pill";
            }
            Hand().StopUITap(false);
            Advance(0.5);
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The first chest's line in the banner asks for a tap on the chest and then on its button, and the banner stands above
// the item bar that holds the button. At the button the hand leaves the line readable, its words and the speaker's
// name, pressing and lifted, and the button's word, its time and the buttons below it too. In a wide window it lay
// over the line's end, "to op" of "to open it.". On a phone's screen the lines run on two lines up over the button,
// and the hand that comes down on it from above hid the verb that the line asks for, "öffnen" or "открыть": there the
// banner rises clear of the hand.
TEST_F(TutorialHandTest, TheHandAtTheChestsButtonLeavesTheLineThatAsksForItInSight) {
    const std::pair<const char*, QSize> cases[] = {
        {"en", {1280, 720}}, {"ja", {1280, 720}}, {"ru", {1280, 720}}, {"en", {405, 720}},
        {"ja", {405, 720}},  {"ru", {405, 720}},  {"de", {405, 720}},
    };
    for (const auto& [language, size] : cases) {
        SCOPED_TRACE(testing::Message() << language << " " << size.width() << "x" << size.height());
        // At the second level, where the shop's button stands below the chest's.
        StartOnBoard(
            {{{5, 6}, ItemType::BrownChest_01}, {{3, 3}, ItemType::Wood_01}}, [](GameLogic::PlayerModel& player) {
                player.ProgressState->ForgetDirectorEventGroup(GameLogic::DCGroupId::StartOpeningTheFirstChest);
                player.ProgressState->SetCurrentPlayerLevel(2);
            });
        ResizeWindow(size.width(), size.height());
        // The line comes again in the language on the next visit to the board.
        UseLanguage(language);
        LeaveBoard();
        EnterGarage();
        const DialogueRunner& dialogue = *DialogueRunner::Instance();
        ASSERT_TRUE(StepUntil([&] { return dialogue.IsDialogueShown() && Hand().Mode() == HandMode::TapItem; }));
        Tap({5, 6});
        ASSERT_TRUE(StepUntil([&] { return Hand().Mode() == HandMode::TapUiElement; }));
        ASSERT_TRUE(dialogue.IsDialogueShown());
        QQuickItem* button = Find("ActivationButton");
        auto* word = button->property("label").value<QQuickItem*>();
        ASSERT_TRUE(word);
        const auto sceneRect = [this](const char* name) {
            QQuickItem* item = Find(name);
            return item->mapRectToScene(item->boundingRect());
        };
        // The item bar grows in as the chest is selected: the hand shows once it stands where it stays, and does not
        // jump there.
        std::optional<std::tuple<Vector2, bool, bool>> shown;
        int moves = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (HandObject()->opacity() > 0) {
                const std::tuple now(WorldPosition(HandObject()), Hand().IsMirrored(), Hand().IsRaised());
                if (shown && now != *shown) ++moves;
                shown = now;
            }
            return PassIsBetween(u"Tap", 0.55f, 0.6f);
        }));
        EXPECT_EQ(moves, 0) << "the hand moved while it was shown";
        for (const auto& [when, from, to] : {std::tuple{"pressed", 0.55f, 0.6f}, std::tuple{"lifted", 1.0f, 1.1f}}) {
            SCOPED_TRACE(when);
            ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); }));
            EXPECT_TRUE(ContainsWorldPoint(button, WorldPosition(HandObject()))) << "the finger rests on the button";
            const std::vector<double> hidden = PartsHidden(
                {sceneRect("CompactText"), sceneRect("CompactName"), word->mapRectToScene(word->boundingRect()),
                 sceneRect("ActivationTimer"), sceneRect("Shop"), sceneRect("Back")});
            ASSERT_EQ(hidden.size(), 6u) << "the hand shows";
            EXPECT_EQ(hidden[0], 0) << "of the line";
            EXPECT_EQ(hidden[1], 0) << "of the speaker's name";
            EXPECT_LT(hidden[2], 0.1) << "of the button's word";
            EXPECT_LT(hidden[3], 0.1) << "of the time's pill";
            EXPECT_LT(hidden[4], 0.05) << "of the shop's button";
            EXPECT_LT(hidden[5], 0.05) << "of the button home";
        }
        Hand().StopUITap(false);
        Advance(0.5);
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The story points at the HUD's buttons, which stand at the screen's edges and in its corners: the back button at the
// lower right of the board, the garage's at the lower right of the house and the to-do list's at its lower left. The
// finger rests on the button, and the hand lies beside it, not over its face or its word, and wholly in what the game
// draws: in a window wider than a phone that is a column in its middle, which cuts off what reaches out of it.
TEST_F(TutorialHandTest, TheHandAtAHudButtonLiesBesideItWhollyInTheWindow) {
    NavigationController* navigation = nullptr;
    struct Case {
        const char* Name;
        const char* Button;
        std::function<Vector2()> Point;
    };
    const Case cases[] = {
        {"the back button on the board", "Back", [&] { return navigation->GetMergeGridBackButtonPosition(); }},
        {"the garage's button", "Garage", [&] { return navigation->GetGarageMergeGridButtonPosition(true); }},
        {"the to-do list's button", "ToDo", [&] { return navigation->GetToDoButtonPosition(); }},
    };
    for (const QSize size : {App().Window().size(), QSize(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        StartOnBoard({{{3, 3}, ItemType::Wood_01}});
        ResizeWindow(size.width(), size.height());
        Step();
        navigation = NavigationController::Instance();
        QQuickItem* canvas = Screen::Canvas();
        const QRectF drawn = canvas->mapRectToScene(canvas->boundingRect()) & QRectF(QPointF(0, 0), size);
        // The whole hand, in the middle of the board, where no button is; measured as it has just pressed, also below.
        const auto pressed = [this] { return StepUntil([this] { return PassIsBetween(u"Tap", 0.55f, 0.6f); }); };
        Hand().StartTapAtWorldPosition(PointOf({3, 4}), 0);
        ASSERT_TRUE(pressed());
        const double whole = PartHidden(drawn);
        ASSERT_GT(whole, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            if (c.Button != std::string_view("Back") && Controller().BoardIsVisible()) {
                LeaveBoard();
                navigation->SetToDoButtonVisible(true);
                Advance(1);
            }
            QQuickItem* button = Find(c.Button);
            ASSERT_TRUE(IsActive(button));
            Hand().StartTapAtWorldPosition(c.Point(), 0);
            ASSERT_TRUE(pressed());
            EXPECT_TRUE(ContainsWorldPoint(button, WorldPosition(HandObject()))) << "the finger rests on the button";
            EXPECT_GT(PartHidden(drawn), whole * 0.97) << "no part of the hand is cut off";
            EXPECT_LT(PartHidden(button->mapRectToScene(button->boundingRect())), 0.12) << "the button is in sight";
            Hand().StopUITap(false);
        }
    }
}

// The story sends the player home with a tap at the back button beside the item bar, which names the item that is
// selected and tells what it does: the hand leaves those words in sight, pressing and lifted, in the long languages and
// on a phone's screen as in a wide window.
TEST_F(TutorialHandTest, TheHandAtTheBackButtonLeavesTheItemBarsWordsInSight) {
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const char* language : {"de", "ru", "es", "ko"}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << language);
            StartOnBoard({{{3, 3}, ItemType::GardenGloves_03}, {{4, 4}, ItemType::GardenToolBarrel_04}});
            UseLanguage(language);
            ResizeWindow(size.width(), size.height());
            Tap({3, 3});
            Advance(0.5);
            const std::vector<QQuickItem*> words{Find("ItemTitle"), Find("ItemDescription")};
            ASSERT_FALSE(RequireComponent<Label>(words[1])->Text().isEmpty());
            Hand().StartTapAtWorldPosition(NavigationController::Instance()->GetMergeGridBackButtonPosition(), 0);
            for (const auto& [when, from, to] :
                 {std::tuple{"pressing", 0.5f, 0.6f}, std::tuple{"lifted", 0.95f, 1.1f}}) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); })) << when;
                const double hidden = PartOfWordsHidden(words);
                ASSERT_GE(hidden, 0) << "the hand shows";
                EXPECT_LT(hidden, 0.02) << when;
            }
            Hand().StopUITap(false);
            Advance(0.5);
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The first chest waits in the pocket, between the to-do list's button and the shop's at the board's foot, and Olvyn's
// line names the pocket. The hand comes down on the pocket from above, which hides neither button beside it, and the
// line makes way above the item bar, so that the hand hides none of its words either, pressing and lifted, on a phone's
// screen as in a wide window and in a long language.
TEST_F(TutorialHandTest, TheHandAtThePocketHidesNeitherTheButtonsBesideItNorTheLineThatNamesIt) {
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << language);
            // As the chest comes at level 2, with the shelf's line, which the player taps away.
            StartOnBoard({{{3, 3}, ItemType::Wood_01}}, [](GameLogic::PlayerModel& player) {
                player.ProgressState->ForgetDirectorEventGroup(GameLogic::DCGroupId::StartOpeningTheFirstChest);
                player.ProgressState->ForgetDirectorEventGroup(GameLogic::DCGroupId::UnfoldInventoryButton);
                player.ProgressState->SetCurrentPlayerLevel(2);
                player.Wallet->AddItemToPocket(ItemType::BrownChest_01, GameLogic::MergeBoardId::Garage);
            });
            UseLanguage(language);
            ResizeWindow(size.width(), size.height());
            NavigationController* navigation = NavigationController::Instance();
            navigation->SetToDoButtonVisible(true);
            navigation->SetMergeGridShopButtonVisible(true);
            Director::NotifyAboutChange();
            const DialogueRunner& dialogue = *DialogueRunner::Instance();
            ASSERT_TRUE(
                StepUntil([&] { return dialogue.IsUpOrDue("UnfoldInventoryButton") && dialogue.IsDialogueShown(); }));
            Advance(1);
            Click("CompactBanner");
            ASSERT_TRUE(
                StepUntil([&] { return dialogue.IsUpOrDue("FirstChestInThePocket") && dialogue.IsDialogueShown(); }));
            ASSERT_EQ(Hand().Mode(), HandMode::TapUiElement);
            for (const auto& [when, from, to] :
                 {std::tuple{"pressing", 0.5f, 0.6f}, std::tuple{"lifted", 0.95f, 1.1f}}) {
                SCOPED_TRACE(when);
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); }));
                EXPECT_TRUE(ContainsWorldPoint(Find("Pocket"), WorldPosition(HandObject())))
                    << "the finger rests on the pocket";
                for (const char* beside : {"ToDo", "Shop", "Inventory", "Back"}) {
                    QQuickItem* button = Find(beside);
                    ASSERT_TRUE(IsActive(button)) << beside;
                    EXPECT_LT(PartHidden(button->mapRectToScene(button->boundingRect())), 0.05) << beside;
                }
                EXPECT_LT(PartOfWordsHidden({Find("CompactText")}), 0.02);
            }
            Hand().StopUITap(false);
            Advance(0.5);
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// Rewards may come to the pocket while the board is open, as the first chest with the level that a merge has reached:
// the story points at the pocket at once, and the HUD brings the pocket up a moment later, growing from nothing. The
// hand shows only once the pocket is there, and its finger rests on the pocket.
TEST_F(TutorialHandTest, TheHandAtThePocketWaitsForThePocketToShow) {
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        StartOnBoard({{{3, 3}, ItemType::Wood_01}}, [](GameLogic::PlayerModel& player) {
            player.ProgressState->ForgetDirectorEventGroup(GameLogic::DCGroupId::StartOpeningTheFirstChest);
            player.ProgressState->SetCurrentPlayerLevel(1);
            player.Wallet->SetAmountOfExperience(player.ProgressState->CurrentLevelData(player)->NextLevelExperience);
            while (player.Wallet->RemoveFirstItemFromPocket(GameLogic::MergeBoardId::Garage) != ItemType::None) {
            }
        });
        ResizeWindow(size.width(), size.height());
        Advance(1);
        QQuickItem* pocket = Find("Pocket");
        ASSERT_FALSE(IsActive(pocket));
        ASSERT_NE(Hand().Mode(), HandMode::TapUiElement);

        ASSERT_TRUE(Execute(GameLogic::TryToDoPlayerLevelUp()).IsSuccess());
        ASSERT_NE(Player().Wallet->GetFirstItemInPocket(GameLogic::MergeBoardId::Garage), ItemType::None);
        Director::NotifyAboutChange();
        const QRectF screen(QPointF(0, 0), size);
        bool shownBeforeThePocket = false;
        ASSERT_TRUE(StepUntil([&] {
            if (!(IsActive(pocket) && pocket->scale() > 0) && PartHidden(screen) > 0) shownBeforeThePocket = true;
            return Hand().Mode() == HandMode::TapUiElement && PassIsBetween(u"Tap", 0.55f, 0.6f);
        }));
        EXPECT_FALSE(shownBeforeThePocket);
        EXPECT_TRUE(ContainsWorldPoint(pocket, WorldPosition(HandObject()))) << "the finger rests on the pocket";
        // Laid beside the pocket once it has grown in, not as in the open at a point beyond the pocket's edge: clear of
        // the screen's foot.
        EXPECT_EQ(PartHidden(QRectF(0, size.height() - 4, size.width(), 4)), 0) << "the screen's foot";
        Hand().StopUITap(false);
    }
}

// The HUD gives the point of a button above its middle, 35 units for the back button, and a button grows in from
// nothing as the board comes. The point is on the button as the world measures it, not as the canvas's own scale would
// shrink it: the hand waits unseen while the button has no size, rather than pointing at nothing, and lies beside it
// once it is there.
TEST_F(TutorialHandTest, TheHandWaitsForAButtonThatGrowsInUnderItsPoint) {
    StartOnBoard({{{3, 3}, ItemType::Wood_01}});
    ResizeWindow(405, 720);
    Advance(0.5);
    QQuickItem* back = Find("Back");
    ASSERT_TRUE(IsActive(back));
    const Vector2 point = NavigationController::Instance()->GetMergeGridBackButtonPosition();
    SetLocalScale(back, 0);
    Hand().StartTapAtWorldPosition(point, 0);
    Advance(0.6);
    EXPECT_LT(PartHidden(QRectF(0, 0, 405, 720)), 0) << "no hand while the button has no size";
    SetLocalScale(back, 1);
    ASSERT_TRUE(StepUntil([this] { return PassIsBetween(u"Tap", 0.55f, 0.6f); }));
    EXPECT_TRUE(ContainsWorldPoint(back, WorldPosition(HandObject()))) << "the finger rests on the button";
    EXPECT_LT(PartHidden(back->mapRectToScene(back->boundingRect())), 0.12) << "the button is in sight";
    Hand().StopUITap(false);
}

// The hand waits only for a button that is to show: one that is switched off itself, as the back button on the house
// view or the codex's before it has opened, is not brought in by its row, and a tap at its place shows at once, as at
// any other point, rather than after the wait. The pocket's button, whose group comes a frame after the story points at
// it, is waited for (above).
TEST_F(TutorialHandTest, TheHandWaitsForNoButtonThatIsSwitchedOff) {
    StartGame();
    Advance(0.5);
    NavigationController& navigation = *NavigationController::Instance();
    ASSERT_FALSE(IsActive(Find("Back")));
    ASSERT_FALSE(IsActive(Find("Codex")));
    for (const auto& [name, point] : {std::pair{"the back button", navigation.GetMergeGridBackButtonPosition()},
                                      std::pair{"the codex", navigation.GetCodexButtonPosition()}}) {
        SCOPED_TRACE(name);
        Hand().StartTapAtWorldPosition(point, 0);
        Advance(0.6);
        EXPECT_EQ(Playing(), "Tap");
        Hand().StopUITap(false);
        Advance(0.5);
    }
}

// On a full board, as when the first chest comes out of the pocket, a shut crate lies up to one side of the chest, a
// cobwebbed toolbox above it and the chest's key at its foot. The hand lies over the crate, which hides least of what
// matters, and its finger rests far enough in on the chest that it lifts within the chest's cell, where from the
// frame's corner it came down on the crate; the key and the other items around stay in sight.
TEST_F(TutorialHandTest, OnAFullBoardTheTappingFingerLiftsWithinItsItemsCell) {
    using Visibility = ItemVisibility;
    constexpr Visibility Crate = Visibility::HiddenWithPartiallyVisibleInside;
    // Around the chest on 2, 3; the crates are the ones that the other side of the chest holds, mirrored.
    const std::vector<Placed> around{
        {{1, 2}, ItemType::Wood_01, Crate},
        {{2, 2}, ItemType::Toolbox_01, Visibility::PartiallyVisible},
        {{3, 2}, ItemType::BronzeCoin_02},
        {{1, 3}, ItemType::Wood_01, Visibility::PartiallyVisible},
        {{3, 3}, ItemType::GardenToolBarrel_04},
        {{1, 4}, ItemType::GardenTools_01},
        {{2, 4}, ItemType::GardenGloves_03},
        {{3, 4}, ItemType::Wood_02},
        {{0, 2}, ItemType::Energy_03, Visibility::HiddenWithVisibleInside},
        {{0, 3}, ItemType::Wood_01, Crate},
        {{0, 4}, ItemType::Flowerpot_01, Crate},
        {{4, 2}, ItemType::Wood_01, Crate},
        {{4, 3}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
        {{4, 4}, ItemType::GardenToolBarrel_01},
        {{1, 1}, ItemType::Wood_02, Crate},
        {{2, 1}, ItemType::Toolbox_02, Crate},
        {{3, 1}, ItemType::Toolbox_03, Crate},
        {{1, 5}, ItemType::GardenGloves_02, Visibility::PartiallyVisible},
        {{2, 5}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
        {{3, 5}, ItemType::GardenToolBarrel_02},
    };
    const Coordinate chest{2, 3};
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height()
                         << (mirrored ? ", the crate up to the right" : ", the crate up to the left"));
            std::vector<Placed> board{{chest, ItemType::BrownChest_01}};
            for (Placed item : around) {
                if (mirrored) item.Cell.X = 2 * chest.X - item.Cell.X;
                board.push_back(item);
            }
            StartOnBoard(board);
            ResizeWindow(size.width(), size.height());
            Advance(0.5);
            Hand().StartTapAtItem(ItemType::BrownChest_01, Visibility::Visible, 0);
            Step();
            EXPECT_TRUE(IsOn(chest));
            QQuickItem* window = App().Window().contentItem();
            std::vector<QRectF> key;
            for (const Rect& mark : Controller().MarksAt(chest))
                key.push_back(QRectF(WorldToItem(window, mark.Min()), WorldToItem(window, mark.Max())).normalized());
            ASSERT_FALSE(key.empty()) << "the chest shows its key";
            std::vector<Coordinate> seen;
            std::vector<QRectF> pictures;
            for (const Placed& item : board) {
                if (item.Cell == chest || item.Visibility == Crate ||
                    item.Visibility == Visibility::HiddenWithVisibleInside)
                    continue;
                seen.push_back(item.Cell);
                pictures.push_back(PictureOf(item.Cell));
            }
            const QRectF picture = PictureOf(chest);
            const QRectF top(picture.topLeft(), QSizeF(picture.width(), picture.height() * 0.45));
            // Lifted, coming down, pressing and going up again.
            for (float at = 0; at < 1.16f; at += 0.04f) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", at, at + 0.04f); })) << at << " s";
                EXPECT_EQ(Controller().ScreenGeometry().CalculateCoordinateFromScreenPoint(FingerTip()), chest)
                    << "the finger's tip, " << at << " s into the tap";
                if (!RingIsShown())
                    EXPECT_EQ(PixelsOfTheHandIn(key), std::vector<int>(key.size(), 0)) << "the key, " << at << " s";
                EXPECT_LT(PartOfInkHidden({top}, OutlineLightness, true), 0.025) << "the chest's top, " << at << " s";
                const std::vector<double> hidden = PartsHidden(pictures);
                ASSERT_EQ(hidden.size(), pictures.size()) << "the hand shows";
                for (size_t i = 0; i < hidden.size(); ++i)
                    EXPECT_LT(hidden[i], 0.05)
                        << "the item on " << seen[i].X << ", " << seen[i].Y << ", " << at << " s";
            }
            Hand().StopTapAtItem(false);
            Advance(0.5);
        }
    }
}

// On a phone's screen the board reaches nearly to the screen's sides, and a hand that lies beyond an item in its outer
// columns reaches out of the screen and is cut off: as above the first chest beside the board's left edge, where the
// hand kept clear of the key at the chest's foot. The hand lies clear of the screen's sides, and its finger on the
// chest.
TEST_F(TutorialHandTest, TheHandAtAnItemBesideTheBoardsEdgeStaysOnTheScreen) {
    using Visibility = ItemVisibility;
    constexpr Visibility Crate = Visibility::HiddenWithPartiallyVisibleInside;
    // Around the chest on 1, 3, as the garage's board had them, and in the board's first column among items.
    const std::vector<Placed> second{{{1, 3}, ItemType::BrownChest_01},
                                     {{0, 2}, ItemType::Energy_03, Crate},
                                     {{1, 2}, ItemType::Wood_01, Visibility::PartiallyVisible},
                                     {{2, 2}, ItemType::Toolbox_01, Visibility::PartiallyVisible},
                                     {{0, 3}, ItemType::Wood_01, Visibility::PartiallyVisible},
                                     {{2, 3}, ItemType::Wood_01},
                                     {{3, 3}, ItemType::GardenToolBarrel_04},
                                     {{0, 4}, ItemType::Flowerpot_01, Crate}};
    const std::vector<Placed> first{
        {{0, 3}, ItemType::BrownChest_01},   {{0, 2}, ItemType::Wood_01},
        {{1, 2}, ItemType::GardenTools_01},  {{1, 3}, ItemType::Wood_02},
        {{0, 4}, ItemType::GardenGloves_01}, {{1, 4}, ItemType::Wood_01, Visibility::PartiallyVisible}};
    for (const auto& [name, board] : {std::pair{"second column", second}, std::pair{"first column", first}}) {
        SCOPED_TRACE(name);
        StartOnBoard(board);
        ResizeWindow(405, 720);
        Hand().StartTapAtItem(ItemType::BrownChest_01, Visibility::Visible, 0);
        for (const auto& [when, from, to] : {std::tuple{"pressed", 0.55f, 0.6f}, std::tuple{"lifted", 1.0f, 1.2f}}) {
            ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", from, to); })) << when;
            EXPECT_TRUE(FingerTipIsOn(board[0].Cell)) << when;
            // A strip of the screen's sides, a hundredth of its width.
            for (const QRectF side : {QRectF(0, 0, 4, 720), QRectF(401, 0, 4, 720)})
                EXPECT_EQ(PartHidden(side), 0) << "the hand reaches to the screen's side, " << when;
        }
        Hand().StopTapAtItem(false);
    }
}

// The finger of a hand that taps an item stays in the item's cell through the whole tap, pressed and lifted, on any
// board: lifting from beside the item's picture below it went out onto the empty cell beside the item and seemed to
// point at that, and lifting from the frame's upper corner above it went out into the cell above and beside it, which
// the hand lies over where it is empty, beside the lesson's barrel and the first chest. The marks of the tapped item
// (a chest's key, a producer's badge and "Tap!") stay in sight.
TEST_F(TutorialHandTest, ATappingFingerStaysOnItsItemsCellOnEveryBoardFromBelowAndFromAbove) {
    using Visibility = ItemVisibility;
    constexpr Visibility Crate = Visibility::HiddenWithPartiallyVisibleInside;
    struct Case {
        const char* Name;
        std::vector<Placed> Board;
        bool Raised;
    };
    // The tapped item first.
    const Case cases[] = {
        {"an item at the left edge, a crate beside it",
         {{{0, 4}, ItemType::Wood_02}, {{1, 4}, ItemType::Wood_01, Crate}},
         false},
        {"a lone item", {{{3, 4}, ItemType::Wood_02}}, false},
        // In the corner itself the hand that lies below would reach out of a phone's screen, and it lies above.
        {"a chest in the top row beside the left corner",
         {{{1, 0}, ItemType::BrownChest_01}, {{2, 0}, ItemType::Wood_02}},
         false},
        {"the lesson's barrel, with cobwebbed tools beside it and an empty cell up to the right",
         {{{3, 3}, ItemType::GardenToolBarrel_04},
          {{3, 2}, ItemType::BronzeCoin_02},
          {{2, 2}, ItemType::Toolbox_01, Visibility::PartiallyVisible},
          {{4, 3}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
          {{2, 3}, ItemType::GardenGloves_01, Visibility::PartiallyVisible},
          {{5, 2}, ItemType::Wood_01, Crate}},
         true},
        {"the first chest, with empty cells to its right and up to the right",
         {{{3, 3}, ItemType::BrownChest_01},
          {{2, 3}, ItemType::GardenToolBarrel_04},
          {{3, 2}, ItemType::GardenTools_01, Visibility::PartiallyVisible},
          {{2, 2}, ItemType::Wood_01, Crate},
          {{2, 4}, ItemType::GardenGloves_02},
          {{3, 4}, ItemType::Wood_02},
          {{4, 4}, ItemType::GardenTools_01}},
         true},
    };
    for (const QSize size : {QSize(405, 720), QSize(1280, 720)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << c.Name);
            const Placed& tapped = c.Board.front();
            StartOnBoard(c.Board,
                         [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
            ResizeWindow(size.width(), size.height());
            Advance(0.5);
            Hand().StartTapAtItem(tapped.Type, tapped.Visibility, 0);
            Step();
            ASSERT_EQ(Hand().IsRaised(), c.Raised);
            QQuickItem* window = App().Window().contentItem();
            std::vector<QRectF> marks;
            for (const Rect& mark : Controller().MarksAt(tapped.Cell))
                marks.push_back(QRectF(WorldToItem(window, mark.Min()), WorldToItem(window, mark.Max())).normalized());
            // Lifted, coming down, pressing and going up again.
            for (float at = 0; at < 1.16f; at += 0.04f) {
                ASSERT_TRUE(StepUntil([&] { return PassIsBetween(u"Tap", at, at + 0.04f); })) << at << " s";
                EXPECT_EQ(Controller().ScreenGeometry().CalculateCoordinateFromScreenPoint(FingerTip()), tapped.Cell)
                    << "the finger's tip, " << at << " s into the tap";
                // The ring that spreads from the finger's tip as it presses frames the item and crosses its marks
                // for a moment; the hand itself stays clear of them.
                if (!RingIsShown())
                    EXPECT_EQ(PixelsOfTheHandIn(marks), std::vector<int>(marks.size(), 0))
                        << "the marks, " << at << " s";
            }
            Hand().StopTapAtItem(false);
            Advance(0.5);
        }
    }
}

TEST_F(TutorialHandTest, TheHudCanDarkenEverythingButTheButtonThatTheHandTaps) {
    StartGame();
    Advance(0.5);
    NavigationController& navigation = *NavigationController::Instance();
    const Vector2 garage = WorldPosition(Find("Garage"));
    navigation.ShowFocusShade(garage);
    Hand().StartTapAtWorldPosition(garage, 0);
    Advance(0.6);
    EXPECT_THAT(WorldPosition(Find("UIMask")), IsNear(garage.x(), garage.y()));
    EXPECT_TRUE(ContainsWorldPoint(Find("Garage"), WorldPosition(HandObject())));
    Screenshot("focus_shade_on_garage");

    // The shade takes no taps: the button in its window still answers.
    Click("Garage");
    navigation.HideFocusShade();
    EXPECT_FALSE(IsActive(Find("UIMask")));
    EXPECT_TRUE(StepUntil([] { return Controller().VisualStatus() == MenuStatus::Visible; }));
}

} // namespace
} // namespace Client
