/*
 * Puts the board's classes on the type list used for serialization, grouped into boards,
 * placements, producers with their states, chains and merge mechanics. It only fills the list
 * passed in and keeps nothing itself.
 */
#include "logic/board/board_types.h"

#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producers.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/board/producers/weighted_distribution_states.h"
#include "logic/board/timed_merge_board.h"
#include "sdk/serialization/type_registry.h"

namespace GameLogic {

// Each class is named by hand, so a new placement, producer or merge mechanic has to be added to
// its group here, with its header included above. The spawn cycles are not among them.
void RegisterBoardTypes(TypeList& types) {
    types.Add<Coordinate, MergeBoard, TimedMergeBoard, TimedMergeBoardLiveConfig>();
    types.Add<Clockwise3x3Placement, ClockwiseLarger3x3Placement, SpiralPlacement, AnyEmptyPlacement,
              CrossShapePlacement>();
    types.Add<ConstantProducer, RandomProducer, ControlledRandomProducer, EmptyProducer, PrefixProducer,
              GarageCleanupEventProducer, SpawnFactoryState, WeightedDistributionStates>();
    types.Add<MergeChainDefinition, SingleMergeChainElement, ListMergeChainElement, CodexCategoryInfo,
              CodexDiscoveryRewardInfo>();
    types.Add<MergeFeatures, NoMergeMechanic, SameItemsMergeMechanic, MergeCollectionMergeMechanics>();
}

} // namespace GameLogic
