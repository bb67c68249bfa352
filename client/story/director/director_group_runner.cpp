/*
 * Moves groups and their events from NotStarted to Ended. A pass ends and starts events of the
 * current groups, then tries new groups, then runs scripted events that are ready; the per-frame
 * step handles only what asked for constant checks. Each timed change goes through AfterDelay,
 * which either acts at once or parks the group or event in a waiting state until the clock calls
 * back. Actions may trigger another pass while one is running, so the code sets states before
 * running event actions and loops over copies of collections that may change.
 */
#include "client/story/director/director_group_runner.h"

#include "client/story/director/director_event_context.h"
#include "client/story/director/director_event_groups.h"
#include "logic/actions/actions_executor.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/player/player_model.h"
#include "logic/player/story/scripted_event.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;
using Vantor::CLog;

namespace {

constexpr const char* GroupStartLine = "<color=cyan>-Director-</color> Frame: {0} - Starting group: {1}";
constexpr const char* GroupEndLine = "<color=cyan>-Director-</color> Frame: {0} - Ending group: {1}";
constexpr const char* RemovalLine = "<color=cyan>-Director-</color> Frame: {0} - Removing group: {1}";
constexpr const char* EventStartLine = "<color=cyan>-Director-</color> Frame: {0} - Starting event in group: {1}";
constexpr const char* EventEndLine = "<color=cyan>-Director-</color> Frame: {0} - Ending event in group: {1}";
constexpr const char* RecurringEndLine =
    "<color=cyan>-Director-</color> Frame: {0} - Recurring event end is skipped: {1}";

// These are the states in which an event has started and still owes its end action.
bool IsRunningOrWaitingForEnd(DirectorEventState state) {
    return state == DirectorEventState::Running || state == DirectorEventState::WaitingForEnd;
}

} // namespace

// Only references are kept, so the table, context and clock must outlive the runner.
DirectorGroupRunner::DirectorGroupRunner(DirectorEventGroups& table, const IDirectorEventContext& context,
                                         IDirectorClock& clock)
    : _table(table), _context(context), _clock(clock) {}

// The seasonal rows must exist before completions are applied, or their stored ids would be logged
// as unknown. Completions come before the search for running groups, so a group already completed
// is not made current again.
void DirectorGroupRunner::StartUp(const std::vector<DCGroupId>& storedCompletions) {
    _table.InitializeXMasDecorationGroups();
    _table.InitializeValentineDecorationGroups();
    _table.InitializeStPatrickDecorationGroups();
    _table.InitializeSpringEventGroups();
    _table.InitializeBonusItemGroups();
    _table.InitializeSunquillDecorationGroups();
    _table.InitializeFourthOfJulyDecorationGroups();
    _table.EndGroupsCompletedEarlier(storedCompletions);
    // Started by a director of an earlier scene in the same session.
    for (const auto& [id, group] : _table.Rows())
        if (group->state == DirectorGroupState::Running) _currentEventGroupIds.Add(id);
}

// Ends are checked before starts, so when one event ends without a delay, the event that waits on
// it can start in the same pass. The ids are copied because ending a group removes its id from the
// set.
void DirectorGroupRunner::Pass() {
    for (const DCGroupId id : _currentEventGroupIds.ToVector()) {
        CheckIfEventsInGroupAreEnding(id);
        CheckIfEventsInGroupShouldStart(id);
    }
    // New groups come after the current ones, so a solo group that has just ended already makes
    // room for the next. Scripted events are asked last and see the result of all this.
    CheckIfNewDirectorGroupsShouldStart();
    TryRunningScriptedEvents();
}

