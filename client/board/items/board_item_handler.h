// The view of one occupied board cell, an object of the pool "ItemRoot". It decides nothing about the game: it shows
// one item in one visibility, covers it with fog, plays effects on it and tells the input what may be done with it.
// Everything in it is borrowed from the pools between `Initialize` and `Dismantle`.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/board/effects/item_effect.h"
#include "client/board/qr/item_interaction_state.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "logic/board/coordinate.h"
#include "logic/board/items/item_visibility.h"
#include "logic/vocabulary.h"
#include "sdk/core/events/event.h"

namespace Client {

class AnimationRunner;
class IPoolsManager;
class ItemQrCodeOverlay;
class ItemEffectHandler;
class ItemEffectsFollower;
class SkeletonHandler;

enum class BoardDrawOrder { Normal, DrawOver };

/// How an item came onto the board.
enum class ItemSource { InitialMergeGrid, SpawningOrActivation, Appeared };

namespace MergeBoardVisualExtensions {

/// False for an item inside a crate.
bool ShouldBeRendered(GameLogic::ItemVisibility visibility);

} // namespace MergeBoardVisualExtensions

class BoardItemHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// For the view's `Draggable` to follow.
    ENGINE_OBSERVABLE(bool, movable, true)

public:
    using Callback = std::function<void()>;
    using ItemDefinition = GameLogic::ItemDefinition;
    using ItemVisibility = GameLogic::ItemVisibility;

    static constexpr std::string_view PoolTag = "ItemRoot";

    /// A crate on a cell keeps the look of that cell for as long as it stays; one without a cell takes the next look.
    void Initialize(const IPoolsManager* poolsManager, const ItemDefinition& newItem, ItemVisibility visibility,
                    ItemSource itemSource, bool isInBubble, std::optional<GameLogic::Coordinate> cell = std::nullopt);
    void ChangeItemTo(const ItemDefinition& itemDefinition, ItemVisibility visibility);
    void StartFromHiddenToPartialVisibleProcess(const ItemDefinition& itemDefinition, ItemVisibility newVisibility) {
        ChangeItemTo(itemDefinition, newVisibility);
    }
    void StartFromPartialVisibleToVisibleProcess(const ItemDefinition& itemDefinition, ItemVisibility newVisibility) {
        ChangeItemTo(itemDefinition, newVisibility);
    }
    /// Gives everything back. The completions of running effects are dropped.
    void Dismantle();
    void EmptyAllAnimations();
    void UseRandomSkin();

    /// The item on show, which lags behind the board while a merge or a transformation plays.
    Vantor::Ptr<const ItemDefinition> CurrentItem() const { return _currentItem; }
    bool IsChangingItem() const { return _pendingChange.has_value(); }
    ItemVisibility GetItemVisibility() const { return _itemVisibility; }
    bool IsInBubble() const { return _inBubble; }

    // Input and draw order
    bool IsDraggable() const { return _movable; }
    void SetDraggable(bool draggable) { _movable = draggable; }
    void SetSelectable(bool selectable);
    /// Runs what waited for the end of a drag, of this or any other item.
    void DragEnded();
    BoardDrawOrder GetBoardDrawOrder() const { return _boardDrawOrder; }
    void ReturnToNormalBoardDrawOrder();

    // Any effect
    void PlayAnimationOnce(ItemEffect effect, Callback callAfterRemove = {}, float startDelay = 0);
    void PlayLoopingAnimation(ItemEffect effect);
    void StopLoopingAnimation(ItemEffect effect);
    /// An effect that is stopping counts as off.
    bool IsEffectOn(ItemEffect effect) const;
    void AddImageEffect(ItemEffect effect);
    void RemoveImageEffect(ItemEffect effect);
    bool HasImageEffect(ItemEffect effect) const { return _imageEffects.contains(effect); }
    /// Where the view shows marks beside its item, as world rectangles: the badges, dials and bars of its effects at
    /// the top of their pulse, the words of its hints, and the marks of the tasks that want the item.
    std::vector<Engine::Rect> MarkRects() const;

