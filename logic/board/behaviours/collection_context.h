// Who collects an item, and from which board.
#pragma once

#include "logic/board/producers/generation_context.h"

namespace GameLogic {

// The virtual base lets an implementing class also derive from GenerationContext without a second
// IGenerationContext, as long as the other paths to it are virtual too.
class ICollectionContext : public virtual IGenerationContext {
public:
    virtual PlayerModel& Player() const = 0;
    virtual MergeBoard& Board() const = 0;
    GameLogic::Wallet& Wallet() const;

    void ReportBoosterUsed(ItemType booster, VantDuration duration) const;
};

class CollectionContext final : public ICollectionContext, public GenerationContext {
public:
    // Keeps plain pointers and owns neither object, so the player and the board must outlive the
    // context.
    CollectionContext(PlayerModel& player, MergeBoard& board)
        : GenerationContext(player), _player(&player), _board(&board) {}

    PlayerModel& Player() const override { return *_player; }
    MergeBoard& Board() const override { return *_board; }

private:
    PlayerModel* _player;
    MergeBoard* _board;
};

} // namespace GameLogic
