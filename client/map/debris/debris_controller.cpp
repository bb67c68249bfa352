/*
 * Collects the debris groups of the scene by hotspot and moves their targets between the state
 * before and the state after that hotspot's completion. At scene start each collected group is
 * first set to its state before completion, then completed merge goals are set to theirs after it,
 * and last the skeletons stop updating. A later completion goes through StartTransitionFor, which
 * starts one routine for each group and lets its items act in turn. Skeleton groups and animator
 * groups sit in two dictionaries and take the same path through overloads and templates, parting
 * only in the two DoAction functions. Both dictionaries must be filled before a transition is
 * asked for, and repeated searches add to them without clearing.
 */
#include "client/map/debris/debris_controller.h"

#include <algorithm>

#include "client/app/helpers/transform_extensions.h"
#include "client/app/session/vantor_client.h"
#include "client/map/debris/trigger_animations.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/animator_restorer.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/app/screen.h"
#include "engine/graphics/graphic.h"
#include "engine/skeleton/animator.h"
#include "engine/tween/item_tweens.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using GameLogic::HotspotId;
using Vantor::CLog;

namespace {

constexpr float FadeSeconds = 0.75f;

// Keeps each definition once in its hotspot's list. Were one listed twice, a transition would
// start two routines over the same items and run the callback once for each.
template <class Definition>
void AppendOnce(Vantor::OrderedDictionary<HotspotId, std::vector<Ref<Definition>>>& groups, HotspotId id,
                Definition* definition) {
    auto& list = groups.GetOrAdd(id);
    // A second search, such as the placeholder map's, finds the same groups again.
    if (std::ranges::none_of(list, [&](const Ref<Definition>& listed) { return listed.Get() == definition; }))
        list.emplace_back(definition);
}

// Checks the authoring of a group in both directions: items that have no target, and children that
// no item targets. It only logs, so the group is registered whatever the outcome. Children are
// matched by name, so a child that shares its name with a listed target passes as listed.
template <class Items>
void CheckItems(const Items& items, QQuickItem* group, const std::string& area) {
    std::vector<std::string> targetNames;
    for (const auto& item : items) {
        if (!item->Target()) {
            CLog::Error("Error: Area " + area + " Debris target game object none for <color=white> " + NameOf(group) +
                        " </color>");
        } else {
            targetNames.push_back(NameOf(item->Target()));
        }
    }
    for (QQuickItem* child : group->childItems()) {
        if (std::ranges::find(targetNames, NameOf(child)) == targetNames.end()) {
            CLog::Error("Error: Area " + area + " Debris child <color=white>" + NameOf(child) +
                        "</color> is not added to debrisItems list of parent");
        }
    }
}

// The two ways differ in when updates stop: the delayed one is used for groups that are active,
// the immediate one for groups that are disabled.
void StopSkeletonsOfChildren(QQuickItem* group, bool immediately) {
    for (SkeletonHandler* handler : TransformExtensions::ChildComponents<SkeletonHandler>(group)) {
        if (immediately) {
            handler->DisableSkeletonUpdatesImmediately();
        } else {
            handler->DisableSkeletonUpdatesAfterDelay();
        }
    }
}

std::string AreaOf(const Component& component) {
    return DebrisController::FindAreaName(component.Object());
}

/// The engine's log names no object, so the missing piece says which it is.
void WarnMissing(const char* what, DebrisActionValue action, QQuickItem* target) {
    CLog::Warning("Debris action {0} on {1} skipped: it has no {2}",
                  QMetaEnum::fromType<DebrisActionValue>().valueToKey(action), NameOf(target), what);
}

// The two overloads share a name so that ApplyAtOnce can be written once for both kinds of item;
// the item's type picks the namespace that acts.
void Perform(const DebrisItem& item, DebrisActionValue action) {
    DebrisActions::DoAction(action, item.Target(), item.SkeletonEventName(), item.SkeletonTrackName(),
                            item.SkeletonAnimationEndStateName());
}

void Perform(const DebrisEngineItem& item, DebrisActionValue action) {
    DebrisEngineActions::DoAction(action, item.Target(), item.AnimationName(), item.AfterAnimationStateName());
}

/// Puts every item of a group at once into the state that `mapping` gives for its action; an item without a
/// target is reported through `missing` and skipped.
template <class Definition, class Missing>
void ApplyAtOnce(const Definition& definition, DebrisActionValue (*mapping)(DebrisActionValue), Missing&& missing) {
    for (const auto& item : definition.Items()) {
        if (!item || !item->Target()) {
            missing(definition);
            continue;
        }
        // Both mappings give back only AddFast, RemoveFast or None, so no fade, event or animation
        // starts here, and the items' delays play no part.
        Perform(*item, mapping(item->Action()));
    }
}

// The items and the callback are passed on by value, so the routine holds its own copies and can
// outlive the references given here.
Routine PlayGroup(const DebrisDefinition& group, const std::function<void()>& finished) {
    return DebrisActions::DoActionForGroup(group.Items(), finished);
}

Routine PlayGroup(const DebrisEngineDefinition& group, const std::function<void()>& finished) {
    return DebrisEngineActions::DoActionForGroup(group.Items(), finished);
}

void WarnItemWithoutTarget(const Component& definition) {
    CLog::Warning("Debris group " + NameOf(definition.Object()) + " has an item without a target");
}

} // namespace

