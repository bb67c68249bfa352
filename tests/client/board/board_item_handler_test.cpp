/*
 * Checks the item views of the board: how each visibility looks, how effects start, repeat,
 * combine and end, and that what a view borrows goes back to the pools. A view has its item, its
 * fog and its skeleton effects as child skeletons, which the tests find by the ending of their
 * source to read bones, colors and entries. Loans names what is out of the pools, so effects that
 * have ended must be missing from it.
 */
#include "client/board/items/board_item_handler.h"

#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "tests/client/board/item_pools_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;
using GameLogic::ItemType;
using enum GameLogic::ItemVisibility;
using enum ItemEffect;

class BoardItemTest : public ItemPoolsTest {
protected:
    /// Fills the cells of a board one after the other.
    BoardItemHandler* Place(ItemType type = ItemType::GardenTools_01, GameLogic::ItemVisibility visibility = Visible,
                            ItemSource source = ItemSource::InitialMergeGrid, bool inBubble = false) {
        QQuickItem* object = ObjectPoolExtensions::GetFromPool(Pools(), BoardItemHandler::PoolTag, _board);
        SetLocalScale(object, 1.44f);
        SetLocalPosition(object, CellPosition(_placed++));
        auto* view = RequireComponent<BoardItemHandler>(object);
        view->Initialize(Pools(), Item(type), visibility, source, inBubble);
        return view;
    }

    // Rows of seven, 144 apart, from the highest y downwards: index 0 lies at (-432, 864), and
    // index 8, the second cell of the next row, at (-288, 720).
    static Vector2 CellPosition(int index) { return 144 * Vector2(float(index % 7 - 3), float(6 - index / 7)); }

    static Skeleton* Part(BoardItemHandler* view, const QString& sourceEnding) {
        for (QQuickItem* child : ChildrenOf(view)) {
            auto* skeleton = qobject_cast<Skeleton*>(child);
            if (skeleton && skeleton->Source().endsWith(sourceEnding)) return skeleton;
        }
        return nullptr;
    }
    static float AlphaOf(BoardItemHandler* view, const char* fogBone) {
        // Needs a fog part: without one Part returns null, so a caller whose view may have none
        // tests for it first.
        return Part(view, "fog")->FindBone(fogBone).Alpha();
    }

