/*
 * Keeps the story's rows twice: a list that owns them and fixes the order in which they are tried,
 * and an index by id for lookups. Progress lives in the state of each row and its events, while
 * completions are stored for the player through an action, so the two can be changed separately.
 * Static calls that touch rows work on the one shared table.
 */
#include "client/story/director/director_event_groups.h"

#include "client/app/screen/aspect_adjustments.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/story/director/story_table.h"
#include "engine/app/service.h"
#include "logic/actions/actions_executor.h"
#include "logic/actions/story/directing_actions.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

DirectorEventGroups& DirectorEventGroups::Instance() {
    return Engine::Service<DirectorEventGroups>();
}

DirectorEventGroups::DirectorEventGroups(bool withFixedRows)
    : _removedGroups{DCGroupId::Halloween2021InitialDialog, DCGroupId::Halloween2021StairsAppearToBoard,
                     DCGroupId::Questionnaire12Traits1, DCGroupId::Questionnaire12ErrorCompensation1,
                     DCGroupId::TOSVersion1} {
    if (!withFixedRows) return;

    // Order matters: when two solo groups could start in the same pass, the one added first wins
    // and the other has to wait.
    StoryTable::AddOpeningGroups(*this);
    StoryTable::AddLaterGroups(*this);
}

void DirectorEventGroups::Add(DCGroupId groupId, std::unique_ptr<DirectorEventGroup> group) {
    // Tested before either container changes, so a duplicate id leaves the table as it was.
    if (_index.contains(groupId))
        throw Vantor::DuplicateKeyException("The story's table has a group " + ToString(groupId) + " already");

    // The index takes the plain pointer before ownership moves into the list. The group itself
    // stays put on the heap, so the pointer holds when the list grows.
    _index.emplace(groupId, group.get());
    _groups.emplace_back(groupId, std::move(group));
}

DirectorEventGroup* DirectorEventGroups::FindRow(DCGroupId groupId) const {
    const auto found = _index.find(groupId);
    return found == _index.end() ? nullptr : found->second;
}

// Reads the row's state, not the player's progress. An id without a row counts as not completed,
// and so does a group still waiting for its end delay.
bool DirectorEventGroups::IsGroupCompleted(DCGroupId groupId) const {
    const DirectorEventGroup* group = FindRow(groupId);
    return group && group->state == DirectorGroupState::Ended;
}

// Storing and ending are separate: without a session nothing is stored, yet the row can still be
// ended. Ending it this way runs no end actions and leaves the id among the runner's current
// groups.
void DirectorEventGroups::MarkEventGroupPermanentlyCompleted(DCGroupId groupId, bool alsoMarkAsEnded) {
    if (MainStateManager::Instance())
        StaticActionExecutor::Instance().ExecuteAction(ProgressStateSetDirectorEventGroupCompleted(groupId));
    if (!alsoMarkAsEnded) return;

    // Its events keep their states.
    if (DirectorEventGroup* group = Find(groupId)) group->state = DirectorGroupState::Ended;
}

// Only sets states, so no end action runs again for a group finished in an earlier session. A
// removed id is skipped, an id with a row is ended, and an unknown one is logged while the loop
// goes on.
void DirectorEventGroups::EndGroupsCompletedEarlier(const std::vector<DCGroupId>& groupIds) {
    for (const DCGroupId id : groupIds) {
        if (_removedGroups.contains(id)) continue;
        if (DirectorEventGroup* group = FindRow(id)) {
            group->state = DirectorGroupState::Ended;
            continue;
        }
        Vantor::CLog::Error("Trying to end group {0} but it cannot be found from groups definition!", ToString(id));
    }
}

// Events are reset with their group, because an event can start only from NotStarted.
void DirectorEventGroups::ResetAll() {
    for (const auto& [id, group] : _groups) {
        group->state = DirectorGroupState::NotStarted;
        for (DirectorEvent& event : group->directorEvents) event.state = DirectorEventState::NotStarted;
    }
}

// Takes the same path as stored completions at start-up, so no end actions run here either.
void DirectorEventGroups::CompleteAllEventGroupsForDebugging() {
    std::vector<DCGroupId> ids;
    for (const auto& [id, group] : Groups()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    EndEventGroupsCompletedEarlier(ids);
}

void DirectorEventGroups::InstantPauseSpawning(IActionsExecutor& executor) {
    executor.ExecuteAction(DirectorTryToPauseMergeBoard());
}

void DirectorEventGroups::ResumeItemSpawning(IActionsExecutor& executor) {
    executor.ExecuteAction(DirectorTryToUnpauseMergeBoard());
}

void DirectorEventGroups::MakeActivableItemReadyForActivation(IActionsExecutor& executor,
                                                              DirectorActivationEventId activationEventId) {
    executor.ExecuteAction(DirectorTryMakeReadyForActivation(activationEventId));
}

// Only the height is adjusted: if AdjustedY() gives 10, the point (100, 200) becomes (100, 210).
std::pair<float, float> DirectorEventGroups::GetTutorialHandPositionForAspectRatios(float x, float y) {
    return {x, y + AspectRatioTweaker::AdjustedY()};
}

} // namespace Client
