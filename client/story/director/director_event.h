// The story's table is made of groups, each a small script of events. A check decides when a group or an event starts
// or ends, and an action is what happens then. The table makes them once; only their states change.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Client {

class IDirectorEventContext;

/// Stored in no file, but named as the director's log and the tests know them.
enum class DirectorGroupState : int32_t {
    NotStarted = 0,
    WaitingForStart = 1,
    Running = 2,
    WaitingForEnd = 3,
    Ended = 4
};
using DirectorEventState = DirectorGroupState;

using DirectorCheck = std::function<bool(const IDirectorEventContext&)>;
using DirectorAction = std::function<void(const IDirectorEventContext&)>;

inline bool Always(const IDirectorEventContext&) {
    return true;
}
inline bool Never(const IDirectorEventContext&) {
    return false;
}
inline void Nothing(const IDirectorEventContext&) {}

/// One scripted step of a group.
struct DirectorEvent {
    DirectorEvent(bool completionEndsWholeGroup, DirectorCheck shouldEventStartCheck, DirectorCheck shouldEventEndCheck,
                  DirectorAction actionToDoAfterStart, DirectorAction actionToDoAfterEnd,
                  float delayBeforeEventStarts = 0, float delayBeforeEventEnds = 0,
                  bool requiresConstantEndChecks = false, bool recurringEvent = false)
        : shouldEventStartCheck(std::move(shouldEventStartCheck)),
          shouldEventEndCheck(std::move(shouldEventEndCheck)),
          actionToDoAfterStart(std::move(actionToDoAfterStart)),
          actionToDoAfterEnd(std::move(actionToDoAfterEnd)),
          delayBeforeEventStarts(delayBeforeEventStarts),
          delayBeforeEventEnds(delayBeforeEventEnds),
          requiresConstantEndChecks(requiresConstantEndChecks),
          completionEndsWholeGroup(completionEndsWholeGroup),
          recurringEvent(recurringEvent) {}

    DirectorCheck shouldEventStartCheck;
    DirectorCheck shouldEventEndCheck;
    DirectorAction actionToDoAfterStart;
    /// Also runs each time a recurring event ends, and when the group ends while the event runs.
    DirectorAction actionToDoAfterEnd;
    float delayBeforeEventStarts = 0;
    float delayBeforeEventEnds = 0;
    /// While running, the end check is also asked every frame.
    bool requiresConstantEndChecks = false;
    bool completionEndsWholeGroup = false;
    /// Ending goes back to not started, until the group ends.
    bool recurringEvent = false;
    DirectorEventState state = DirectorEventState::NotStarted;
};

/// One story group. Its id is the key under which the table holds it.
struct DirectorEventGroup {
    DirectorEventGroup(DirectorCheck start, DirectorCheck end, float startDelay, float endDelay,
                       std::vector<DirectorEvent> events)
        : DirectorEventGroup(std::move(start), std::move(end), nullptr, startDelay, endDelay, false, false,
                             std::move(events)) {}
    DirectorEventGroup(bool mustBeSolo, DirectorCheck start, DirectorCheck end, float startDelay, float endDelay,
                       std::vector<DirectorEvent> events)
        : DirectorEventGroup(std::move(start), std::move(end), nullptr, startDelay, endDelay, false, mustBeSolo,
                             std::move(events)) {}
    DirectorEventGroup(DirectorCheck start, DirectorCheck end, DirectorCheck remove, float startDelay, float endDelay,
                       bool requiresConstantEndChecks, bool mustBeSolo, std::vector<DirectorEvent> events)
        : shouldGroupStartCheck(std::move(start)),
          shouldGroupEndCheck(std::move(end)),
          shouldRemove(std::move(remove)),
          startDelay(startDelay),
          endDelay(endDelay),
          requiresConstantEndChecks(requiresConstantEndChecks),
          directorEvents(std::move(events)),
          mustBeSolo(mustBeSolo) {}

    DirectorEventGroup(const DirectorEventGroup&) = delete;
    DirectorEventGroup& operator=(const DirectorEventGroup&) = delete;

    bool AllEventsEnded() const {
        return std::all_of(directorEvents.begin(), directorEvents.end(),
                           [](const DirectorEvent& event) { return event.state == DirectorEventState::Ended; });
    }

    DirectorCheck shouldGroupStartCheck;
    /// Asked in a pass only after one of the group's events ended, or every frame with constant end checks.
    DirectorCheck shouldGroupEndCheck;
    /// May be empty. When it holds for a group that has not started, the group is recorded as ended without running.
    DirectorCheck shouldRemove;
    float startDelay = 0;
    float endDelay = 0;
    /// Done as soon as the start check holds, before the start delay. The terms' group takes the taps with it, which
    /// would otherwise reach the house and the HUD while the group waits to open its popup.
    DirectorAction actionBeforeStartDelay = Nothing;
    bool requiresConstantEndChecks = false;
    /// Fixed once made: the director keeps pointers to them.
    std::vector<DirectorEvent> directorEvents;
    /// No two solo groups are current at once.
    bool mustBeSolo = false;
    DirectorGroupState state = DirectorGroupState::NotStarted;
};

} // namespace Client