// Tables

DebrisActionValue DebrisActionHelper::Inverse(DebrisActionValue action) {
    // Gives the state before completion. An item with RemoveWithAnimation yields AddFast, because
    // what completion removes has to stand there beforehand; one with AddWithAnimation yields
    // RemoveFast. PlayAnimation neither adds nor removes, so it falls to None.
    switch (action) {
        case DebrisAction::RemoveFast:
        case DebrisAction::RemoveWithAnimation: return DebrisAction::AddFast;
        case DebrisAction::AddFast:
        case DebrisAction::AddWithAnimation: return DebrisAction::RemoveFast;
        default: return DebrisAction::None;
    }
}

// Gives the state after completion without the show: RemoveWithAnimation becomes RemoveFast,
// AddWithAnimation becomes AddFast. PlayAnimation becomes None, so a hotspot that was completed
// earlier does not play its animation again when the scene starts.
DebrisActionValue DebrisActionHelper::Instant(DebrisActionValue action) {
    switch (action) {
        case DebrisAction::RemoveFast:
        case DebrisAction::RemoveWithAnimation: return DebrisAction::RemoveFast;
        case DebrisAction::AddFast:
        case DebrisAction::AddWithAnimation: return DebrisAction::AddFast;
        default: return DebrisAction::None;
    }
}

// An empty name is taken as a group without a hotspot and is not logged here; a name that does not
// parse is logged as an error. Both return None, which keeps the group out of the dictionaries.
HotspotId DebrisToHotspotBinder::HotspotId() const {
    if (_hotspotId.isEmpty()) return HotspotId::None;
    const auto id = Vantor::TryParseEnum<GameLogic::HotspotId>(_hotspotId.toStdString());
    if (!id) CLog::Error("Debris group " + NameOf(Object()) + " names no hotspot: " + _hotspotId.toStdString());
    return id.ValueOr(HotspotId::None);
}

// The controller

std::string DebrisController::FindAreaName(QQuickItem* object) {
    QQuickItem* canvas = Screen::Canvas();
    if (!object || !object->parentItem() || object->parentItem() == canvas) return {};
    // The map's areas lie directly under its own root, the object named "Map", or else under the scene's.
    QQuickItem* area = object;
    // Climbs until the parent is the object named "Map" or lies directly under the canvas. For
    // canvas > Root > Map > Harbour > Group, the climb from Group moves to Harbour, sees Map as
    // the next parent and stops, giving "Harbour". Without a Map, canvas > Root > Harbour > Group
    // also gives "Harbour", since Root's parent is the canvas.
    for (QQuickItem* parent = area->parentItem(); parent && parent->parentItem() != canvas && NameOf(parent) != "Map";
         parent = area->parentItem()) {
        area = parent;
    }
    return NameOf(area);
}

