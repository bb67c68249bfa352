// The builders of the story event boards, whose layouts stand in code. A `TimedMergeBoard` names one by its id.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

class IGenerationContext;

class IMergeBoardGenerator {
public:
    virtual ~IMergeBoardGenerator() = default;

    virtual Owned<MergeBoard> GenerateBoard(IGenerationContext& generationContext, const SharedGameConfig& gameConfig,
                                            VantTime creationTime) const = 0;
};

namespace MergeBoardGenerators {

/// Null for an unknown id.
Ptr<const IMergeBoardGenerator> TryGet(MergeBoardGeneratorId id);

} // namespace MergeBoardGenerators
} // namespace GameLogic
