// How the game's rules tell their host what has happened. Only the live model has listeners, never a replay, so a
// listener must not change the model. Each operation does nothing unless it is overridden.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "logic/player/story/story_ids.h"

namespace GameLogic {

class IBoardVisualEffect;
struct GarageCleanupPatternInfo;

class IPlayerModelClientListener {
public:
    static IPlayerModelClientListener& Empty();
    virtual ~IPlayerModelClientListener() = default;

    /// The timed update of the active board has run.
    virtual void AutomaticBoardStepRun(MergeBoardId boardId, const std::vector<MergeBoardAct>& acts) {}
    virtual void RunVisualEffect(const IBoardVisualEffect& effect) {}
    virtual void TriggerDialogue(StoryDefinitionId dialogue) {}
    virtual void TriggerVideo(VideoId video) {}
    virtual void TriggerSlideShow(SlideShowId slideShow) {}
    virtual void ForceCompleteDirectorGroup(DCGroupId group) {}
    virtual void OnGarageCleanupSlotClaimed(GarageCleanupEventId eventId, int32_t rowIndex, int32_t columnIndex) {}
    virtual void OnGarageCleanupPatternsClaimed(GarageCleanupEventId eventId,
                                                const std::vector<GarageCleanupPatternInfo>& patterns,
                                                int32_t lastClaimedRowIndex, int32_t lastClaimedColumnIndex) {}
};

class IPlayerModelServerListener {
public:
    static IPlayerModelServerListener& Empty();
    virtual ~IPlayerModelServerListener() = default;

    virtual void AddQuestionnaireViaServer() {}
};

} // namespace GameLogic