// The order matters. The search fills the dictionaries that the other steps read. The inverses
// come before the completed tasks, or they would undo them. The skeletons come last, because the
// choice between stopping now and stopping later depends on which targets the two steps before
// left active.
void DebrisController::Start() {
    FindAllDebrisGroups();
    DoInversesForAll();
    InstantCompleteAlreadyDoneTasks();
    DisableAllSkeletonAnimationsImmediatelyOrAfterDelay();
}

void DebrisController::FindAllDebrisGroups() {
    std::vector<QQuickItem*> groups;
    for (QQuickItem* object : TransformExtensions::FindGameObjectsWithTagInChildren(Screen::Canvas(), debrisGroupTag)) {
        // Inactive groups are left out, so a group that is switched on later enters the
        // dictionaries only when a search runs again.
        if (IsActive(object)) groups.push_back(object);
    }
    CLog::Log("Found total of {0} active debris groups from current scene", static_cast<int>(groups.size()));

    for (QQuickItem* group : groups) {
        const std::string area = FindAreaName(group);
        // Without a binder there is no hotspot to file the group under, so it is logged and
        // skipped before its items are checked.
        auto* binder = GetComponent<DebrisToHotspotBinder>(group);
        if (!binder) {
            CLog::Error("Error: Area " + area + " DebrisToHotspotBinder not set for <color=white> " + NameOf(group) +
                        " </color>");
            continue;
        }
        const HotspotId id = binder->HotspotId();
        // A group bound to no hotspot is never played by a transition, so its skeletons are
        // stopped here instead; the later step at start goes through the dictionaries and would
        // not reach them.
        const auto noneWarning = [&] {
            CLog::Warning("Warning: Area {0} Debris group with hotspot ID None <color=white> {1} </color>", area,
                          NameOf(group));
            StopSkeletonsOfChildren(group, false);
        };
        if (auto* definition = GetComponent<DebrisDefinition>(group)) {
            CheckItems(definition->Items(), group, area);
            if (id == HotspotId::None) {
                noneWarning();
            } else {
                AppendOnce(_debrisDict, id, definition);
            }
        }
        // Not an else: a group that carries both definitions is filed in both dictionaries.
        // StartTransitionFor then plays the skeleton one.
        if (auto* definition = GetComponent<DebrisEngineDefinition>(group)) {
            CheckItems(definition->Items(), group, area);
            if (id == HotspotId::None) {
                noneWarning();
            } else {
                AppendOnce(_debrisEngineDict, id, definition);
            }
        }
    }

    // The second pass looks for disabled groups without a hotspot, which the search above passed
    // over. Nothing of them is on show, so their skeletons stop at once.
    QQuickItem* map = FindObject("Map", Search::All);
    if (!map) return;
    for (DebrisToHotspotBinder* binder : GetComponentsInChildren<DebrisToHotspotBinder>(map, Search::All)) {
        // Active groups were dealt with above, and a group that names a hotspot is left as it is.
        if (IsActive(binder->Object()) || binder->HotspotId() != HotspotId::None) continue;
        StopSkeletonsOfChildren(binder->Object(), true);
        CLog::Warning("Disabling all debris skeleton animations for gameobject <color=white> " +
                      NameOf(binder->Object()) + " </color> because parent is disabled");
    }
}

void DebrisController::DoInversesForAll() {
    const auto missing = [](const Component& definition) {
        CLog::Error("Error: Area " + AreaOf(definition) + " Target game object null for debris group <color=white>" +
                    NameOf(definition.Object()) + "</color>");
    };
    // Covers every collected group, completed or not; InstantCompleteAlreadyDoneTasks then moves
    // the completed ones forward again.
    for (const auto& list : _debrisDict.Values()) {
        for (const auto& definition : list) {
            if (definition) ApplyAtOnce(*definition, DebrisActionHelper::Inverse, missing);
        }
    }
    for (const auto& list : _debrisEngineDict.Values()) {
        for (const auto& definition : list) {
            if (definition) ApplyAtOnce(*definition, DebrisActionHelper::Inverse, missing);
        }
    }
}