// Ended entries are dropped here, before the checks, rather than at the moment of ending, which
// can happen in the middle of a loop over these lists.
void DirectorGroupRunner::EveryFrame() {
    if (std::exchange(_doConstantGroupEndCheckClean, false))
        std::erase_if(_groupsRequiringConstantEndCheck,
                      [](const auto& entry) { return entry.first->state == DirectorGroupState::Ended; });
    if (std::exchange(_doConstantEventEndCheckClean, false))
        std::erase_if(_eventsRequiringConstantEndCheck,
                      [](const auto& entry) { return entry.first->state == DirectorEventState::Ended; });
    if (!_groupsRequiringConstantEndCheck.empty()) DoConstantGroupEndCheck();
    if (!_eventsRequiringConstantEndCheck.empty()) DoConstantEventEndCheck();
}

// Skips the end delays and goes straight to EndGroup, which runs the end actions of running
// events. The copy is needed because each end takes an id out of the set.
void DirectorGroupRunner::ForceEndAllActiveEventGroups() {
    for (const DCGroupId id : _currentEventGroupIds.ToVector())
        if (DirectorEventGroup* group = _table.FindRow(id)) EndGroup(id, *group);
}

// A group without events has nothing to end here; its end comes from elsewhere, such as the
// constant group check.
void DirectorGroupRunner::CheckIfEventsInGroupAreEnding(DCGroupId id) {
    DirectorEventGroup* group = _table.FindRow(id);
    if (!group || group->directorEvents.empty()) return;

    bool anEventEnded = false;
    for (DirectorEvent& event : group->directorEvents) {
        // The state is tested first, so the end check is asked only of running events, not of one
        // already waiting out its end delay.
        if (event.state != DirectorEventState::Running || !event.shouldEventEndCheck(_context)) continue;
        EndDirectorEventTask(id, event);
        anEventEnded = true;
    }
    // The group's own end check is asked here only.
    if (anEventEnded && (group->AllEventsEnded() || group->shouldGroupEndCheck(_context))) EndGroupTask(id, *group);
}

// Nothing forces the events into a sequence: several may start in one call, and their order comes
// from their start checks. An event that starts without a delay runs its start action before the
// next event's check is asked.
void DirectorGroupRunner::CheckIfEventsInGroupShouldStart(DCGroupId id) {
    DirectorEventGroup* group = _table.FindRow(id);
    if (!group) return;

    // The group's state is not asked: events may start while it waits for its own start.
    for (DirectorEvent& event : group->directorEvents)
        if (event.state == DirectorEventState::NotStarted && event.shouldEventStartCheck(_context))
            StartDirectorEventTask(id, event);
}

// The solo flag is kept up to date inside the loop. If solo groups A and B could both start, A
// starts and sets the flag, so B is passed over and stays NotStarted for a later pass.
void DirectorGroupRunner::CheckIfNewDirectorGroupsShouldStart() {
    bool soloGroupIsCurrent = IsThereAreSoloGroupGoingOn();
    // By index: a check may make the first director add the seasonal rows, and they go behind.
    const std::vector<DirectorEventGroups::Row>& groups = _table.Rows();
    for (size_t index = 0; index < groups.size(); ++index) {
        // The id is copied and the group lives on the heap, so both stay valid when the list of
        // rows grows during a check.
        const DCGroupId id = groups[index].first;
        DirectorEventGroup& group = *groups[index].second;
        if (soloGroupIsCurrent && group.mustBeSolo) continue;
        if (group.state != DirectorGroupState::NotStarted) continue;

        // A removed group is stored as completed without going through EndGroup, so it has no
        // delays and none of its actions run. The check may be empty, hence the test before the
        // call.
        if (group.shouldRemove && group.shouldRemove(_context)) {
            Log(RemovalLine, id);
            EndAndMarkCompleted(id, group);
        } else if (group.shouldGroupStartCheck(_context)) {
            StartGroupTask(id, group);
            _currentEventGroupIds.Add(id);
            if (group.mustBeSolo) soloGroupIsCurrent = true;
        }
    }
}

