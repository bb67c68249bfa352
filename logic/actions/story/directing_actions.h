// What the client's director does to the player while it leads through the tutorial and the story.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/story_ids.h"

namespace GameLogic {

/// The garage, whichever board is on screen.
struct DirectorTryToPauseMergeBoard final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DirectorTryToPauseMergeBoard);

struct DirectorTryToUnpauseMergeBoard final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DirectorTryToUnpauseMergeBoard);

/// Recharges the tutorial's tool barrel. After the first time it stays paused.
struct DirectorTryMakeReadyForActivation final : PlayerAction {
    VANT_NESTED_ENUM(DirectorActivationEventId, FirstToolBarrelActivation = 0, SecondToolBarrelActivation = 1);

    DirectorActivationEventId EventId{};

    DirectorTryMakeReadyForActivation() = default;
    explicit DirectorTryMakeReadyForActivation(DirectorActivationEventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DirectorTryMakeReadyForActivation);

/// Stops at the first id that is not registered; the events before it stay run. A dry run checks nothing.
struct InvokeScriptedEvents final : PlayerAction {
    Nullable<std::vector<int32_t>> EventIds;

    InvokeScriptedEvents() = default;
    explicit InvokeScriptedEvents(Nullable<std::vector<int32_t>> eventIds) : EventIds(std::move(eventIds)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(InvokeScriptedEvents);

struct ProgressStateSetDirectorEventGroupCompleted final : PlayerAction {
    DCGroupId GroupId{};

    ProgressStateSetDirectorEventGroupCompleted() = default;
    explicit ProgressStateSetDirectorEventGroupCompleted(DCGroupId groupId) : GroupId(groupId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProgressStateSetDirectorEventGroupCompleted);

struct ReportCurrentTutorialStep final : PlayerAction {
    StoryDefinitionId CurrentTutorialStep;

    ReportCurrentTutorialStep() = default;
    explicit ReportCurrentTutorialStep(StoryDefinitionId currentTutorialStep)
        : CurrentTutorialStep(currentTutorialStep) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ReportCurrentTutorialStep);

} // namespace GameLogic
