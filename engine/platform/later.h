// How a desktop stand-in for a phone's service answers: never inside the call that asked, always on a later frame, as
// the real services do. Work that is added while the due work runs waits for the frame after.
#pragma once

#include <functional>
#include <vector>

#include "sdk/core/events/subscription.h"

namespace Engine {

class LaterFrames {
public:
    /// Runs at the beginning of the next frame. A step that throws is logged and the others still run.
    void Add(std::function<void()> work);
    /// Forgets what has not run yet.
    void Clear();
    bool HasWork() const { return !_due.empty(); }

private:
    void RunDueWork();

    std::vector<std::function<void()>> _due;
    Vantor::Subscription _frames;
};

/// How a desktop service ends what it is asked to do, as a developer or a test tells it.
enum class ServiceOutcome {
    Succeed,
    Fail,
    /// The user turned it down.
    Cancel,
};

/// The outcomes that a service was told for its next requests, then its default.
class ToldOutcomes {
public:
    void TellNext(ServiceOutcome outcome) { _told.push_back(outcome); }
    void SetDefault(ServiceOutcome outcome) { _default = outcome; }
    ServiceOutcome Take();

private:
    std::vector<ServiceOutcome> _told;
    ServiceOutcome _default = ServiceOutcome::Succeed;
};

} // namespace Engine
