// Puts the map into the picture of the player's progress at scene start (every group's state before its completion,
// then the completed merge goals' state after it) and plays a hotspot's debris groups when it completes. Called by the
// hotspot controller and the placeholder map toggle.
#pragma once

#include <functional>
#include <vector>

#include "client/app/singleton.h"
#include "client/map/debris/debris_definition.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace Client {

class DebrisController : public SceneBoundSingleton<DebrisController> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;
    static constexpr std::string_view debrisGroupTag = "DebrisGroup";

    /// The callback runs once for each of the hotspot's groups, as each ends; never for a hotspot without groups.
    void StartTransitionFor(GameLogic::HotspotId hotspotId, Callback finishedCallback, bool normalTransition);
    void AnimateHotspotCompletion(GameLogic::HotspotId id) { StartTransitionFor(id, {}, true); }
    void InitializeAndInverseDebrisGroups();
    /// Puts the groups below `parentTransform` back to their state before completion.
    void InitializeAndInversePlaceholderDebrisGroups(QQuickItem* parentTransform);

    /// The name of the object's ancestor directly under the scene's root: the area that it belongs to.
    static std::string FindAreaName(QQuickItem* object);

    const Vantor::OrderedDictionary<GameLogic::HotspotId, std::vector<Engine::Ref<DebrisDefinition>>>& Groups() const {
        return _debrisDict;
    }
    const Vantor::OrderedDictionary<GameLogic::HotspotId, std::vector<Engine::Ref<DebrisEngineDefinition>>>&
    EngineGroups() const {
        return _debrisEngineDict;
    }

protected:
    void Start() override;

private:
    void FindAllDebrisGroups();
    void DoInversesForAll();
    void InstantCompleteAlreadyDoneTasks();
    void DisableAllSkeletonAnimationsImmediatelyOrAfterDelay();
    /// Plays the groups one beside the other, or puts each at once into its state after completion.
    template <class Definition>
    void Transition(const std::vector<Engine::Ref<Definition>>& groups, const Callback& finishedCallback,
                    bool normalTransition);

    Vantor::OrderedDictionary<GameLogic::HotspotId, std::vector<Engine::Ref<DebrisDefinition>>> _debrisDict;
    Vantor::OrderedDictionary<GameLogic::HotspotId, std::vector<Engine::Ref<DebrisEngineDefinition>>> _debrisEngineDict;
};

namespace DebrisActions {
/// Leaves out an item whose target lacks what its action uses, with a warning.
void DoAction(DebrisActionValue action, QQuickItem* target, const std::string& skeletonEventName,
              const std::string& skeletonTrackName, const std::string& skeletonAnimationEndState);
Engine::Routine DoActionForGroup(std::vector<Engine::Ref<DebrisItem>> debrisItems, std::function<void()> finished);
} // namespace DebrisActions

namespace DebrisEngineActions {
void DoAction(DebrisActionValue action, QQuickItem* target, const std::string& animationName,
              const std::string& storedAnimationStateName);
Engine::Routine DoActionForGroup(std::vector<Engine::Ref<DebrisEngineItem>> debrisEngineItems,
                                 std::function<void()> finished);
} // namespace DebrisEngineActions

} // namespace Client
