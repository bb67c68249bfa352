// The timed update: decays, storage fills, spawns and bursting bubbles, run in the order of their times.
#include <map>

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/generation_context.h"
#include "logic/player/statistics.h"

namespace GameLogic {
namespace {

/// Calls `visit(cell, event)` for each item with an event due, column by column, until it returns true.
template <class Visitor>
bool AnyDueEvent(const MergeBoard& board, VantTime endTimestamp, Visitor visit) {
    const BoardGrid grid = board.GetBoardItems();
    for (int32_t x = 0; x < grid.Width(); ++x) {
        for (int32_t y = 0; y < grid.Height(); ++y) {
            const Coordinate cell{x, y};
            const Shared<MergeItem>& item = grid[cell];
            if (!item) continue;

            const auto hasSpace = [&](const IPlacement& placement) { return placement.HasSpace(cell, board); };
            const ItemEvent event = item->GetNextEvent(hasSpace, endTimestamp);
            if (event.Type != ItemActionType::None && visit(cell, event)) return true;
        }
    }
    return false;
}

class TimedUpdate {
public:
    TimedUpdate(MergeBoard& board, IGenerationContext& context) : _board(board), _context(context) {}

    MergeBoardActs Run(VantTime endTimestamp) && {
        while (RunPass(endTimestamp)) {
        }
        return std::move(_acts);
    }

private:
    struct DueEvent {
        ItemActionType Type;
        Coordinate Cell;
        Shared<MergeItem> Item;
    };

    enum class Outcome : uint8_t {
        /// Calls for no further pass.
        Settled,
        /// The rest of this pass goes on, and another follows.
        Changed,
        /// The rest of this pass is dropped, and another follows.
        Restart,
    };

    /// Of events that tie, the later in column order runs at the next free millisecond, even past the end time.
    std::map<VantTime, DueEvent> CollectDueEvents(VantTime endTimestamp) const {
        std::map<VantTime, DueEvent> queue;
        AnyDueEvent(_board, endTimestamp, [&](Coordinate cell, ItemEvent event) {
            while (queue.contains(event.Time)) event.Time += VantDuration::FromMilliseconds(1);
            queue.emplace(event.Time, DueEvent{event.Type, cell, _board[cell]});
            return false;
        });
        return queue;
    }

    /// Returns whether another pass is needed.
    bool RunPass(VantTime endTimestamp) {
        bool changed = false;
        for (const auto& [time, event] : CollectDueEvents(endTimestamp)) {
            const Outcome outcome = RunEvent(event, time);
            if (outcome == Outcome::Restart) return true;
            changed = changed || outcome == Outcome::Changed;
        }
        return changed;
    }

    Outcome RunEvent(const DueEvent& event, VantTime time) {
        MergeItem& item = *event.Item;
        switch (event.Type) {
            case ItemActionType::Decay: return Decay(item, event.Cell, time);
            case ItemActionType::ActivationStorageFill:
                return item.Activation().TryToFillActivationStorage(time) ? Outcome::Restart : Outcome::Settled;
            case ItemActionType::SpawnStorageFillOrSpawn: return FillStorageOrSpawn(item, event.Cell, time);
            case ItemActionType::SpawnStorageHasStuff: return ReleaseStoredItem(item, event.Cell, time);
            case ItemActionType::BubbleDies: return BurstBubble(item, event.Cell, time);
            case ItemActionType::None: break;
        }
        return Outcome::Settled;
    }

    Outcome Decay(const MergeItem& item, Coordinate cell, VantTime time) {
        if (const Ptr<const ItemDefinition> product = item.Decay().DecayProduct(_context)) {
            _board.AddItem(cell, *product, _context, time);
            _acts.emplace_back(BoardStepResult::Transform, cell, time);
        } else {
            _board.RemoveItem(cell, time);
            _acts.emplace_back(BoardStepResult::AutoDecayed, cell, time);
        }
        return Outcome::Changed;
    }

    Outcome FillStorageOrSpawn(MergeItem& spawner, Coordinate cell, VantTime time) {
        const Nullable<Coordinate> target = spawner.Spawning().SpawnPlacement().TryGetEmptySpot(cell, _board);
        const SpawnReaction reaction = spawner.Spawning().TryToFillSpawnStorageOrSpawn(time, target.HasValue());
        if (reaction == SpawnReaction::Nothing) return Outcome::Settled;

        if (reaction == SpawnReaction::Spawn && Spawn(spawner, *target, time, /*takeFromStorage=*/false)) {
            _acts.emplace_back(BoardStepResult::AutoSpawned, cell, *target, time);
        }
        return Outcome::Restart;
    }

    Outcome ReleaseStoredItem(MergeItem& spawner, Coordinate cell, VantTime time) {
        if (!spawner.Spawning().CanSpawn()) return Outcome::Settled;
        const Nullable<Coordinate> target = spawner.Spawning().SpawnPlacement().TryGetEmptySpot(cell, _board);
        if (!target) return Outcome::Settled;

        // Such an event is due at the epoch, so the item dates from the last change, which is what made room for it.
        if (Spawn(spawner, *target, _board.LastModificationTime(), /*takeFromStorage=*/true)) {
            _acts.emplace_back(BoardStepResult::AutoSpawned, cell, *target, time);
        }
        return Outcome::Restart;
    }

    /// Returns whether an item appeared. The spawn counts even when the producer gives nothing.
    bool Spawn(MergeItem& spawner, Coordinate target, VantTime time, bool takeFromStorage) {
        spawner.Spawning().Spawn(takeFromStorage, time);
        const Ptr<const ItemDefinition> product = spawner.Spawning().SpawnsItemType(_context);
        if (product) {
            _board.AddItem(target, *product, _context, time, spawner.Definition().SpawnFeatures->SpawnVisibility);
        }
        _board.MarkBoardModified(time);
        return product != nullptr;
    }

    Outcome BurstBubble(const MergeItem& item, Coordinate cell, VantTime time) {
        const Ptr<const ItemDefinition> replacement = item.Bubble().GetBubbleReplacementItem();
        _board.RemoveItem(cell, time);
        _context.Statistics().AddBubbleExpiredEvent(time);
        if (replacement) _board.AddItem(cell, *replacement, _context, time);
        _acts.emplace_back(BoardStepResult::BubbleDecay, &item.Definition(), cell, time);

        // A replacement that is itself due waits for the next update.
        return Outcome::Settled;
    }

    MergeBoard& _board;
    IGenerationContext& _context;
    MergeBoardActs _acts;
};

} // namespace

bool MergeBoard::NeedsUpdate(VantTime endTimestamp) const {
    return AnyDueEvent(*this, endTimestamp, [](Coordinate, ItemEvent) { return true; });
}

MergeBoardActs MergeBoard::Update(VantTime endTimestamp, IGenerationContext& context) {
    return TimedUpdate(*this, context).Run(endTimestamp);
}

} // namespace GameLogic
