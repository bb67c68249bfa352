// The animations and markers that decorate an item on the board, and what is fixed about each.
#pragma once

#include <string>

#include "sdk/core/enum.h"

namespace Client {

// clang-format off
VANT_ENUM(ItemEffect,
    None, AutoSpawn, AutoSpawned, ManualSpawn, ManualSpawned, MergeCombine, MergeAppear, MergeOut, MergeHint, Select,
    Sell, TapHint, TransformOut, TransformAppear, MergeGoalItem, ChestCanBeOpened, OpeningChest, ChestCanBeLooted,
    TapHintWithText, ReadyToAutoSpawn, InBubble, Boosted, Decay, TimeSkip, Collect, TakenFromInventory, BubbleOpened,
    OnCycleDelay, SinkProgressBar, RemoveDust, LevelUp, DecayTimer, DailyTaskItem, BoardEventTaskItem,
    GarageCleanupEventTaskItem);
// clang-format on

/// What starting an effect does while it is playing or stopping.
enum class ItemEffectRepeatBehaviour { Reset, Ignore };

struct ItemEffectDefinition {
    /// The pool of the effect's objects, which is named like the effect.
    std::string effectTag;
    /// Drawn over the item rather than behind it.
    bool isFront;
    /// The effect moves the item as well as scaling it.
    bool doesMovement;
    ItemEffectRepeatBehaviour repeatBehaviour;
};

namespace ItemEffectDefinitions {

/// Throws for `None`.
const ItemEffectDefinition& Of(ItemEffect effect);

} // namespace ItemEffectDefinitions
} // namespace Client
