// The entries of the to-do list, one kind for each thing that the player can work on: a board event with its tasks,
// a garage clean-up event, a merge goal of the map, an area that unlocks at a level, and a caption.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/board/merge_board_id.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/requirements/player_requirement.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

struct ToDoTaskState {
    virtual ~ToDoTaskState() = default;

    /// The entry's title or description, as shown.
    std::string Description;
};

struct ToDoTaskStateTitle final : ToDoTaskState {};

struct ToDoTaskBoardEventTaskState final : ToDoTaskState {
    Vantor::Ptr<GameLogic::BoardEventModel> EventModel;
    Vantor::Ptr<const GameLogic::EventTaskInfo> TaskInfo;
    GameLogic::EventTaskInfo::ItemRequirements Requirements;
    /// Without the event's points unless the event shows them.
    GameLogic::RewardList VisualisedRewards;
    bool IsNotSeen = false;
    bool CanComplete = false;
    GameLogic::MergeBoardId TargetBoardId;
};

struct ToDoProgressBoardEventState final : ToDoTaskState {
    Vantor::Ptr<GameLogic::BoardEventModel> BoardEvent;
    std::optional<Vantor::VantTime> EndAt;
    std::vector<ToDoTaskBoardEventTaskState> Tasks;
};

struct ToDoGarageCleanupEventState final : ToDoTaskState {
    Vantor::Ptr<GameLogic::GarageCleanupEventModel> EventModel;
    std::optional<Vantor::VantTime> EndAt;
};

struct ToDoTaskMergeGoalState final : ToDoTaskState {
    GameLogic::HotspotId HotspotId{};
    GameLogic::RequirementList Requirements;
    bool CanBeCompleted = false;
};

struct ToDoTaskUnlockAreaState final : ToDoTaskState {
    GameLogic::HotspotId HotspotId{};
    int32_t UnlockLevel = 0;
    bool CanBeCompleted = false;
};

} // namespace Client