    QQuickItem* _board = Make(R"(Rectangle { anchors.fill: parent; color: "#e9d3a9" })");
    int _placed = 0;
};

TEST_F(BoardItemTest, EachVisibilityHasItsLookAndItsInput) {
    const struct {
        GameLogic::ItemVisibility Visibility;
        bool Crate, Cobweb, Draggable;
    } cases[] = {{HiddenWithPartiallyVisibleInside, true, false, false},
                 {HiddenWithVisibleInside, true, false, false},
                 {PartiallyVisible, false, true, false},
                 {Visible, false, false, true}};
    for (const auto& [visibility, crate, cobweb, draggable] : cases) {
        SCOPED_TRACE(Vantor::EnumToString(visibility));
        BoardItemHandler* view = Place(ItemType::GardenTools_01, visibility);
        Step();
        // The order around && matters: a visible item has no fog, and AlphaOf would dereference
        // null.
        EXPECT_EQ(Part(view, "fog") && AlphaOf(view, "crate") == 1, crate);
        EXPECT_EQ(Part(view, "fog") && AlphaOf(view, "cobweb") == 1, cobweb);
        EXPECT_EQ(Part(view, "item")->IsRendering(), !crate);
        EXPECT_EQ(Part(view, "item")->Color() == SkeletonHandler::PartiallyVisibleColor, cobweb);
        // A cobwebbed item can be hit but not dragged, whereas a crate cannot even be hit.
        EXPECT_EQ(IsHitTarget(view), !crate);
        EXPECT_EQ(view->IsDraggable(), draggable);
    }
}

TEST_F(BoardItemTest, CratesFollowOneSequenceAcrossAllViews) {
    // Each crate adds the last character of its skin's name. The views share one sequence, so a
    // crate made before this loop would shift the expected string.
    QString skins;
    for (int made = 0; made < 17; ++made) {
        skins += Part(Place(ItemType::Tools_01, HiddenWithVisibleInside), "fog")->SkinName().back();
    }
    EXPECT_EQ(skins, "24231143434321122");
}

TEST_F(BoardItemTest, ACrateBreaksIntoACobwebOrIntoNothing) {
    BoardItemHandler* locked = Place(ItemType::Tools_01, HiddenWithPartiallyVisibleInside);
    BoardItemHandler* free = Place(ItemType::Tools_01, HiddenWithVisibleInside);
    Advance(1);
    locked->ChangeItemTo(Item(ItemType::Tools_01), PartiallyVisible);
    free->ChangeItemTo(Item(ItemType::Tools_01), Visible);
    Step();
    // One frame in, the crate is still whole: the change is played as an animation, not made at
    // once.
    EXPECT_EQ(AlphaOf(locked, "crate"), 1);
    Advance(1);
    EXPECT_EQ(AlphaOf(locked, "crate") + AlphaOf(free, "crate") + AlphaOf(free, "cobweb"), 0);
    EXPECT_EQ(AlphaOf(locked, "cobweb"), 1);

    locked->ChangeItemTo(Item(ItemType::Tools_02), Visible);
    EXPECT_EQ(Part(locked, "fog"), nullptr);
    EXPECT_EQ(Part(locked, "item")->Color(), Qt::white);
    EXPECT_TRUE(locked->IsDraggable());
}

TEST_F(BoardItemTest, AChangeShowsTheLatestItemOnceItsEffectHasEnded) {
    BoardItemHandler* view = Place();
    view->PlayMergeCombine(Item(ItemType::GardenTools_02), Visible);
    Step(2);
    view->PlayMergeCombine(Item(ItemType::Tools_03), Visible);
    // The old picture stays until the combine effect has ended. The second request replaces the
    // first, so garden_tools_02 is not what appears.
    EXPECT_EQ(PictureOn(Part(view, "item")), "items/garden_tools_01");
    ASSERT_TRUE(StepUntil([&] { return view->IsEffectOn(MergeAppear); }));
    EXPECT_EQ(PictureOn(Part(view, "item")), "items/tools_03");

    // The merge is the later change, but the shorter effect.
    view->PlayTransformOutAndAppear(Item(ItemType::Flower_01), Visible);
    view->PlayMergeCombine(Item(ItemType::Flower_02), Visible);
    Advance(2);
    // The transform ends last, but it must not put its own, older item back.
    EXPECT_EQ(PictureOn(Part(view, "item")), "items/flower_02");
    EXPECT_THAT(LocalScale(Part(view, "item")), IsNear(1, 1));
    // Neither an effect's skeleton nor the picture of an item that was passed over may stay on
    // loan.
    EXPECT_THAT(Loans(), UnorderedElementsAre("ItemRoot", Item(ItemType::Flower_02).PoolTag));
}

TEST_F(BoardItemTest, ARepeatedStartIsIgnoredOrRestartsAsItsEffectSays) {
    BoardItemHandler* view = Place();
    std::string finished;
    for (const char* call : {"1", "2"}) {
        // AutoSpawn ignores a start while it runs, so its first callback fires; ManualSpawn starts
        // over, and only its second one does. The callbacks capture call by value, since they run
        // after the loop has ended.
        view->PlayAnimationOnce(AutoSpawn, [&, call] { finished += std::string("ignore") + call + " "; });
        view->PlayAnimationOnce(ManualSpawn, [&, call] { finished += std::string("reset") + call; });
        Step(10);
    }
    Advance(1);
    EXPECT_EQ(finished, "ignore1 reset2");

    view->PlayMergeHintAnimation();
    view->PlayBoostedAnimation();
    Advance(1);
    view->StopMergeHintAnimation();
    view->StopBoostedAnimation();
    EXPECT_FALSE(view->IsEffectOn(MergeHint));
    // Both are started again right after their stop. MergeHint is still on five seconds later,
    // whereas Boosted has ended and given its skeleton back.
    view->PlayMergeHintAnimation();
    view->PlayBoostedAnimation();
    Advance(5);
    EXPECT_TRUE(view->IsEffectOn(MergeHint));
    EXPECT_THAT(Loans(), Not(Contains("Boosted")));

    view->StopTapHintAnimation();
    // Stopping TapHint, which never ran, logs nothing. This check has to come before the stop of
    // Boosted, whose message would stay in the log.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("Can not stop"))));
    view->StopBoostedAnimation();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Can not stop effect because it is not playing (Boosted)")));
}

TEST_F(BoardItemTest, TheItemTakesTheProductOfItsEffectsScalesAndMovesOnlyWithMovingOnes) {
    BoardItemHandler* view = Place(ItemType::Tools_01, Visible, ItemSource::Appeared, true);
    view->PlayManuallySpawnedAnimation(false);
    Step(12);
    const Bone hop = Part(view, "#ManualSpawned")->FindBone("ItemRoot");
    const Bone bubble = Part(view, "#InBubble")->FindBone("ItemRoot");
    const Vector2 scale = hop.LocalScale() * bubble.LocalScale();
    EXPECT_GT(hop.WorldPosition().y(), 20);
    EXPECT_THAT(LocalScale(Part(view, "item")), IsNear(scale.x(), scale.y()));
    // The height is the mean of the two effects' root bones: heights of 30 and 10 would put the
    // item at 20.
    EXPECT_THAT(LocalPosition(Part(view, "item")), IsNear(0, (hop.WorldPosition() + bubble.WorldPosition()).y() / 2));

    view->RemoveFromBubble();
    Advance(2);
    EXPECT_EQ(ChildCount(view), 1);
    EXPECT_THAT(LocalScale(Part(view, "item")), IsNear(1, 1));
    EXPECT_THAT(LocalPosition(Part(view, "item")), IsNear(0, 0));
}

TEST_F(BoardItemTest, AnItemSpawnedDuringADragStaysOnTopUntilBothHaveEnded) {
    BoardItemHandler* longDrag = Place();
    BoardItemHandler* shortDrag = Place();
    longDrag->PlayAutoSpawnedAnimation(true);
    shortDrag->PlayAutoSpawnedAnimation(true);
    // Both the spawn effect and the drag keep a view on top, and they end here in either order:
    // shortDrag still waits for its effect, longDrag for the end of its drag.
    shortDrag->DragEnded();
    EXPECT_EQ(shortDrag->GetBoardDrawOrder(), BoardDrawOrder::DrawOver);
    Advance(2);
    EXPECT_EQ(shortDrag->GetBoardDrawOrder(), BoardDrawOrder::Normal);
    EXPECT_EQ(longDrag->GetBoardDrawOrder(), BoardDrawOrder::DrawOver);
    longDrag->DragEnded();
    EXPECT_EQ(longDrag->GetBoardDrawOrder(), BoardDrawOrder::Normal);
}

TEST_F(BoardItemTest, DismantlingGivesEverythingBackAndCancelsWhatWasPending) {
    BoardItemHandler* view = Place(ItemType::Tools_01, PartiallyVisible, ItemSource::Appeared, true);
    view->PlayAutoSpawnedAnimation(true);
    view->PlayMergeCombine(Item(ItemType::Flower_01), Visible);
    view->PlayDailyTaskItemAnimation();
    view->PlayTimeSkip(0.5f);
    EXPECT_TRUE(view->IsEffectOn(TimeSkip));
    // Fetched before Dismantle, which takes the skeleton away from the view. The pointer is still
    // used afterwards, as the skeleton goes back to its pool.
    const Skeleton* timeSkip = Part(view, "#TimeSkip");
    Step(3);

    view->Dismantle();
    EXPECT_EQ(view->GetBoardDrawOrder(), BoardDrawOrder::Normal);
    // Longer than the 0.5 given to PlayTimeSkip, so that a callback or change left pending has had
    // time to show itself.
    Advance(0.6);
    EXPECT_EQ(timeSkip->CurrentEntry(0), nullptr);
    EXPECT_THAT(Loans(), ElementsAre("ItemRoot"));

    // A view may also be dismantled by the end of its own effect.
    view->Initialize(Pools(), Item(ItemType::Tools_02), Visible, ItemSource::Appeared, false);
    view->PlaySell([&] { view->Dismantle(); });
    Advance(1);
    EXPECT_THAT(Loans(), ElementsAre("ItemRoot"));
    // Exactly one: the skeleton came back although its own callback dismantled the view, and it
    // was not given back twice.
    EXPECT_EQ(Pools()->Stats().at("Sell").AvailableItems, 1);
}

TEST_F(BoardItemTest, ProgressIsPosedOnceForEachPercentAndAFullOneStays) {
    BoardItemHandler* view = Place();
    view->PlayCycleDelayAnimation();
    const auto shown = [&] { return Part(view, "#OnCycleDelay")->CurrentEntry(2)->AnimationTime(); };
    view->UpdateCycleDelayProgress(0.504f);
    // 0.504 and 0.509 both fall in the 50th percent, so the second call poses nothing and 0.504
    // stays.
    view->UpdateCycleDelayProgress(0.509f);
    Advance(1);
    EXPECT_FLOAT_EQ(shown(), 0.504f);
    view->UpdateCycleDelayProgress(1);
    Advance(2);
    EXPECT_FLOAT_EQ(shown(), 1);
    EXPECT_TRUE(view->IsCycleDelayAnimationOn());
}

TEST_F(BoardItemTest, LoopingEffectsRestTogetherWheneverTheyBegan) {
    for (const ItemEffect effect : {TapHint, InBubble, ChestCanBeLooted, Boosted, ChestCanBeOpened, MergeGoalItem}) {
        Place()->PlayLoopingAnimation(effect);
        Advance(0.55);
    }

    int drawn = 0;
    constexpr int SamplesOfOneBeat = 48;
    for (int sample = 0; sample < SamplesOfOneBeat; ++sample) {
        Step(4);
        drawn += Draw();
    }
    // The six effects began 0.55 seconds apart. With a phase of its own for each, their movements
    // would spread over the beat; in step they rest together, and the sum over the 48 samples
    // stays below 16. It must exceed 0, or nothing moved at all.
    EXPECT_THAT(drawn, AllOf(Gt(0), Lt(SamplesOfOneBeat / 3)));
}

TEST_F(BoardItemTest, EveryEffectPlaysAndGoesBackToItsPool) {
    // An effect in neither set is played once. A new value of the enum therefore counts as a
    // one-off, expected to have ended after five seconds, unless it is added here.
    const std::set looping = {MergeHint,    TapHint,          TapHintWithText,  MergeGoalItem, ChestCanBeOpened,
                              OpeningChest, ChestCanBeLooted, ReadyToAutoSpawn, InBubble,      Boosted,
                              OnCycleDelay, SinkProgressBar,  DecayTimer};
    const std::set markers = {DailyTaskItem, BoardEventTaskItem, GarageCleanupEventTaskItem};

    // The pictures show the crates, the cobweb and the frames, and then the effects in the order of their values.
    for (int crate = 0; crate < 3; ++crate) Place(ItemType::Tools_01, HiddenWithVisibleInside);
    BoardItemHandler* breaking = Place(ItemType::Tools_04, HiddenWithPartiallyVisibleInside);
    for (const ItemType type : {ItemType::Toolbox_03, ItemType::GardenGloves_02, ItemType::PaintCan_02}) {
        Place(type, PartiallyVisible);
    }
    for (const auto& [frame, event] : {std::pair{"SelectionFrame {}", "CanMergeAppear"},
                                       {"SelectionFrame {}", "CanNotMergeAppear"},
                                       {"DropIndicator {}", "Show"},
                                       {R"(DropIndicator { kind: "Sink" })", "Show"},
                                       {R"(DropIndicator { kind: "Consume" })", "Show"}}) {
        const Vector2 position = LocalPosition(Place(ItemType::Flower_04));
        QQuickItem* object = Make(frame, _board);
        SetLocalPosition(object, position);
        RequireComponent<AnimationRunner>(object)->HandleManualEvent(event);
    }
    Advance(1);

    // Twelve cells are taken by now, 3 + 1 + 3 + 5. Going on at 14 starts the effects on a new
    // row, the third.
    _placed = 14;
    breaking->ChangeItemTo(Item(ItemType::Tools_04), PartiallyVisible);
    std::map<ItemEffect, BoardItemHandler*> views;
    for (const ItemEffect effect : Vantor::EnumValues<ItemEffect>()) {
        if (effect == None) continue;
        BoardItemHandler* view = views[effect] = Place(ItemType::Toolbox_04);
        if (markers.contains(effect)) {
            view->AddImageEffect(effect);
        } else if (looping.contains(effect)) {
            view->PlayLoopingAnimation(effect);
        } else {
            view->PlayAnimationOnce(effect);
        }
    }
    views[OnCycleDelay]->UpdateCycleDelayProgress(0.3f);
    views[DecayTimer]->UpdateDecayTimerProgress(0.7f);
    views[SinkProgressBar]->UpdateSinkProgressBarProgress(0.6f);
    for (const char* moment : {"item_effects_early", "item_effects_late"}) {
        Advance(0.14);
        Screenshot(moment);
    }

    Advance(5);
    for (const auto& [effect, view] : views) {
        // Only the looping effects may still be on. A marker counts as off too, although its image
        // is removed only below.
        EXPECT_EQ(view->IsEffectOn(effect), looping.contains(effect)) << Vantor::EnumToString(effect);
        if (looping.contains(effect)) view->StopLoopingAnimation(effect);
        view->RemoveImageEffect(effect);
    }
    Advance(1);
    // The one child left is the item's own skeleton.
    for (const auto& [effect, view] : views) EXPECT_EQ(ChildCount(view), 1) << Vantor::EnumToString(effect);
}

} // namespace
} // namespace Client
