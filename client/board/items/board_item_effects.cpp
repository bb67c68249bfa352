// The effects and markers of a board item's view.
#include "client/app/pools/object_pool_extensions.h"
#include "client/board/effects/board_event_task_item_object_pool_element.h"
#include "client/board/effects/item_effect_handler.h"
#include "client/board/effects/item_effects_follower.h"
#include "client/board/items/board_item_handler.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/graphics/label.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

namespace {

/// The name of both the track and the animation of a progress effect.
constexpr QStringView ProgressAnimation = u"Fill";

/// A mark sits at the side of its cell, a glow or a bubble around its middle: a picture whose bone stands further out
/// than this part of the effect's size is a mark.
constexpr qreal MarkDistance = 0.25;
/// How much larger than at rest a badge grows when it pulses.
constexpr qreal MarkPulse = 1.25;

void AddMarksOf(Skeleton& skeleton, std::vector<Rect>& marks) {
    const SkeletonData& data = skeleton.Data();
    // An empty size would make the divisions below meaningless. The labels of such an effect are
    // left out too.
    if (data.Size.isEmpty()) return;
    const qreal artScale = std::min(skeleton.width() / data.Size.width(), skeleton.height() / data.Size.height());
    const qreal reach = MarkDistance * std::min(skeleton.width(), skeleton.height());
    const Vector2 scale = WorldScale(&skeleton);
    for (int index = 0; index < static_cast<int>(data.Bones.size()); ++index) {
        const BoneData& bone = data.Bones[index];
        // A sparkle that is drawn only for a moment marks nothing.
        if (bone.Picture.isEmpty() || bone.Setup.Alpha <= 0) continue;
        // The position is used as a point in the skeleton's own space, with the origin as the
        // middle; LocalToWorld below takes it to the world.
        const Vector2 at = Bone(&skeleton, index).WorldPosition();
        if (at.length() <= reach) continue;
        // The absolute scale keeps the size positive when the view is mirrored.
        const Vector2 size(bone.PictureRect.width() * artScale * MarkPulse * std::abs(scale.x()),
                           bone.PictureRect.height() * artScale * MarkPulse * std::abs(scale.y()));
        marks.push_back(Rect::Around(LocalToWorld(&skeleton, at), size));
    }
    // Words count wherever they stand, without the test of distance.
    for (Label* label : GetComponentsInChildren<Label>(&skeleton)) marks.push_back(WorldRect(label));
}

} // namespace

void BoardItemHandler::PlayAnimationOnce(ItemEffect effect, Callback callAfterRemove, float startDelay) {
    // The effect leaves the map before the callback runs, so a callback that plays the same effect
    // again gets a new handler and not the finished one.
    const auto finish = [this, effect, callAfterRemove = std::move(callAfterRemove)] {
        DeinitEffect(effect);
        if (callAfterRemove) callAfterRemove();
    };
    InstantiateNewEffectIfNeeded(effect).StartPlayback(true, finish, startDelay);
}

void BoardItemHandler::PlayLoopingAnimation(ItemEffect effect) {
    // There is no completion here: the effect stays in the map until it is stopped or the view is
    // dismantled.
    InstantiateNewEffectIfNeeded(effect).StartPlayback(false, {}, 0);
}

void BoardItemHandler::StopLoopingAnimation(ItemEffect effect) {
    if (const auto found = _effects.find(effect); found != _effects.end()) {
        // The handler stays in the map until it reports that it has stopped, so being in the map
        // does not mean that an effect is on.
        found->second->StopPlayback([this, effect] { DeinitEffect(effect); });
    } else {
        Vantor::CLog::Log("<color=yellow>Warning</color>: Can not stop effect because it is not playing ({0})", effect);
    }
}

bool BoardItemHandler::IsEffectOn(ItemEffect effect) const {
    const auto found = _effects.find(effect);
    return found != _effects.end() && found->second->IsPlaying();
}

