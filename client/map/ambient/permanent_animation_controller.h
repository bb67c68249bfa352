// Keeps the end poses of the map's animated objects across map loads: a trigger animation that the story or a debris
// clearing plays is stored in the player's progress by a player action, and every map start plays the stored ends
// again. `MapController` passes decoration-slot taps on as an event.
#pragma once

#include <string>

#include "client/map/debris/trigger_animations.h"
#include "engine/scene/component.h"

namespace Client {

class PermanentAnimationController : public Engine::Component, public ITriggerAnimations {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null until one is made.
    static PermanentAnimationController* Singleton() { return _singleton; }

    /// The object's track plays `eventName` now and `endStateName` at every later map start. The end is stored also
    /// when the object is missing.
    void PlayTriggerAnimation(const std::string& objectName, const std::string& trackName, const std::string& eventName,
                              const std::string& endStateName) override;
    /// For objects that an animator, not a skeleton, animates.
    void StoreTriggerAnimationEngine(const std::string& objectName, const std::string& stateName) override;

protected:
    void Awake() override { _singleton = this; }
    void Start() override;

private:
    void RestoreAnimationStates();
    void RestoreAnimatorStates();

    static inline Engine::Ref<PermanentAnimationController> _singleton;
};

class MapController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DecorationClicked(int slotNumber) { Q_EMIT decorationClicked(slotNumber); }

Q_SIGNALS:
    void decorationClicked(int slotNumber);
};

} // namespace Client
