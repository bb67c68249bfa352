/*
 * Merges the "ItemRoot" bones of all effects on an item into a single transform, once per late
 * update. Effects join through `Add` and leave through `Remove`. When the last one leaves, the
 * item is put back at the origin with a scale of one right there, since `LateUpdate` does nothing
 * without bones.
 */
#include "client/board/effects/item_effects_follower.h"

#include <optional>

namespace Client {

using namespace Engine;

void ItemEffectsFollower::Add(Skeleton& follow, ItemEffect effect) {
    if (const Bone bone = follow.FindBone("ItemRoot")) _bones[effect] = bone;
}

void ItemEffectsFollower::Remove(ItemEffect effect) {
    _bones.erase(effect);
    if (_bones.empty()) ResetLocalTransform();
}

void ItemEffectsFollower::StopAllFollowings() {
    _bones.clear();
    ResetLocalTransform();
}

void ItemEffectsFollower::ResetLocalTransform() {
    PlaceItem(Vector2(), Vector2(1, 1));
}

void ItemEffectsFollower::LateUpdate() {
    if (_bones.empty()) return;

    Vector2 scale(1, 1);
    Vector2 positionSum;
    int movingBones = 0;
    for (const auto& [effect, bone] : _bones) {
        // Scales multiply, whereas positions are averaged over the moving effects alone: scales of
        // 1.2 and 0.5 give 0.6, and two moving bones at x 10 and 20 put the item at 15.
        scale *= bone.LocalScale();
        if (!ItemEffectDefinitions::Of(effect).doesMovement) continue;
        positionSum += bone.WorldPosition();
        ++movingBones;
    }
    // Without a moving bone the item stays wherever its view has put it.
    const std::optional<Vector2> position =
        movingBones > 0 ? std::optional(positionSum / static_cast<float>(movingBones)) : std::nullopt;
    PlaceItem(position, scale);
}

// Writes only what differs, so that an effect at rest causes no drawing.
void ItemEffectsFollower::PlaceItem(std::optional<Vector2> position, Vector2 scale) {
    if (!_itemTransform) return;

    if (LocalScale(_itemTransform) != scale) SetLocalScale(_itemTransform, scale);
    if (position && LocalPosition(_itemTransform) != *position) SetLocalPosition(_itemTransform, *position);
}

} // namespace Client