void DebrisController::InstantCompleteAlreadyDoneTasks() {
    const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
    // Hotspots are applied in the order in which the progress state gives them, so where two of
    // them share a target, the later one decides its state. An id without a definition in the
    // config is skipped, and so is a hotspot of another type than MergeGoal.
    for (const HotspotId id : player.ProgressState->GetCompletedHotspots()) {
        const auto* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        if (hotspot && hotspot->Type == GameLogic::HotspotType::MergeGoal) StartTransitionFor(id, {}, false);
    }
}

void DebrisController::DisableAllSkeletonAnimationsImmediatelyOrAfterDelay() {
    // Animator groups need no pass here: setting their state at once already switches animators
    // off in DebrisEngineActions::DoAction, save for the None action on a target with a restorer.
    for (const auto& list : _debrisDict.Values()) {
        for (const auto& definition : list) {
            if (!definition) continue;
            for (DebrisItem* item : definition->Items()) {
                SkeletonHandler* handler = item->Target() ? GetComponent<SkeletonHandler>(item->Target()) : nullptr;
                if (!handler) continue;
                // A target on show keeps updating for a while before it stops; a hidden one has
                // nothing to show and stops at once.
                if (IsActive(item->Target())) {
                    handler->DisableSkeletonUpdatesAfterDelay();
                } else {
                    handler->DisableSkeletonUpdatesImmediately();
                }
            }
        }
    }
}

// With `normalTransition` false the groups jump to their end state within this call and the
// callback is not run. With it true the call returns while the routines still play.
void DebrisController::StartTransitionFor(HotspotId hotspotId, Callback finishedCallback, bool normalTransition) {
    // Past this check at least one dictionary holds the id, so when the skeleton lookup finds
    // nothing, At below has an entry to return.
    if (!_debrisDict.ContainsKey(hotspotId) && !_debrisEngineDict.ContainsKey(hotspotId)) {
        CLog::Error("No debris groups for {0}!", hotspotId);
        return;
    }
    // A hotspot's skeleton groups take the place of its engine groups.
    if (const auto* list = _debrisDict.TryGetValue(hotspotId))
        return Transition(*list, finishedCallback, normalTransition);
    Transition(_debrisEngineDict.At(hotspotId), finishedCallback, normalTransition);
}

template <class Definition>
void DebrisController::Transition(const std::vector<Ref<Definition>>& groups, const Callback& finishedCallback,
                                  bool normalTransition) {
    for (const auto& definition : groups) {
        if (!definition) continue;
        if (!normalTransition) {
            ApplyAtOnce(*definition, DebrisActionHelper::Instant, WarnItemWithoutTarget);
            continue;
        }
        // The routine is started and not waited for, so the hotspot's groups play side by side.
        // Each holds the same callback: with two groups it runs twice, and a caller that waits for
        // the whole hotspot has to count.
        StartRoutine(PlayGroup(*definition, finishedCallback));
    }
}

void DebrisController::InitializeAndInverseDebrisGroups() {
    FindAllDebrisGroups();
    DoInversesForAll();
}

// Searches the whole scene again, so that newly active groups are filed, but sets back only the
// groups below the parent; other hotspots keep their present state. With a null parent the search
// still takes place and nothing is set back.
void DebrisController::InitializeAndInversePlaceholderDebrisGroups(QQuickItem* parentTransform) {
    FindAllDebrisGroups();
    if (!parentTransform) return;
    const std::vector<QQuickItem*> groups =
        TransformExtensions::FindGameObjectsWithTagInChildren(parentTransform, debrisGroupTag);
    CLog::Log("Found total of {0} debris groups from current scene", static_cast<int>(groups.size()));

    std::vector<const DebrisDefinition*> skeletonGroups;
    std::vector<const DebrisEngineDefinition*> engineGroups;
    for (QQuickItem* group : groups) {
        if (!GetComponent<DebrisToHotspotBinder>(group)) {
            CLog::Error("Error: DebrisToHotspotBinder not set for <color=white> " + NameOf(group) + " </color>");
        }
        // These lists serve only as a filter over the dictionaries. A group that was never filed,
        // for instance because it has no binder, matches nothing below and stays untouched.
        if (auto* definition = GetComponent<DebrisDefinition>(group)) {
            skeletonGroups.push_back(definition);
        } else if (auto* engine = GetComponent<DebrisEngineDefinition>(group)) {
            engineGroups.push_back(engine);
        }
    }
    for (const auto& list : _debrisDict.Values()) {
        for (const auto& definition : list) {
            if (definition && std::ranges::find(skeletonGroups, definition.Get()) != skeletonGroups.end())
                ApplyAtOnce(*definition, DebrisActionHelper::Inverse, WarnItemWithoutTarget);
        }
    }
    for (const auto& list : _debrisEngineDict.Values()) {
        for (const auto& definition : list) {
            if (definition && std::ranges::find(engineGroups, definition.Get()) != engineGroups.end())
                ApplyAtOnce(*definition, DebrisActionHelper::Inverse, WarnItemWithoutTarget);
        }
    }
}

