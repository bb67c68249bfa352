// The item and its fog. The effects are in board_item_effects.cpp.
#include "client/board/items/board_item_handler.h"

#include "client/app/pools/object_pool_extensions.h"
#include "client/board/effects/item_effects_follower.h"
#include "client/board/items/fog.h"
#include "client/board/items/item_art.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/input/input.h"
#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;
using GameLogic::ItemVisibility;
using MergeBoardVisualExtensions::ShouldBeRendered;

namespace {

// Picks how the fog of a locked item becomes half fog. An item that simply appeared takes the
// event after the switch, as would a value outside the enum.
QStringView HalfFogEventFor(ItemSource itemSource) {
    switch (itemSource) {
        case ItemSource::InitialMergeGrid: return Fog::TransitionFullFogToHalfFogEvent;
        case ItemSource::SpawningOrActivation: return Fog::TransitionToHalfFogEvent;
        case ItemSource::Appeared: break;
    }
    return Fog::SetHalfFogEvent;
}

} // namespace

bool MergeBoardVisualExtensions::ShouldBeRendered(ItemVisibility visibility) {
    return visibility != ItemVisibility::HiddenWithPartiallyVisibleInside &&
           visibility != ItemVisibility::HiddenWithVisibleInside;
}

void BoardItemHandler::Initialize(const IPoolsManager* poolsManager, const ItemDefinition& newItem,
                                  ItemVisibility visibility, ItemSource itemSource, bool isInBubble,
                                  std::optional<GameLogic::Coordinate> cell) {
    // The pools come first, since both borrowings below go through them.
    _poolsManager = poolsManager;
    BorrowItemSkeleton(newItem);
    ShowItem(newItem, visibility);

    const bool isLocked = visibility == ItemVisibility::PartiallyVisible;
    // Fog covers a locked item and both kinds of hidden item; a visible one borrows none.
    if (isLocked || !ShouldBeRendered(visibility)) {
        BorrowFog();
        RequireComponent<SkeletonHandler>(_fogRunner)->ChangeSkin(cell ? Fog::SkinOf(*cell) : Fog::NextSkin());
    }
    if (isLocked) {
        // A hidden item gets no event and keeps the default animation that BorrowFog started.
        _fogRunner->HandleManualEvent(HalfFogEventFor(itemSource));
        _itemSkeleton->SetPartiallyVisibleColor();
    } else {
        _itemSkeleton->SetColorWhite();
    }

    _inBubble = isInBubble;
    if (_inBubble) PlayInBubbleAnimation();
    ToggleQrImage(DebugInitializeQrImage());
    // The skeleton goes behind the fog and the effects borrowed above, and the code is then
    // brought in front of them all.
    SetAsFirstSibling(_itemSkeleton);
    PutQrImageToFront();
}

void BoardItemHandler::ChangeItemTo(const ItemDefinition& itemDefinition, ItemVisibility visibility) {
    // Items that share a pool tag keep the borrowed object, and ShowItem only changes its skin.
    if (itemDefinition.PoolTag != _currentItem->PoolTag) {
        const int siblingIndex = SiblingIndex(_itemSkeleton);
        // Must come before ShowItem, because the object goes back under the tag of _currentItem,
        // which ShowItem replaces. The sibling index is carried over so that the new object does
        // not cover the fog or the effects.
        ReturnItemSkeleton();
        BorrowItemSkeleton(itemDefinition);
        SetSiblingIndex(_itemSkeleton, siblingIndex);
    }
    // A running effect must not bring back an older state when it ends.
    if (_pendingChange) _pendingChange = {&itemDefinition, visibility};

    // Saved because ShowItem overwrites it, and ChangeFog needs to know what the item was before.
    const ItemVisibility oldVisibility = _itemVisibility;
    ShowItem(itemDefinition, visibility);
    ChangeFog(oldVisibility);
    // An item that changes leaves its bubble without the effect that RemoveFromBubble plays.
    if (std::exchange(_inBubble, false)) StopInBubbleAnimation();
    ToggleQrImage(DebugInitializeQrImage());
    PutQrImageToFront();
}

void BoardItemHandler::Dismantle() {
    // A view that holds no item has nothing to give back, so a second call does nothing.
    if (!_itemSkeleton) return;

    _itemSkeleton->SetColorWhite();
    ToggleQrImage(false);
    // Needs both the effects and the item's skeleton, so it runs before either is given back.
    EmptyAllAnimations();
    DismantleEffects();
    ReturnFog();
    ReturnItemSkeleton();

    _pendingChange.reset();
    _boardDrawOrder = BoardDrawOrder::Normal;
    _awaitsDragEnd = _isSpawning = false;
}

void BoardItemHandler::UseRandomSkin() {
    _itemSkeleton->ChangeToRandomSkin();
}

