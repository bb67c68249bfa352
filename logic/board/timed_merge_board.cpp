/*
 * Turns the rows of the timed board sheet into board configs, and generates and gates a board from
 * them. A row is read into TimedMergeBoardSource, whose ToConfigData folds its parallel
 * requirement columns into two lists. The board keeps only the id of its generator; generating and
 * validating look that id up through one helper, so both fail with the same exception.
 */
#include "logic/board/timed_merge_board.h"

#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/config/build/config_extensions.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TimedMergeBoard, "TimedMergeBoards",
    Member(1, Id),
    Member(2, Duration),
    Member(3, GeneratorId),
    Member(4, PlayerRequirements),
    Member(5, FinalItemId),
    Member(6, CompletesRequirements));

VANT_RECORD(TimedMergeBoardSource, "TimedMergeBoards",
    Field(Id, Attribute(RequiredColumn())),
    Field(Duration),
    Field(FinalItemId),
    Field(GeneratorId),
    Field(RequirementType),
    Field(RequirementId),
    Field(RequirementAmount),
    Field(RequirementAux0),
    Field(CompleteRequirementType),
    Field(CompleteRequirementId),
    Field(CompleteRequirementAmount),
    Field(CompleteRequirementAux0));

VANT_CLASS(TimedMergeBoardLiveConfig, "",
    Member(1, MergeBoardId),
    Member(2, IsEnabled));

namespace {

const IMergeBoardGenerator& GeneratorOf(const TimedMergeBoard& board) {
    const Ptr<const IMergeBoardGenerator> generator = MergeBoardGenerators::TryGet(board.GeneratorId);
    if (!generator) {
        throw InvalidOperationException(Format("Timed merge board [id={0}] references non-existing generator [id={1}]",
                                               board.Id, board.GeneratorId));
    }
    return *generator;
}

} // namespace

Owned<MergeBoard> TimedMergeBoard::GenerateBoard(IGenerationContext& generationContext,
                                                 const SharedGameConfig& gameConfig, VantTime creationTime) const {
    return GeneratorOf(*this).GenerateBoard(generationContext, gameConfig, creationTime);
}

void TimedMergeBoard::Validate(const SharedGameConfig&) const {
    // Called just for its exception: the id is looked up, but no board is generated.
    GeneratorOf(*this);
}

bool PassesRequirements(const TimedMergeBoard& board, const PlayerModel& player) {
    // Picks the overload for a requirement list. A board without a list hands over an empty one,
    // not null.
    return PassesRequirements(board.Requirements(), player);
}

TimedMergeBoard TimedMergeBoardSource::ToConfigData() const {
    TimedMergeBoard board;
    board.Id = Id;
    board.Duration = Duration;
    board.GeneratorId = GeneratorId;
    board.FinalItemId = FinalItemId;
    // Cells at the same position in the four columns form one requirement: types {"Level"} and
    // amounts {5} with no aux0 give a single level requirement for 5.
    board.PlayerRequirements =
        ConfigExtensions::ResolveRequirements(RequirementType, RequirementId, RequirementAmount, RequirementAux0);
    board.CompletesRequirements = ConfigExtensions::ResolveRequirements(
        CompleteRequirementType, CompleteRequirementId, CompleteRequirementAmount, CompleteRequirementAux0);
    return board;
}

const OrderedDictionary<MergeBoardId, std::string>& TimedMergeBoardDefinitions::EventIdToString() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const OrderedDictionary<MergeBoardId, std::string> names{
        {MergeBoardId::LegacyEventOrrith, "Orrith"},
        {MergeBoardId::LegacyEventCassimer, "TinCanEvent"},
        {MergeBoardId::LegacyEventQuessaVintha, "Quessa"},
    };
    return names;
}

} // namespace GameLogic