// All checks are asked before any event runs, so one scripted event cannot change whether another
// is ready in the same round. The ids then go out in a single action, and none is sent when the
// list is empty.
void DirectorGroupRunner::TryRunningScriptedEvents() {
    std::vector<int32_t> ready;
    for (const auto& scripted : _context.Player().RegisteredScriptedEvents)
        if (scripted->CanBeExecuted(_context)) ready.push_back(scripted->Id);
    if (ready.empty()) return;

    _context.Executor().ExecuteAction(InvokeScriptedEvents(std::move(ready)));
}

// A group in its start or end delay counts as going on, so solo groups do not overlap during those
// waits either.
bool DirectorGroupRunner::IsThereAreSoloGroupGoingOn() const {
    return std::any_of(_currentEventGroupIds.begin(), _currentEventGroupIds.end(), [this](DCGroupId id) {
        const DirectorEventGroup* group = _table.FindRow(id);
        // A solo group completed from outside stays in the set, and would block the others for the whole session.
        return group && group->mustBeSolo && group->state != DirectorGroupState::Ended;
    });
}

void DirectorGroupRunner::StartGroupTask(DCGroupId id, DirectorEventGroup& group) {
    // Runs at once, ahead of the delay: with a start delay of 2 seconds this action happens now
    // and the group's events are first looked at 2 seconds later.
    group.actionBeforeStartDelay(_context);
    AfterDelay(group.startDelay, group.state, DirectorGroupState::WaitingForStart,
               [this, id, &group] { StartGroup(id, group); });
}

void DirectorGroupRunner::StartGroup(DCGroupId id, DirectorEventGroup& group) {
    group.state = DirectorGroupState::Running;
    Log(GroupStartLine, id);
    if (group.requiresConstantEndChecks) _groupsRequiringConstantEndCheck.emplace_back(&group, id);
    // Events whose checks already hold start together with the group instead of waiting for the
    // next notification.
    CheckIfEventsInGroupShouldStart(id);
}

void DirectorGroupRunner::EndGroupTask(DCGroupId id, DirectorEventGroup& group) {
    AfterDelay(group.endDelay, group.state, DirectorGroupState::WaitingForEnd,
               [this, id, &group] { EndGroup(id, group); });
}

void DirectorGroupRunner::EndGroup(DCGroupId id, DirectorEventGroup& group) {
    // An end can be asked for twice, for instance by an event that ends the whole group and then
    // by the pass that finds all events ended. The second call stops here, so actions and storing
    // are not repeated.
    if (group.state == DirectorGroupState::Ended) return;

    if (group.requiresConstantEndChecks) _doConstantGroupEndCheckClean = true;
    // Events that wait for their start keep waiting, and start no more.
    for (DirectorEvent& event : group.directorEvents) {
        if (!IsRunningOrWaitingForEnd(event.state)) continue;
        // Set before the action, because the action may cause a pass that would otherwise find the
        // event still running and end it again.
        event.state = DirectorEventState::Ended;
        event.actionToDoAfterEnd(_context);
    }
    Log(GroupEndLine, id);
    EndAndMarkCompleted(id, group);
}

// The row's state is set here, so the store call passes false and leaves the row alone. Both the
// normal end and the removal finish through this method.
void DirectorGroupRunner::EndAndMarkCompleted(DCGroupId id, DirectorEventGroup& group) {
    group.state = DirectorGroupState::Ended;
    _currentEventGroupIds.Remove(id);
    DirectorEventGroups::MarkEventGroupPermanentlyCompleted(id, false);
}

void DirectorGroupRunner::StartDirectorEventTask(DCGroupId id, DirectorEvent& event) {
    AfterDelay(event.delayBeforeEventStarts, event.state, DirectorEventState::WaitingForStart,
               [this, id, &event] { StartDirectorEvent(id, event); });
}

