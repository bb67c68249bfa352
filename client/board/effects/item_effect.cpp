/*
 * Holds the fixed traits of the board effects in one table, keyed by effect. `Of` builds the table
 * on its first call and hands out references into it; nothing changes the table afterwards, so
 * callers may keep such a reference while the program runs normally.
 */
#include "client/board/effects/item_effect.h"

#include <map>

#include "sdk/core/exceptions.h"

namespace Client::ItemEffectDefinitions {
namespace {

// Names for the two flags of a row. Both are plain `bool`, so a row with the two swapped would
// still compile.
constexpr bool Front = true;
constexpr bool Behind = false;
constexpr bool Moves = true;
constexpr bool Stays = false;

using Table = std::map<ItemEffect, ItemEffectDefinition>;

// The pool tag is the enumerator's own name, so renaming an enumerator also changes the pool that
// is asked for. The row for `AutoSpawned` yields the tag "AutoSpawned", drawn behind the item,
// moving it, and ignoring a start while it runs.
Table::value_type Define(ItemEffect effect, bool isFront, bool doesMovement, ItemEffectRepeatBehaviour repeat) {
    return {effect, {Vantor::EnumToString(effect), isFront, doesMovement, repeat}};
}

Table MakeTable() {
    using enum ItemEffect;
    using enum ItemEffectRepeatBehaviour;
    // An effect added to the enum needs a row here, or `Of` throws for it. Of two rows for the
    // same effect the map keeps just one, without an error.
    return {
        Define(AutoSpawn, Behind, Stays, Ignore),
        Define(AutoSpawned, Behind, Moves, Ignore),
        Define(ReadyToAutoSpawn, Front, Stays, Ignore),
        Define(ManualSpawn, Behind, Stays, Reset),
        Define(ManualSpawned, Behind, Moves, Ignore),
        Define(MergeCombine, Behind, Stays, Ignore),
        Define(MergeAppear, Behind, Stays, Ignore),
        Define(MergeOut, Behind, Stays, Ignore),
        Define(MergeHint, Behind, Stays, Reset),
        Define(Select, Behind, Stays, Reset),
        Define(Sell, Front, Stays, Ignore),
        Define(Collect, Front, Stays, Ignore),
        Define(TapHint, Front, Stays, Reset),
        Define(TapHintWithText, Front, Stays, Reset),
        Define(TransformOut, Behind, Stays, Ignore),
        Define(TransformAppear, Behind, Stays, Ignore),
        Define(MergeGoalItem, Front, Stays, Reset),
        Define(DailyTaskItem, Front, Stays, Reset),
        Define(ChestCanBeOpened, Front, Stays, Ignore),
        Define(OpeningChest, Front, Stays, Reset),
        Define(ChestCanBeLooted, Behind, Stays, Ignore),
        Define(InBubble, Front, Moves, Ignore),
        Define(Boosted, Front, Stays, Ignore),
        Define(Decay, Front, Stays, Ignore),
        Define(TimeSkip, Front, Moves, Reset),
        Define(TakenFromInventory, Behind, Stays, Ignore),
        Define(BubbleOpened, Behind, Stays, Ignore),
        Define(OnCycleDelay, Front, Stays, Ignore),
        Define(SinkProgressBar, Front, Stays, Ignore),
        Define(RemoveDust, Front, Stays, Reset),
        Define(LevelUp, Front, Stays, Reset),
        Define(DecayTimer, Front, Stays, Ignore),
        Define(BoardEventTaskItem, Front, Stays, Reset),
        Define(GarageCleanupEventTaskItem, Front, Stays, Reset),
    };
}

} // namespace

const ItemEffectDefinition& Of(ItemEffect effect) {
    static const Table effects = MakeTable();
    const auto found = effects.find(effect);
    if (found == effects.end()) {
        throw Vantor::KeyNotFoundException("The effect " + Vantor::EnumToString(effect) + " has no definition");
    }
    return found->second;
}

} // namespace Client::ItemEffectDefinitions
