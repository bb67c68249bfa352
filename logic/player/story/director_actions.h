// The director actions that tell the story. Most must wait for the right moment on screen, and so only register a
// scripted event.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/player/story/director_action.h"
#include "logic/player/story/story_ids.h"

namespace GameLogic {

class NoAction final : public IDirectorAction {
public:
    void Run(PlayerModel& player, const IDirectorActionContext& context) const override {}
};
VANT_DECLARE(NoAction);

/// Has the completed hotspot finalized once the board is on screen. Throws in any context but a hotspot's.
class DelayFinalizationToBoard final : public IDirectorAction {
public:
    MergeBoardId BoardId;

    DelayFinalizationToBoard() = default;
    explicit DelayFinalizationToBoard(MergeBoardId boardId) : BoardId(boardId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(DelayFinalizationToBoard);

class TriggerDialogue final : public IDirectorAction {
public:
    StoryDefinitionId DialogueId;

    TriggerDialogue() = default;
    explicit TriggerDialogue(StoryDefinitionId dialogueId) : DialogueId(dialogueId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(TriggerDialogue);

class TriggerVideo final : public IDirectorAction {
public:
    GameLogic::VideoId VideoId;

    TriggerVideo() = default;
    explicit TriggerVideo(GameLogic::VideoId videoId) : VideoId(videoId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(TriggerVideo);

class TriggerSlideShow final : public IDirectorAction {
public:
    GameLogic::SlideShowId SlideShowId;

    TriggerSlideShow() = default;
    explicit TriggerSlideShow(GameLogic::SlideShowId slideShowId) : SlideShowId(slideShowId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(TriggerSlideShow);

/// Only asks: it is the client's director that completes the group.
class MarkDirectorGroupComplete final : public IDirectorAction {
public:
    DCGroupId DirectorGroupId{};

    MarkDirectorGroupComplete() = default;
    explicit MarkDirectorGroupComplete(DCGroupId directorGroupId) : DirectorGroupId(directorGroupId) {}

    void Run(PlayerModel& player, const IDirectorActionContext& context) const override;
};
VANT_DECLARE(MarkDirectorGroupComplete);

} // namespace GameLogic
