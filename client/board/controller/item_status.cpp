/*
 * Turns the state of one item into the effects on its view, each time that Show is called. The
 * functions before it work out a progress or none, and the setters compare what is wanted with
 * what the view reports, so an animation starts or stops only on a change. Nothing is remembered
 * here: the view itself knows which effects are on. Whether a chest is opening or ready is judged
 * by StrictTime, while progress is measured with EstimatedTime.
 */
#include "client/board/controller/item_status.h"

#include <algorithm>
#include <optional>

#include "client/board/items/board_item_handler.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"

namespace Client {

using namespace GameLogic;

namespace {

// A player of level 1 still sees the words with the tap hint, one of level 2 does not.
constexpr int32_t FirstLevelWithoutTapText = 2;

/// From 0 to 1; none where there is no progress to show.
using Progress = std::optional<float>;

// With 1500 ms left of 6000 the result is 1 - 0.25 = 0.75. A duration of zero counts as finished,
// which also keeps it out of the division, and a remainder longer than the duration is clamped to
// 0.
Progress ProgressOf(Nullable<VantDuration> remaining, Nullable<VantDuration> duration) {
    if (!remaining || !duration) return std::nullopt;
    if (duration->Milliseconds <= 0) return 1;

    const float left = static_cast<float>(remaining->Milliseconds) / static_cast<float>(duration->Milliseconds);
    return std::clamp(1 - left, 0.0f, 1.0f);
}

// One ring serves chests, spawners and producers, in this order of precedence.
Progress CycleProgress(const MergeItem& item, const ItemStatus& status) {
    const VantTime now = status.EstimatedTime;
    // A chest is settled inside this branch, so it never shows the progress of a spawner or an
    // activation.
    if (item.Chest().IsChest()) {
        if (!item.Chest().IsOpening(status.StrictTime)) return std::nullopt;
        return ProgressOf(item.Chest().GetChestEstimatedOpeningTime() - now, item.Chest().GetChestOpenDuration());
    }
    if (!item.IsItemVisible()) return std::nullopt;

    // A producer that is ready has nothing to wait for and gives none. An item whose spawning is
    // ready can therefore still show the wait of its activation.
    const auto waiting = [&](const ProducerView& producer, bool canProduce) -> Progress {
        if (!producer.IsSupported() || canProduce) return std::nullopt;
        return ProgressOf(producer.HowFarIsNextStep(now), producer.CurrentStepDuration());
    };
    const SpawnView spawning = item.Spawning();
    if (Progress progress = waiting(spawning, spawning.CanSpawn())) return progress;
    const ActivationView activation = item.Activation();
    return waiting(activation, activation.CanBeActivated());
}

Progress SinkProgress(const MergeItem& item) {
    if (!item.Sink().IsSink()) return std::nullopt;

    const auto [filled, needed] = item.Sink().GetSinkState()->GetProgress();
    // A sink that needs nothing counts as full; 3 filled of 4 needed gives 0.75.
    return needed > 0 ? static_cast<float>(filled) / static_cast<float>(needed) : 1;
}

Progress DecayProgress(const MergeItem& item, VantTime now) {
    const Nullable<VantTime> end = item.Decay().GetEstimatedLifeEndTime();
    return end ? ProgressOf(*end - now, item.Decay().Lifetime()) : std::nullopt;
}

void SetLooping(BoardItemHandler& view, ItemEffect effect, bool on) {
    if (on == view.IsEffectOn(effect)) return;

    if (on) {
        view.PlayLoopingAnimation(effect);
    } else {
        view.StopLoopingAnimation(effect);
    }
}

// None switches the effect off. Otherwise the animation is started first if need be, and the value
// is passed on at every call.
void SetProgress(BoardItemHandler& view, ItemEffect effect, Progress progress) {
    if (!progress) return SetLooping(view, effect, false);

    if (!view.IsEffectOn(effect)) view.PlayProgressAnimation(effect);
    view.UpdateProgress(effect, *progress);
}

// The choice of words counts only when the hint starts; a hint that is already on keeps the form
// it has.
void SetTapHint(BoardItemHandler& view, bool on, bool withTapText) {
    if (on == view.IsTapHintAnimationOn()) return;

    if (on) {
        view.PlayTapHintAnimation(withTapText);
    } else {
        view.StopTapHintAnimation();
    }
}

} // namespace

void ItemStatus::Show(const MergeItem& item, BoardItemHandler& view) const {
    // A crate must not give away what is in it.
    if (item.IsItemInBox()) return;

    SetProgress(view, ItemEffect::OnCycleDelay, CycleProgress(item, *this));
    SetLooping(view, ItemEffect::Boosted, item.IsItemUnderBoostEffect() && item.IsAffectedByBooster());
    SetTapHint(view, item.Activation().SupportsActivation() && item.Activation().CanBeActivated(),
               PlayerLevel < FirstLevelWithoutTapText);
    SetLooping(view, ItemEffect::ReadyToAutoSpawn, item.Spawning().SupportsSpawning() && item.Spawning().CanSpawn());
    SetProgress(view, ItemEffect::SinkProgressBar, SinkProgress(item));
    SetProgress(view, ItemEffect::DecayTimer, DecayProgress(item, EstimatedTime));
    SetLooping(view, ItemEffect::ChestCanBeLooted,
               item.Chest().IsChest() && (item.Chest().IsLootable() || item.Chest().IsReadyForOpen(StrictTime)));
    // One chest being opened on the board takes this effect from all the others.
    SetLooping(view, ItemEffect::ChestCanBeOpened,
               item.Chest().IsChest() && item.Chest().CanBeOpened() && !BoardIsOpeningChest);
}

} // namespace Client
