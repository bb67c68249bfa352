/*
 * Finds a board generator by the exact text of its id, and lets it build a board from a layout
 * function. The three generators hold no changing state, so one static instance of each serves
 * every call.
 */
#include "logic/events/story_event/merge_board_generators.h"

#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/events/story_event/story_event_layout.h"

namespace GameLogic {
namespace {

class LegacyBoardGenerator final : public IMergeBoardGenerator {
public:
    using LayoutMaker = StoryEventLayout (*)(RandomPCG& random);

    LegacyBoardGenerator(MergeBoardId boardId, LayoutMaker makeLayout) : _boardId(boardId), _makeLayout(makeLayout) {}

    Owned<MergeBoard> GenerateBoard(IGenerationContext& generationContext, const SharedGameConfig& gameConfig,
                                    VantTime creationTime) const override {
        // The layout takes its draws before the `MergeBoard` constructor receives the same
        // context. Swapping the two could hand the layout different draws, and so give a different
        // board.
        const StoryEventLayout layout = _makeLayout(generationContext.Random());
        return MakeOwned<MergeBoard>(_boardId, MergeBoardConstants::MergeBoardWidth,
                                     MergeBoardConstants::MergeBoardHeight, creationTime,
                                     LookUpCells(layout.Cells, gameConfig), generationContext);
    }

private:
    MergeBoardId _boardId;
    LayoutMaker _makeLayout;
};

} // namespace

Ptr<const IMergeBoardGenerator> MergeBoardGenerators::TryGet(MergeBoardGeneratorId id) {
    // The names do not all match their boards: "TinCanType" builds the board of
    // LegacyEventCassimer, and "OrrithType" takes its layout from `FirstActualEvent`.
    static const std::pair<std::string_view, LegacyBoardGenerator> knownGenerators[] = {
        {"QuessaVinthaType", {MergeBoardId::LegacyEventQuessaVintha, QuessaVinthaEvent::MakeLayout}},
        {"TinCanType", {MergeBoardId::LegacyEventCassimer, TinCanEvent::MakeLayout}},
        {"OrrithType", {MergeBoardId::LegacyEventOrrith, FirstActualEvent::MakeLayout}},
    };
    for (const auto& [name, generator] : knownGenerators) {
        if (name == id.ToString()) return &generator;
    }
    return nullptr;
}

} // namespace GameLogic
