/*
 * Checks how the follower turns running skeleton effects into an item's scale and position. The
 * fixture puts a follower and an item into one view, and Effect() adds a playing skeleton to it.
 * The test stacks two effects, then removes both.
 */
#include "client/board/effects/item_effects_follower.h"

#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

class ItemEffectsFollowerTest : public ViewTest {
protected:
    ItemEffectsFollowerTest() {
        // The animation has one key per channel at time 0, so the bone holds half scale and its
        // offset however many steps run.
        AddAsset("squash.skeleton.json", R"({"size": 100, "bones": [{"name": "ItemRoot", "at": [0, 0]}],
            "animations": {"Squash": {"ItemRoot": {"scale": [[0, 0.5]], "move": [[0, 30, 40]]}}}})");
        _view = Make(R"(Item { ItemEffectsFollower {} Item { objectName: "item" } })");
        _follower = RequireComponent<ItemEffectsFollower>(_view);
        _follower->SetItemTransform(Find("item"));
    }

    Skeleton* Effect() {
        auto* effect = RequireComponent<Skeleton>(Make(R"(Skeleton { source: "squash" })", _view));
        effect->SetAnimation(0, "Squash", true);
        return effect;
    }

    QQuickItem* _view = nullptr;
    ItemEffectsFollower* _follower = nullptr;
};

// Scaling effects leave the item where its view put it; only moving ones place it.
TEST_F(ItemEffectsFollowerTest, OnlyMovingEffectsPlaceTheItem) {
    SetLocalPosition(Find("item"), {12, 34});
    _follower->Add(*Effect(), ItemEffect::MergeHint);
    Step(2);
    EXPECT_THAT(LocalScale(Find("item")), IsNear(0.5f, 0.5f));
    EXPECT_THAT(LocalPosition(Find("item")), IsNear(12, 34));

    Skeleton* hop = Effect();
    _follower->Add(*hop, ItemEffect::ManualSpawned);
    Step(2);
    const Vector2 bone = hop->FindBone("ItemRoot").WorldPosition();
    // Guards the position check below: a bone at the origin would match an item that had never
    // been moved.
    EXPECT_GT(bone.length(), 1);
    // The scales of both effects multiply, 0.5 * 0.5 = 0.25, while the position comes from
    // ManualSpawned alone.
    EXPECT_THAT(LocalScale(Find("item")), IsNear(0.25f, 0.25f));
    EXPECT_THAT(LocalPosition(Find("item")), IsNear(bone.x(), bone.y()));

    _follower->Remove(ItemEffect::ManualSpawned);
    _follower->Remove(ItemEffect::MergeHint);
    EXPECT_THAT(LocalScale(Find("item")), IsNear(1, 1));
    // Removing the last effect resets the position to the origin and does not bring back the
    // earlier {12, 34}.
    EXPECT_THAT(LocalPosition(Find("item")), IsNear(0, 0));
}

} // namespace
} // namespace Client