void BoardItemHandler::SetSelectable(bool selectable) {
    SetHitTarget(this, selectable);
}

void BoardItemHandler::DragEnded() {
    // The wait is over even while the item is still flying in; the completion in PlaySpawned then
    // restores the order.
    if (std::exchange(_awaitsDragEnd, false) && !_isSpawning) ReturnToNormalBoardDrawOrder();
}

void BoardItemHandler::ReturnToNormalBoardDrawOrder() {
    // Set before the signal, so that a board sorting in response already reads the normal order.
    _boardDrawOrder = BoardDrawOrder::Normal;
    Q_EMIT ReturnedToNormalDrawOrder();
}

void BoardItemHandler::BorrowItemSkeleton(const ItemDefinition& item) {
    QQuickItem* object = ObjectPoolExtensions::GetFromPool(_poolsManager, item.PoolTag, this);
    _itemSkeleton = RequireComponent<SkeletonHandler>(object);
    // Unlike the skeleton, the runner is optional. ShowItem treats an item without one as a still
    // picture.
    _itemRunner = GetComponent<AnimationRunner>(object);
    Follower().SetItemTransform(object);
}

// The next borrower may be a popup, which expects a plain picture.
void BoardItemHandler::ReturnItemSkeleton() {
    // The transform is reset while the follower still knows the object; after the next line it has
    // none.
    Follower().ResetLocalTransform();
    Follower().SetItemTransform(nullptr);
    // An item in a crate was not rendered, and the pooled object must not stay invisible.
    _itemSkeleton->SetRenderingEnabled(true);
    if (_itemRunner) _itemSkeleton->SetEmptyAnimations();

    ObjectPoolExtensions::ReturnToPool(_poolsManager, _currentItem->PoolTag, _itemSkeleton->Object());
    _itemSkeleton = nullptr;
    _itemRunner = nullptr;
}

void BoardItemHandler::ShowItem(const ItemDefinition& item, ItemVisibility visibility) {
    _currentItem = &item;
    // Undoes the pause that an earlier still item may have left on the same object, before the new
    // skin is set.
    _itemSkeleton->EnableSkeletonUpdates();
    _itemSkeleton->ChangeSkin(ItemArt::SkinNameOf(item));
    if (_itemRunner) {
        _itemRunner->PlaybackDefaultForAllTracks();
    } else {
        _itemSkeleton->DisableSkeletonUpdatesAfterDelay();
    }

    _itemVisibility = visibility;
    _itemSkeleton->SetRenderingEnabled(ShouldBeRendered(visibility));
    // Dragging asks for more than selecting: a partially visible item is drawn and can be
    // selected, but not dragged, and a visible one can be dragged only if its definition is
    // movable.
    SetDraggable(visibility == ItemVisibility::Visible && item.Movable);
    SetSelectable(ShouldBeRendered(visibility));
}

void BoardItemHandler::BorrowFog() {
    _fogRunner =
        RequireComponent<AnimationRunner>(ObjectPoolExtensions::GetFromPool(_poolsManager, Fog::PoolTag, this));
    _fogRunner->PlaybackDefaultForAllTracks();
}

void BoardItemHandler::ReturnFog() {
    // The member is cleared first, and a view without fog returns at once, so callers need not
    // check.
    AnimationRunner* runner = std::exchange(_fogRunner, nullptr);
    if (!runner) return;

    // Fog that has played its transitions goes back reset, so the next borrower does not start
    // from half or cleared fog.
    runner->ResetState();
    ObjectPoolExtensions::ReturnToPool(_poolsManager, Fog::PoolTag, runner->Object());
}

void BoardItemHandler::ChangeFog(ItemVisibility oldVisibility) {
    if (_itemVisibility == ItemVisibility::PartiallyVisible) {
        // An item that was visible has no fog yet. One coming out of a crate keeps the fog it has,
        // and with it the skin chosen for its cell.
        if (!_fogRunner) BorrowFog();
        _fogRunner->HandleManualEvent(Fog::TransitionFullFogToHalfFogEvent);
        _itemSkeleton->SetPartiallyVisibleColor();
    } else if (_itemVisibility == ItemVisibility::Visible && _fogRunner) {
        if (oldVisibility == ItemVisibility::HiddenWithVisibleInside) {
            // The fog plays its way out here and stays borrowed. It goes back at the next change
            // to a visible item, when the old visibility is no longer hidden, or in Dismantle.
            _fogRunner->HandleManualEvent(Fog::TransitionFullFogToClearEvent);
        } else {
            ReturnFog();
            // Takes off the colour that a partially visible item was given.
            _itemSkeleton->SetColorWhite();
        }
    }
}

ItemEffectsFollower& BoardItemHandler::Follower() const {
    return *RequireComponent<ItemEffectsFollower>(this);
}

} // namespace Client
