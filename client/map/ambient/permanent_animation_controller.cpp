/*
 * Plays animations on scene objects found by name and has player actions record the state in which
 * each is to end; Start reads the records back and plays them. Two kinds of record run side by
 * side: track events that go to an AnimationRunner, and state names that go to an Animator.
 * Recording needs a MainStateManager and restoring needs a progress state; without them these
 * steps are skipped silently.
 */
#include "client/map/ambient/permanent_animation_controller.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/player_data_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/animator_restorer.h"
#include "engine/skeleton/animator.h"
#include "logic/actions/story/map_actions.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

QQuickItem* FindNamed(const std::string& name) {
    return FindObject(QString::fromStdString(name), Search::All);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void PermanentAnimationController::Start() {
    RestoreAnimationStates();
    RestoreAnimatorStates();
}

void PermanentAnimationController::PlayTriggerAnimation(const std::string& objectName, const std::string& trackName,
                                                        const std::string& eventName, const std::string& endStateName) {
    // The variable declared in this condition stays in scope in the else branches, where it is not
    // null.
    if (QQuickItem* object = FindNamed(objectName); !object) {
        CLog::Error("An animation was to be triggered on the object {0}, which does not exist. Details: {1}, {2}, {3}",
                    objectName, trackName, eventName, endStateName);
    } else if (auto* runner = GetComponentInChildren<AnimationRunner>(object, Search::All)) {
        // The runner takes the event before the track, the reverse of this method's own
        // parameters.
        runner->HandleManualEvent(Q(eventName), Q(trackName));
    } else {
        CLog::Error("The object {0} has no AnimationRunner. Are there multiple objects with the same name?",
                    objectName);
    }

    // Without a state manager the animation still plays, but no later start will restore it.
    if (MainStateManager::Instance()) {
        StaticActionExecutor::Instance().ExecuteAction(
            ProgressStateUpdateStoredAnimationState(objectName, trackName, endStateName));
    }
}

void PermanentAnimationController::StoreTriggerAnimationEngine(const std::string& objectName,
                                                               const std::string& stateName) {
    // Nothing plays here: the stored state is applied when RestoreAnimatorStates next runs.
    if (MainStateManager::Instance()) {
        StaticActionExecutor::Instance().ExecuteAction(
            ProgressStateUpdateStoredEngineAnimationState(objectName, stateName));
    }
}

void PermanentAnimationController::RestoreAnimationStates() {
    const Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    if (!progress) return;

    for (const StoredAnimationState& stored : progress->GetStoredAnimationStates()) {
        QQuickItem* object = FindNamed(stored.ObjectName);
        // An object that this scene lacks is passed over without an error, unlike in
        // PlayTriggerAnimation.
        if (!object) continue;

        if (auto* runner = GetComponentInChildren<AnimationRunner>(object, Search::All)) {
            // The stored end state is sent as an event, so the runner must know it by that name:
            // an end state "open" on track "main" arrives as event "open", track "main".
            runner->HandleManualEvent(Q(stored.Animation), Q(stored.TrackName));
        } else {
            CLog::Error(
                "Trying to restore an animation for game object {0} but AnimationRunner does not exist. Are "
                "there multiple objects with the same name?",
                stored.ObjectName);
        }
    }
}

void PermanentAnimationController::RestoreAnimatorStates() {
    const Ptr<ProgressState> progress = PlayerDataManager::ProgressState();
    if (!progress) return;

    for (const auto& [objectName, stateName] : progress->GetStoredEngineAnimationStates()) {
        QQuickItem* object = FindNamed(objectName);
        if (!object) continue;

        // The animator must sit on the named object itself, whereas a runner may also sit on a
        // child.
        if (auto* animator = GetComponent<Animator>(object)) {
            animator->SetEnabled(true);
            animator->Play(Q(stateName));
        } else {
            CLog::Error(
                "Trying to restore an animation for game object {0} but Animator does not exist. Are there "
                "multiple objects with the same name?",
                objectName);
        }
        // This stands outside the branches above, so a restorer learns the state even where the
        // object has no animator.
        if (auto* restorer = GetComponent<AnimatorRestorer>(object)) restorer->SetStateToRestore(Q(stateName));
    }
}

} // namespace Client