// Skeleton items

namespace DebrisActions {

namespace {

/// A skeleton's colour, or a picture's: whatever draws the target.
void Fade(DebrisActionValue action, QQuickItem* target, float from, float to) {
    // The alpha is set to `from` first, so the tween starts from a known value whatever the
    // graphic showed before. Removing goes from 1 to 0, adding from 0 to 1. The target's active
    // state is not changed here.
    auto* graphic = GetComponent<Graphic>(target);
    if (!graphic) return WarnMissing("skeleton or picture", action, target);
    graphic->SetAlpha(from);
    TweenAlpha(graphic, to, FadeSeconds);
}

void SendEvent(DebrisActionValue action, QQuickItem* target, const std::string& eventName) {
    auto* runner = GetComponent<AnimationRunner>(target);
    if (!runner) {
        // The braces stand as they are: the line names neither.
        CLog::Warning(
            "Trying to run Skeleton event {skeletonEventName} but AnimationRunner not found on object "
            "{go.name}");
        return;
    }
    // Updates were stopped at scene start, so they are switched on before the event is sent;
    // otherwise the skeleton would not move. A target without a handler still gets the event.
    if (auto* handler = GetComponent<SkeletonHandler>(target)) handler->EnableSkeletonUpdates();
    runner->HandleManualEvent(QString::fromStdString(eventName));
}

} // namespace

// The event name chooses the manner of the two animated actions: empty means a plain fade,
// anything else is sent to the target's AnimationRunner.
void DoAction(DebrisActionValue action, QQuickItem* target, const std::string& skeletonEventName,
              const std::string& skeletonTrackName, const std::string& skeletonAnimationEndState) {
    if (!target) return;
    switch (action) {
        case DebrisAction::RemoveFast: SetActive(target, false); break;
        case DebrisAction::RemoveWithAnimation:
            if (skeletonEventName.empty()) {
                Fade(action, target, 1, 0);
            } else {
                SendEvent(action, target, skeletonEventName);
            }
            break;
        case DebrisAction::AddFast: SetActive(target, true); break;
        case DebrisAction::AddWithAnimation:
            // The inverse of this action hid the target at scene start, so it is made active
            // before it can fade in or animate.
            SetActive(target, true);
            if (skeletonEventName.empty()) {
                Fade(action, target, 0, 1);
            } else {
                SendEvent(action, target, skeletonEventName);
            }
            break;
        case DebrisAction::PlayAnimation: {
            auto* handler = GetComponent<SkeletonHandler>(target);
            if (!handler) return WarnMissing("skeleton", action, target);
            handler->EnableSkeletonUpdates();
            ITriggerAnimations* animations = FindInScene<ITriggerAnimations>();
            if (!animations) return WarnMissing("permanent animations in its scene", action, target);
            // The animation is handed over under the target's name, so that name has to be one
            // that the scene's ITriggerAnimations knows.
            animations->PlayTriggerAnimation(NameOf(target), skeletonTrackName, skeletonEventName,
                                             skeletonAnimationEndState);
            break;
        }
        default: break;
    }
}

// The items are taken by value because the routine is suspended between them, and a reference to
// the caller's list might not last that long.
Routine DoActionForGroup(std::vector<Ref<DebrisItem>> debrisItems, std::function<void()> finished) {
    for (const Ref<DebrisItem>& item : debrisItems) {
        if (!item) continue;
        const float delay = item->DelayBeforeNext();
        if (item->Target()) {
            DoAction(item->Action(), item->Target(), item->SkeletonEventName(), item->SkeletonTrackName(),
                     item->SkeletonAnimationEndStateName());
        }
        // The wait follows the item, and an item without a target still waits, which keeps the
        // timing of those after it; a null item takes no time. With delays of 0.5 and 1, the items
        // act at 0 and 0.5 seconds, and the closing wait starts at 1.5.
        co_await WaitSeconds(delay);
    }
    // The end is reckoned from the delays alone: the routine does not ask whether a fade or an
    // animation is still running when it calls `finished`.
    co_await WaitSeconds(DebrisConstants::DoActionForGroupFinishedDelay);
    if (finished) finished();
}

} // namespace DebrisActions

