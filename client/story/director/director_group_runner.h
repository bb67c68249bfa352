// The director's work on the table: which groups are current, the pass that ends and starts their events and starts
// new groups, the waits before starts and ends, and the end checks that some groups and events ask for every frame.
// It keeps no scene object; the director gives it the story context and a clock.
#pragma once

#include <functional>
#include <vector>

#include "client/story/director/director_event.h"
#include "logic/player/story/dc_group_id.h"
#include "sdk/core/collections/ordered_set.h"

namespace Client {

class DirectorEventGroups;
class IDirectorEventContext;

/// Frames and waits, from the director's component.
class IDirectorClock {
public:
    virtual int64_t FrameCount() const = 0;
    /// Calls back after the seconds of frame time, unless the director is gone.
    virtual void CallAfter(float seconds, std::function<void()> call) = 0;

protected:
    ~IDirectorClock() = default;
};

class DirectorGroupRunner {
public:
    /// Starts and ends wait only for delays of at least this long.
    static constexpr float ShortestDelay = 0.1f;

    DirectorGroupRunner(DirectorEventGroups& table, const IDirectorEventContext& context, IDirectorClock& clock);

    /// The start-up step: the seasonal rows, the stored completions, and groups that an earlier director left running.
    void StartUp(const std::vector<GameLogic::DCGroupId>& storedCompletions);
    /// Ends and starts the events of the current groups, then starts new groups, then runs scripted events.
    void Pass();
    /// The constant end checks of one frame.
    void EveryFrame();
    /// Ends every current group at once, whatever its delays.
    void ForceEndAllActiveEventGroups();
    void RemoveCurrentEventGroup(GameLogic::DCGroupId groupId) { _currentEventGroupIds.Remove(groupId); }

    const Vantor::OrderedSet<GameLogic::DCGroupId>& CurrentEventGroupIds() const { return _currentEventGroupIds; }
    bool HasConstantEndChecks() const {
        return !_groupsRequiringConstantEndCheck.empty() || !_eventsRequiringConstantEndCheck.empty();
    }

private:
    template <class T>
    using Entries = std::vector<std::pair<T*, GameLogic::DCGroupId>>;

    void CheckIfEventsInGroupAreEnding(GameLogic::DCGroupId id);
    void CheckIfEventsInGroupShouldStart(GameLogic::DCGroupId id);
    void CheckIfNewDirectorGroupsShouldStart();
    void TryRunningScriptedEvents();
    bool IsThereAreSoloGroupGoingOn() const;

    void StartGroupTask(GameLogic::DCGroupId id, DirectorEventGroup& group);
    void StartGroup(GameLogic::DCGroupId id, DirectorEventGroup& group);
    void EndGroupTask(GameLogic::DCGroupId id, DirectorEventGroup& group);
    void EndGroup(GameLogic::DCGroupId id, DirectorEventGroup& group);
    void EndAndMarkCompleted(GameLogic::DCGroupId id, DirectorEventGroup& group);
    void StartDirectorEventTask(GameLogic::DCGroupId id, DirectorEvent& event);
    void StartDirectorEvent(GameLogic::DCGroupId id, DirectorEvent& event);
    void EndDirectorEventTask(GameLogic::DCGroupId id, DirectorEvent& event);
    void EndDirectorEvent(GameLogic::DCGroupId id, DirectorEvent& event);

    void DoConstantGroupEndCheck();
    void DoConstantEventEndCheck();

    /// Below the shortest delay the step happens at once; otherwise the record waits in `waiting`.
    void AfterDelay(float delay, DirectorGroupState& state, DirectorGroupState waiting, std::function<void()> step);
    void Log(const char* line, GameLogic::DCGroupId id) const;

    DirectorEventGroups& _table;
    const IDirectorEventContext& _context;
    IDirectorClock& _clock;
    /// In the order in which they became current.
    Vantor::OrderedSet<GameLogic::DCGroupId> _currentEventGroupIds;
    Entries<DirectorEventGroup> _groupsRequiringConstantEndCheck;
    Entries<DirectorEvent> _eventsRequiringConstantEndCheck;
    bool _doConstantGroupEndCheckClean = false;
    bool _doConstantEventEndCheckClean = false;
};

} // namespace Client
