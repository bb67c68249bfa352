/*
 * Builds the context that tools work in, either from a player or from an existing generation
 * context.
 */
#include "logic/board/behaviours/consumption_context.h"

#include "logic/player/player_model.h"

namespace GameLogic {

ConsumptionContext::ConsumptionContext(MergeBoard& board, PlayerModel& playerModel)
    : GenerationContext(playerModel), _board(&board), _progressState(&*playerModel.ProgressState) {}

// Needs no PlayerModel: the generation parts are taken from the given context. Board and progress
// are kept as pointers and must outlive this object.
ConsumptionContext::ConsumptionContext(MergeBoard& board, GameLogic::ProgressState& progressState,
                                       const IGenerationContext& generation)
    : GenerationContext(generation.Statistics(), generation.DistributionStates(), generation.SpawnState(),
                        generation.Random(), generation.GameConfig(), generation.GarageCleanupEventModel()),
      _board(&board),
      _progressState(&progressState) {}

} // namespace GameLogic
