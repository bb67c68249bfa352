// A time-limited event board: how long it lasts, who may start it, what it starts with and what finishes it.
#pragma once

#include <string>
#include <vector>

#include "logic/board/merge_board_id.h"
#include "logic/config/validatable.h"
#include "logic/events/story_event/merge_board_generators.h"
#include "logic/player/requirements/player_requirement.h"

namespace GameLogic {

struct TimedMergeBoard final : IGameConfigData<MergeBoardId>, IMergeBoardGenerator, IValidatable {
    MergeBoardId Id;
    VantDuration Duration;
    MergeBoardGeneratorId GeneratorId;
    Nullable<RequirementList> PlayerRequirements;
    VantRef<ItemDefinition> FinalItemId;
    Nullable<RequirementList> CompletesRequirements;

    MergeBoardId ConfigKey() const { return Id; }
    /// Who may play the board.
    const RequirementList& Requirements() const { return PlayerRequirements.OrEmpty(); }
    /// When all of these hold, the board's event counts as completed.
    const RequirementList& CompleteRequirements() const { return CompletesRequirements.OrEmpty(); }

    /// Both throw when there is no generator of that id.
    Owned<MergeBoard> GenerateBoard(IGenerationContext& generationContext, const SharedGameConfig& gameConfig,
                                    VantTime creationTime) const override;
    void Validate(const SharedGameConfig& gameConfig) const override;
};
VANT_DECLARE(TimedMergeBoard);

bool PassesRequirements(const TimedMergeBoard& board, const PlayerModel& player);

struct TimedMergeBoardSource {
    MergeBoardId Id;
    VantDuration Duration;
    VantRef<ItemDefinition> FinalItemId;
    MergeBoardGeneratorId GeneratorId;
    std::vector<std::string> RequirementType;
    std::vector<std::string> RequirementId;
    std::vector<int32_t> RequirementAmount;
    std::vector<std::string> RequirementAux0;
    std::vector<std::string> CompleteRequirementType;
    std::vector<std::string> CompleteRequirementId;
    std::vector<int32_t> CompleteRequirementAmount;
    std::vector<std::string> CompleteRequirementAux0;

    TimedMergeBoard ToConfigData() const;
};
VANT_DECLARE(TimedMergeBoardSource);

/// Switches a timed board on or off.
struct TimedMergeBoardLiveConfig : IGameConfigData<MergeBoardId> {
    GameLogic::MergeBoardId MergeBoardId;
    bool IsEnabled = false;

    GameLogic::MergeBoardId ConfigKey() const { return MergeBoardId; }
};
VANT_DECLARE(TimedMergeBoardLiveConfig);

namespace TimedMergeBoardDefinitions {

/// The display names of the story events.
const OrderedDictionary<MergeBoardId, std::string>& EventIdToString();

} // namespace TimedMergeBoardDefinitions

} // namespace GameLogic