    // One-shot effects
    void PlayAutoSpawnAnimation() { PlayAnimationOnce(ItemEffect::AutoSpawn); }
    void PlayManuallySpawnAnimation() { PlayAnimationOnce(ItemEffect::ManualSpawn); }
    void PlaySelectAnimation() { PlayAnimationOnce(ItemEffect::Select); }
    void PlayMergeAppear() { PlayAnimationOnce(ItemEffect::MergeAppear); }
    void PlayMergeOut() { PlayAnimationOnce(ItemEffect::MergeOut); }
    void PlayTransformOut() { PlayAnimationOnce(ItemEffect::TransformOut); }
    void PlayTransformAppear() { PlayAnimationOnce(ItemEffect::TransformAppear); }
    void PlayLevelUp() { PlayAnimationOnce(ItemEffect::LevelUp); }
    void PlayTakenFromInventory() { PlayAnimationOnce(ItemEffect::TakenFromInventory); }
    void PlayRemoveDust() { PlayAnimationOnce(ItemEffect::RemoveDust); }
    void PlayBubbleOpened() { PlayAnimationOnce(ItemEffect::BubbleOpened); }
    void PlayTimeSkip(float startDelay) { PlayAnimationOnce(ItemEffect::TimeSkip, {}, startDelay); }
    void PlayDecay(Callback callAfterRemove) { PlayAnimationOnce(ItemEffect::Decay, std::move(callAfterRemove)); }
    void PlaySell(Callback callAfterRemove) { PlayAnimationOnce(ItemEffect::Sell, std::move(callAfterRemove)); }
    void PlayCollect(Callback callAfterRemove) { PlayAnimationOnce(ItemEffect::Collect, std::move(callAfterRemove)); }
    void RemoveFromBubble();

    // A new item is drawn over the others while it flies in, and to the end of a drag that was going on.
    void PlayAutoSpawnedAnimation(bool dragIsOngoing) { PlaySpawned(ItemEffect::AutoSpawned, dragIsOngoing); }
    void PlayManuallySpawnedAnimation(bool dragIsOngoing) { PlaySpawned(ItemEffect::ManualSpawned, dragIsOngoing); }

    // The old item goes out, and only then does the new one appear. A second call meanwhile changes what will appear.
    void PlayMergeCombine(const ItemDefinition& result, ItemVisibility visibility);
    void PlayTransformOutAndAppear(const ItemDefinition& result, ItemVisibility visibility);

    // Looping effects
    void PlayInBubbleAnimation() { PlayLoopingAnimation(ItemEffect::InBubble); }
    void StopInBubbleAnimation() { StopLoopingAnimation(ItemEffect::InBubble); }
    void PlayMergeHintAnimation() { PlayLoopingAnimation(ItemEffect::MergeHint); }
    void StopMergeHintAnimation() { StopLoopingAnimation(ItemEffect::MergeHint); }
    void PlayReadyToAutoSpawnAnimation() { PlayLoopingAnimation(ItemEffect::ReadyToAutoSpawn); }
    void StopReadyToAutoSpawnAnimation() { StopLoopingAnimation(ItemEffect::ReadyToAutoSpawn); }
    bool IsReadyToAutoSpawnAnimationOn() const { return IsEffectOn(ItemEffect::ReadyToAutoSpawn); }
    void PlayMergeGoalItemAnimation() { PlayLoopingAnimation(ItemEffect::MergeGoalItem); }
    void StopMergeGoalItemAnimation() { StopLoopingAnimation(ItemEffect::MergeGoalItem); }
    bool IsMergeGoalItemAnimationOn() const { return IsEffectOn(ItemEffect::MergeGoalItem); }
    void PlayBoostedAnimation() { PlayLoopingAnimation(ItemEffect::Boosted); }
    void StopBoostedAnimation() { StopLoopingAnimation(ItemEffect::Boosted); }
    bool IsBoostedAnimationOn() const { return IsEffectOn(ItemEffect::Boosted); }
    void PlayChestCanBeOpenedAnimation() { PlayLoopingAnimation(ItemEffect::ChestCanBeOpened); }
    void StopChestCanBeOpenedAnimation() { StopLoopingAnimation(ItemEffect::ChestCanBeOpened); }
    bool IsChestCanBeOpenedAnimationOn() const { return IsEffectOn(ItemEffect::ChestCanBeOpened); }
    void PlayChestCanBeLootedAnimation() { PlayLoopingAnimation(ItemEffect::ChestCanBeLooted); }
    void StopChestCanBeLootedAnimation() { StopLoopingAnimation(ItemEffect::ChestCanBeLooted); }
    bool IsChestCanBeLootedAnimationOn() const { return IsEffectOn(ItemEffect::ChestCanBeLooted); }
    void PlayTapHintAnimation(bool withTapText);
    void StopTapHintAnimation();
    bool IsTapHintAnimationOn() const;

