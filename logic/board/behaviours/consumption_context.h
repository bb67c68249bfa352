// What a tool may read and change: the board, the progress of the player, and all that producing an item needs.
#pragma once

#include "logic/board/producers/generation_context.h"

namespace GameLogic {

class IConsumptionContext : public virtual IGenerationContext {
public:
    virtual MergeBoard& Board() const = 0;
    virtual GameLogic::ProgressState& ProgressState() const = 0;
};

class ConsumptionContext final : public IConsumptionContext, public GenerationContext {
public:
    ConsumptionContext(MergeBoard& board, PlayerModel& playerModel);
    ConsumptionContext(MergeBoard& board, GameLogic::ProgressState& progressState,
                       const IGenerationContext& generation);

    MergeBoard& Board() const override { return *_board; }
    GameLogic::ProgressState& ProgressState() const override { return *_progressState; }

private:
    MergeBoard* _board;
    GameLogic::ProgressState* _progressState;
};

} // namespace GameLogic