std::vector<Rect> BoardItemHandler::MarkRects() const {
    std::vector<Rect> marks;
    for (const auto& [effect, handler] : _effects) {
        if (!handler->IsPlaying()) continue;
        const SkeletonHandler* skeleton = handler->Skeleton();
        if (Skeleton* drawn = skeleton ? skeleton->Skeleton() : nullptr; drawn && IsActive(drawn))
            AddMarksOf(*drawn, marks);
    }
    // A marker's whole rectangle is a mark, so there is no search through its parts. The reference
    // is tested because the map may hold an empty one.
    for (const auto& [effect, marker] : _imageEffects)
        if (marker && IsActive(marker.Get())) marks.push_back(WorldRect(marker.Get()));
    return marks;
}

void BoardItemHandler::AddImageEffect(ItemEffect effect) {
    // Without this a second object would be borrowed, emplace would refuse it, and nothing would
    // ever give it back.
    if (HasImageEffect(effect)) return;

    const ItemEffectDefinition& definition = ItemEffectDefinitions::Of(effect);
    QQuickItem* marker = ObjectPoolExtensions::GetFromPool(_poolsManager, definition.effectTag, this);
    _imageEffects.emplace(effect, marker);
    // The first sibling is drawn first, so a marker that is not a front one lies behind the item.
    if (!definition.isFront) SetAsFirstSibling(marker);
}

void BoardItemHandler::PlayBoardEventTaskItemAnimation(const GameLogic::MergeItem& item) {
    AddImageEffect(ItemEffect::BoardEventTaskItem);
    const auto marker = _imageEffects.find(ItemEffect::BoardEventTaskItem);
    if (marker == _imageEffects.end() || !marker->second) return;
    if (auto* element = GetComponent<BoardEventTaskItemObjectPoolElement>(marker->second.Get()))
        element->Refresh(&item);
}

void BoardItemHandler::RemoveImageEffect(ItemEffect effect) {
    // The entry is taken out of the map first, and an effect without a marker is passed over
    // silently. DismantleEffects counts on this removal to end its loop.
    if (const auto marker = _imageEffects.extract(effect)) {
        ObjectPoolExtensions::ReturnToPool(_poolsManager, ItemEffectDefinitions::Of(effect).effectTag, marker.mapped());
    }
}

void BoardItemHandler::EmptyAllAnimations() {
    for (const auto& [effect, handler] : _effects) handler->SetEmptyAnimations();
    _itemSkeleton->SetEmptyAnimations();
}

void BoardItemHandler::RemoveFromBubble() {
    // Cleared here so that a later ChangeItemTo does not try to stop the bubble a second time.
    _inBubble = false;
    StopInBubbleAnimation();
    PlayBubbleOpened();
}

void BoardItemHandler::PlayMergeCombine(const ItemDefinition& result, ItemVisibility visibility) {
    PlayChange(ItemEffect::MergeCombine, ItemEffect::MergeAppear, {&result, visibility});
}

void BoardItemHandler::PlayTransformOutAndAppear(const ItemDefinition& result, ItemVisibility visibility) {
    PlayChange(ItemEffect::TransformOut, ItemEffect::TransformAppear, {&result, visibility});
}

void BoardItemHandler::PlayTapHintAnimation(bool withTapText) {
    PlayLoopingAnimation(withTapText ? ItemEffect::TapHintWithText : ItemEffect::TapHint);
    // The state goes with the hint: CanBeActivated from here on, and back to NoInteraction when
    // StopTapHintAnimation finds a hint to stop.
    _interactionState = ItemInteractionState::CanBeActivated;
    ToggleQrImage(DebugInitializeQrImage());
    PutQrImageToFront();
}

