// What the debris transitions ask of the permanent animations, which store a played trigger animation in the player's
// progress so that the map shows its final state from then on. The permanent animation controller implements it; the
// debris actions find it in the scene.
#pragma once

#include <string>

namespace Client {

class ITriggerAnimations {
public:
    /// Sends the event on the named track of the object's runner, and stores the object, track and final state.
    virtual void PlayTriggerAnimation(const std::string& objectName, const std::string& trackName,
                                      const std::string& eventName, const std::string& endStateName) = 0;
    /// Stores the animator state in which the object is to stand.
    virtual void StoreTriggerAnimationEngine(const std::string& objectName, const std::string& stateName) = 0;

protected:
    ~ITriggerAnimations() = default;
};

} // namespace Client
