// What a HUD element does when rewards fly to it. It is a component of the object that they fly to.
#pragma once

namespace Client {

class IRewardDestination {
public:
    /// Once for each reward, when its flights are scheduled.
    virtual void StartReceiving() = 0;
    /// Once for each of its chunks, on landing.
    virtual void FinishReceiving() = 0;

protected:
    ~IRewardDestination() = default;
};

} // namespace Client