void BoardItemHandler::StopTapHintAnimation() {
    for (const ItemEffect hint : {ItemEffect::TapHint, ItemEffect::TapHintWithText}) {
        // Asking first avoids the warning that StopLoopingAnimation logs for an effect that is not
        // there. With no hint at all, the interaction state and the code stay as they are.
        if (!_effects.contains(hint)) continue;

        StopLoopingAnimation(hint);
        _interactionState = ItemInteractionState::NoInteraction;
        ToggleQrImage(DebugInitializeQrImage());
        return;
    }
}

bool BoardItemHandler::IsTapHintAnimationOn() const {
    return IsEffectOn(ItemEffect::TapHint) || IsEffectOn(ItemEffect::TapHintWithText);
}

// Returns the handler already in the map, even one that is stopping, so an effect has at most one
// handler per view.
ItemEffectHandler& BoardItemHandler::InstantiateNewEffectIfNeeded(ItemEffect effect) {
    if (const auto found = _effects.find(effect); found != _effects.end()) return *found->second;

    auto handler = std::make_shared<ItemEffectHandler>();
    handler->InstantiateEffect(effect, this);
    // The follower needs the skeleton, which is there only once the effect has been instantiated.
    Follower().Add(*handler->Skeleton()->Skeleton(), effect);
    return *(_effects[effect] = std::move(handler));
}

// The effect's handler gives the object back itself.
void BoardItemHandler::DeinitEffect(ItemEffect effect) {
    // The follower lets go of the effect's skeleton before the handler is dropped.
    Follower().Remove(effect);
    _effects.erase(effect);
}

void BoardItemHandler::DismantleEffects() {
    // The map is emptied before the handlers are reset, so whatever runs during the reset finds no
    // effects in this view.
    for (const auto& [effect, handler] : std::exchange(_effects, {})) handler->ResetAndReturnToPool();
    while (!_imageEffects.empty()) RemoveImageEffect(_imageEffects.begin()->first);
    Follower().StopAllFollowings();
}

void BoardItemHandler::PlaySpawned(ItemEffect effect, bool dragIsOngoing) {
    // The view stays on top until both the flight and the drag are over, whichever ends last. If
    // the flight ends first, _awaitsDragEnd is still true and DragEnded restores the order; if the
    // drag ends first, DragEnded only clears that flag and the completion below restores it. The
    // flags are set before playback starts, since the completion reads them.
    _boardDrawOrder = BoardDrawOrder::DrawOver;
    _awaitsDragEnd = dragIsOngoing;
    _isSpawning = true;
    PlayAnimationOnce(effect, [this] {
        _isSpawning = false;
        if (!_awaitsDragEnd) ReturnToNormalBoardDrawOrder();
    });
}

// Merges and transformations share the one pending change, so whichever ends last, the view shows the latest item.
void BoardItemHandler::PlayChange(ItemEffect out, ItemEffect appear, PendingChange change) {
    _pendingChange = change;
    PlayAnimationOnce(out, [this, appear] {
        // The change is taken out before it is applied, so ChangeItemTo finds nothing pending to
        // overwrite. Say a merge to A is followed by a transformation to B: the first effect to
        // end shows B, and the second finds nothing to change and only plays its appearance.
        if (const auto latest = std::exchange(_pendingChange, std::nullopt)) {
            ChangeItemTo(*latest->Item, latest->Visibility);
        }
        PlayAnimationOnce(appear);
    });
}

void BoardItemHandler::PlayProgressAnimation(ItemEffect effect) {
    PlayLoopingAnimation(effect);
    // The call above has put the effect into the map, so the lookup cannot fail.
    _effects.at(effect)->DisableMix(ProgressAnimation);
}

void BoardItemHandler::UpdateProgress(ItemEffect effect, float progress) {
    // Progress for an effect that is not in the map is dropped. The value is passed on without
    // being clamped to 0 to 1.
    if (const auto found = _effects.find(effect); found != _effects.end()) {
        found->second->SetAnimationToRelativePosition(ProgressAnimation, ProgressAnimation, progress);
    }
}

} // namespace Client