    // Progress effects, from 0 to 1. Each is played before it is updated.
    void PlayProgressAnimation(ItemEffect effect);
    void UpdateProgress(ItemEffect effect, float progress);
    void PlayCycleDelayAnimation() { PlayProgressAnimation(ItemEffect::OnCycleDelay); }
    void StopCycleDelayAnimation() { StopLoopingAnimation(ItemEffect::OnCycleDelay); }
    void UpdateCycleDelayProgress(float progress) { UpdateProgress(ItemEffect::OnCycleDelay, progress); }
    bool IsCycleDelayAnimationOn() const { return IsEffectOn(ItemEffect::OnCycleDelay); }
    void PlayDecayTimerAnimation() { PlayProgressAnimation(ItemEffect::DecayTimer); }
    void StopDecayTimerAnimation() { StopLoopingAnimation(ItemEffect::DecayTimer); }
    void UpdateDecayTimerProgress(float progress) { UpdateProgress(ItemEffect::DecayTimer, progress); }
    bool IsDecayTimerAnimationOn() const { return IsEffectOn(ItemEffect::DecayTimer); }
    void PlaySinkProgressBarAnimation() { PlayProgressAnimation(ItemEffect::SinkProgressBar); }
    void StopSinkProgressBarAnimation() { StopLoopingAnimation(ItemEffect::SinkProgressBar); }
    void UpdateSinkProgressBarProgress(float progress) { UpdateProgress(ItemEffect::SinkProgressBar, progress); }
    bool IsSinkProgressBarAnimationOn() const { return IsEffectOn(ItemEffect::SinkProgressBar); }

    // Task markers
    void PlayDailyTaskItemAnimation() { AddImageEffect(ItemEffect::DailyTaskItem); }
    void StopDailyTaskItemAnimation() { RemoveImageEffect(ItemEffect::DailyTaskItem); }
    bool IsDailyTaskItemAnimationOn() const { return HasImageEffect(ItemEffect::DailyTaskItem); }
    /// Also when the mark is on already: the item may now be wanted by another event, with another checkmark.
    void PlayBoardEventTaskItemAnimation(const GameLogic::MergeItem& item);
    void StopBoardEventTaskAnimation() { RemoveImageEffect(ItemEffect::BoardEventTaskItem); }
    bool IsBoardEventTaskItemAnimationOn() const { return HasImageEffect(ItemEffect::BoardEventTaskItem); }
    void PlayGarageCleanupEventTaskItemAnimation() { AddImageEffect(ItemEffect::GarageCleanupEventTaskItem); }
    void StopGarageCleanupEventTaskAnimation() { RemoveImageEffect(ItemEffect::GarageCleanupEventTaskItem); }
    bool IsGarageCleanupEventTaskItemAnimationOn() const {
        return HasImageEffect(ItemEffect::GarageCleanupEventTaskItem);
    }

    // The codes over the items, for tests that read the screen (board_item_qr.cpp). Off when the game starts.
    static bool DebugInitializeQrImage();
    /// Every view adds or removes its code.
    static void SetDebugInitializeQrImage(bool on);
    /// Does nothing while the view shows no item.
    void ToggleQrImage(bool shouldBePresent);
    void PutQrImageToFront();
    ItemInteractionState InteractionState() const { return _interactionState; }

protected:
    void Awake() override;
    void OnDestroy() override;

Q_SIGNALS:
    /// The board has to sort its views again.
    void ReturnedToNormalDrawOrder();

private:
    struct PendingChange {
        Vantor::Ptr<const ItemDefinition> Item;
        ItemVisibility Visibility;
    };

    void BorrowItemSkeleton(const ItemDefinition& item);
    void ReturnItemSkeleton();
    void ShowItem(const ItemDefinition& item, ItemVisibility visibility);
    void BorrowFog();
    void ReturnFog();
    void ChangeFog(ItemVisibility oldVisibility);

    ItemEffectsFollower& Follower() const;
    ItemEffectHandler& InstantiateNewEffectIfNeeded(ItemEffect effect);
    void DeinitEffect(ItemEffect effect);
    void DismantleEffects();
    void PlaySpawned(ItemEffect effect, bool dragIsOngoing);
    void PlayChange(ItemEffect out, ItemEffect appear, PendingChange change);

    const IPoolsManager* _poolsManager = nullptr;
    Engine::Ref<SkeletonHandler> _itemSkeleton;
    Engine::Ref<AnimationRunner> _itemRunner;
    Engine::Ref<AnimationRunner> _fogRunner;
    std::map<ItemEffect, std::shared_ptr<ItemEffectHandler>> _effects;
    std::map<ItemEffect, Engine::Ref<QQuickItem>> _imageEffects;

    Vantor::Ptr<const ItemDefinition> _currentItem;
    ItemVisibility _itemVisibility = ItemVisibility::Visible;
    std::optional<PendingChange> _pendingChange;
    bool _inBubble = false;
    BoardDrawOrder _boardDrawOrder = BoardDrawOrder::Normal;
    /// A spawn that began during a drag keeps the view on top until both are over.
    bool _awaitsDragEnd = false;
    bool _isSpawning = false;

    ItemInteractionState _interactionState = ItemInteractionState::NoInteraction;
    QPointer<ItemQrCodeOverlay> _qrCodeOverlay;
    Vantor::Subscription _qrImagesToggled;
};

} // namespace Client