// Animator items

namespace DebrisEngineActions {

void DoAction(DebrisActionValue action, QQuickItem* target, const std::string& animationName,
              const std::string& storedAnimationStateName) {
    if (!target) return;
    auto* animator = GetComponent<Animator>(target);
    auto* restorer = GetComponent<AnimatorRestorer>(target);
    const QString state = QString::fromStdString(animationName);
    // The animator is enabled before Play because the state set at scene start had switched it
    // off. An item with AddWithAnimation, for example, is hidden with its animator off at start,
    // then shown and played on completion; at a later start it is simply shown, with the animator
    // off.
    const auto play = [&] {
        if (!animator) return WarnMissing("animator", action, target);
        animator->SetEnabled(true);
        animator->Play(state);
    };
    switch (action) {
        // Reached when Inverse or Instant maps PlayAnimation to None: the animator is held still
        // until the real action comes. A target with a restorer is left running.
        case DebrisAction::None:
            if (animator && !restorer) animator->SetEnabled(false);
            break;
        case DebrisAction::RemoveFast:
            if (animator) animator->SetEnabled(false);
            SetActive(target, false);
            break;
        case DebrisAction::RemoveWithAnimation: play(); break;
        case DebrisAction::AddFast:
            if (animator) animator->SetEnabled(false);
            SetActive(target, true);
            break;
        case DebrisAction::AddWithAnimation:
            SetActive(target, true);
            play();
            break;
        // Two states are in use: `state` is played now, while `storedAnimationStateName` is what
        // should hold afterwards. The latter goes to the scene's ITriggerAnimations under the
        // target's name and to the restorer, if there is one. A target without an animator still
        // has it stored.
        case DebrisAction::PlayAnimation: {
            if (animator) {
                animator->SetEnabled(true);
                animator->Play(state);
            }
            if (ITriggerAnimations* animations = FindInScene<ITriggerAnimations>()) {
                animations->StoreTriggerAnimationEngine(NameOf(target), storedAnimationStateName);
            } else {
                WarnMissing("permanent animations in its scene", action, target);
            }
            if (restorer) restorer->SetStateToRestore(QString::fromStdString(storedAnimationStateName));
            break;
        }
        default: break;
    }
}

// Keeps the same timing rules as the skeleton version: a null item is passed over without a wait,
// an item without a target still spends its delay, and `finished` may be empty.
Routine DoActionForGroup(std::vector<Ref<DebrisEngineItem>> debrisEngineItems, std::function<void()> finished) {
    for (const Ref<DebrisEngineItem>& item : debrisEngineItems) {
        if (!item) continue;
        const float delay = item->DelayBeforeNext();
        if (item->Target()) {
            DoAction(item->Action(), item->Target(), item->AnimationName(), item->AfterAnimationStateName());
        }
        co_await WaitSeconds(delay);
    }
    co_await WaitSeconds(DebrisConstants::DoActionForGroupFinishedDelay);
    if (finished) finished();
}

} // namespace DebrisEngineActions

} // namespace Client