void DirectorGroupRunner::StartDirectorEvent(DCGroupId id, DirectorEvent& event) {
    // The group may have ended during the event's start delay, or earlier in the same pass; its
    // events must then not start any more.
    if (_table.IsGroupCompleted(id)) return;

    // Set before the start action, since a pass caused by that action would otherwise see
    // NotStarted and start the event a second time. That inner pass may even end the event at
    // once.
    event.state = DirectorEventState::Running;
    Log(EventStartLine, id);
    if (event.requiresConstantEndChecks) _eventsRequiringConstantEndCheck.emplace_back(&event, id);
    event.actionToDoAfterStart(_context);
}

void DirectorGroupRunner::EndDirectorEventTask(DCGroupId id, DirectorEvent& event) {
    AfterDelay(event.delayBeforeEventEnds, event.state, DirectorEventState::WaitingForEnd,
               [this, id, &event] { EndDirectorEvent(id, event); });
}

void DirectorGroupRunner::EndDirectorEvent(DCGroupId id, DirectorEvent& event) {
    // A delayed end can arrive after the group's own end has already ended this event and run its
    // action. Running is accepted as well, because an end without a delay skips the waiting state.
    if (!IsRunningOrWaitingForEnd(event.state)) return;

    if (event.recurringEvent) {
        // Ended is held only while the action runs, so a pass caused by the action neither ends
        // nor restarts the event.
        event.state = DirectorEventState::Ended;
        event.actionToDoAfterEnd(_context);
        Log(RecurringEndLine, id);
        // The event can start again as soon as its start check holds, even later in the same pass.
        // Between rounds it does not count as ended, so AllEventsEnded() is false and the group
        // needs another reason to end.
        event.state = DirectorEventState::NotStarted;
        return;
    }
    event.state = DirectorEventState::Ended;
    Log(EventEndLine, id);
    if (event.requiresConstantEndChecks) _doConstantEventEndCheckClean = true;
    event.actionToDoAfterEnd(_context);
    // Ends the group without asking its own end check, though its end delay still applies.
    if (event.completionEndsWholeGroup)
        if (DirectorEventGroup* group = _table.FindRow(id)) EndGroupTask(id, *group);
}

// The state is tested again for each entry, as an earlier one may have ended this group through
// its actions. It also keeps the check from being asked each frame while the end delay runs.
void DirectorGroupRunner::DoConstantGroupEndCheck() {
    // A copy: entries added meanwhile are first checked in the next frame.
    for (const auto& [group, id] : Entries<DirectorEventGroup>(_groupsRequiringConstantEndCheck))
        if (group->state == DirectorGroupState::Running && group->shouldGroupEndCheck(_context))
            EndGroupTask(id, *group);
}

void DirectorGroupRunner::DoConstantEventEndCheck() {
    // Works on a copy too: an end action may start another event with constant checks, which
    // appends to the list.
    for (const auto& [event, id] : Entries<DirectorEvent>(_eventsRequiringConstantEndCheck)) {
        if (event->state != DirectorEventState::Running || !event->shouldEventEndCheck(_context)) continue;
        EndDirectorEventTask(id, *event);
        // Only the events decide here; the group's own end check is not asked.
        DirectorEventGroup* group = _table.FindRow(id);
        if (group && group->AllEventsEnded()) EndGroupTask(id, *group);
    }
}

// Shared by groups and events, as both use the same states. Below ShortestDelay the step runs
// inside the caller, so its effects are visible when this returns. Otherwise the waiting state is
// set first, which stops later passes from scheduling the same start or end again, and the step
// itself must set the state that follows.
void DirectorGroupRunner::AfterDelay(float delay, DirectorGroupState& state, DirectorGroupState waiting,
                                     std::function<void()> step) {
    if (delay < ShortestDelay) return step();

    state = waiting;
    _clock.CallAfter(delay, std::move(step));
}

// Each line takes the frame as {0} and the group's id as {1}. Events have no id of their own, so
// their lines name the group they belong to.
void DirectorGroupRunner::Log(const char* line, DCGroupId id) const {
    CLog::Log(line, _clock.FrameCount(), ToString(id));
}

} // namespace Client
