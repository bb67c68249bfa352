/*
 * Prepares the map scene at start: sets the camera's bounds from two corner markers, shows or
 * hides the groups of named objects, and switches the objects of each unlock by whether its
 * director event group is completed. The tables name objects as text, and the handler looks them
 * up in the scene. The unlock table is shared and keeps the objects found, which the public
 * `Unlock` and `Lock` by group then use without searching again.
 */
#include "client/map/scene/vellmoor_handler.h"

#include "client/app/session/vantor_client.h"
#include "client/map/camera/map_camera.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using GameLogic::DCGroupId;
using Vantor::CLog;

// The constructors differ only in whether each side is one name or a list; a single name becomes a
// list of one.
MapUnlockDefinition::MapUnlockDefinition(std::string task, std::string fixable)
    : taskOrTaskGroupsToEnable{std::move(task)}, fixablesToEnable{std::move(fixable)} {}

MapUnlockDefinition::MapUnlockDefinition(std::vector<std::string> tasks, std::vector<std::string> fixables)
    : taskOrTaskGroupsToEnable(std::move(tasks)), fixablesToEnable(std::move(fixables)) {}

MapUnlockDefinition::MapUnlockDefinition(std::vector<std::string> tasks, std::string fixable)
    : taskOrTaskGroupsToEnable(std::move(tasks)), fixablesToEnable{std::move(fixable)} {}

MapUnlockDefinition::MapUnlockDefinition(std::string task, std::vector<std::string> fixables)
    : taskOrTaskGroupsToEnable{std::move(task)}, fixablesToEnable(std::move(fixables)) {}

const std::vector<MapAreaDefinition>& SelectMapAreas::selectableAreas() {
    // This entry has no second group, so it only switches its first group on; `SetGroupActive`
    // passes over absent names.
    static const std::vector<MapAreaDefinition> areas{
        {AreaSelection::FirstVisibleSecondHidden, std::vector<std::string>{"HotspotTaskGroup2"}, std::nullopt},
    };
    return areas;
}

// Returned for changing, as `FillOutMissingAlterData` stores scene objects in the definitions. The
// table is static and so outlives the scene whose objects it holds.
Vantor::OrderedDictionary<DCGroupId, MapUnlockDefinition>& SelectMapUnlocks::unlocks() {
    static Vantor::OrderedDictionary<DCGroupId, MapUnlockDefinition> unlocks = [] {
        Vantor::OrderedDictionary<DCGroupId, MapUnlockDefinition> table;
        table.Add(DCGroupId::AntiqueDealerAppeared,
                  MapUnlockDefinition("TaskGroupAntiqueDealerVan", "FixableAntiqueDealerVan"));
        return table;
    }();
    return unlocks;
}

void VellmoorHandler::Start() {
    const MapCamera* camera = MapCamera::Instance();
    const auto positionOf = [&](QQuickItem* marker) {
        return camera ? camera->MapPositionOf(marker) : WorldPosition(marker);
    };
    const Vector2 topLeft = positionOf(_topLeftMarker);
    const Vector2 bottomRight = positionOf(_botRightMarker);
    // The order is left, right, top, bottom. The bounds belong to the class, so they are set even
    // while there is no camera instance.
    MapCamera::SetBounds(topLeft.x(), bottomRight.x(), topLeft.y(), bottomRight.y());
    // The areas come before the unlocks, so for an object named in both tables the unlock's state
    // is the one that stays.
    SelectVisibleAreas();
    CheckIfSomethingNeedsUnlocking();
}

QQuickItem* VellmoorHandler::FindObjectNamed(const std::string& name) const {
    return FindObject(QString::fromStdString(name), Search::All);
}

void VellmoorHandler::SetGroupActive(const ObjectNames& names, bool active) const {
    if (!names) return;
    for (const std::string& name : *names) {
        if (QQuickItem* object = FindObjectNamed(name)) {
            SetActive(object, active);
        } else {
            // A missing object is logged and the rest of the group is still switched.
            CLog::Error("Map area object " + name + " was not found in the scene");
        }
    }
}

void VellmoorHandler::SelectVisibleAreas() {
    for (const MapAreaDefinition& area : SelectMapAreas::selectableAreas()) {
        // `BothVisible` makes both flags true, and a value that neither line names hides both
        // groups.
        const bool first = area.areaSelection == AreaSelection::FirstVisibleSecondHidden ||
                           area.areaSelection == AreaSelection::BothVisible;
        const bool second = area.areaSelection == AreaSelection::FirstHiddenSecondVisible ||
                            area.areaSelection == AreaSelection::BothVisible;
        SetGroupActive(area.firstGroupObjectNames, first);
        SetGroupActive(area.secondGroupObjectNames, second);
    }
}

void VellmoorHandler::CheckIfSomethingNeedsUnlocking() {
    const auto player = VantorClient::PlayerModel();
    for (auto& [group, definition] : SelectMapUnlocks::unlocks()) {
        // The lists must be filled before either branch, since `Lock` and `Unlock` act only on the
        // objects found here.
        FillOutMissingAlterData(definition);
        // Without a player model no group counts as completed, so all of them are locked.
        const bool completed = player && player->ProgressState->CheckIfDirectorEventGroupIsCompleted(group);
        if (completed) {
            Unlock(definition.GetAltersList());
        } else {
            Lock(definition.GetAltersList());
        }
    }
}

void VellmoorHandler::FillOutMissingAlterData(MapUnlockDefinition& definition) {
    // Clearing first keeps a repeated check from adding the same objects twice, and drops those
    // found in an earlier scene.
    definition.ClearAlterObjects();
    // Tasks and fixables end up in one list, so a group's objects are switched together.
    for (const auto* names : {&definition.taskOrTaskGroupsToEnable, &definition.fixablesToEnable}) {
        for (const std::string& name : *names) {
            if (QQuickItem* object = FindObjectNamed(name)) {
                definition.AddAlterObject(object);
            } else {
                CLog::Error("Object " + name + " was not found for a map unlock");
            }
        }
    }
}

void VellmoorHandler::Unlock(const std::vector<Ref<QQuickItem>>& objects) {
    for (const Ref<QQuickItem>& object : objects) {
        // An empty reference is skipped, so that the others in the list are still switched.
        if (object) SetActive(object, true);
    }
}

void VellmoorHandler::Lock(const std::vector<Ref<QQuickItem>>& objects) {
    for (const Ref<QQuickItem>& object : objects) {
        if (object) SetActive(object, false);
    }
}

// Needs `CheckIfSomethingNeedsUnlocking` to have filled the group's list; before that there is
// nothing to switch. Only the scene's objects change, not the player's progress, so the next check
// locks them again unless the group is completed by then.
void VellmoorHandler::Unlock(DCGroupId groupId) {
    const MapUnlockDefinition* definition = SelectMapUnlocks::unlocks().TryGetValue(groupId);
    if (!definition) {
        CLog::Error("Cannot find group with ID {0} from map unlock!", groupId);
        return;
    }
    Unlock(definition->GetAltersList());
}

// The counterpart holds the same way: a completed group locked here is unlocked again by the next
// check.
void VellmoorHandler::Lock(DCGroupId groupId) {
    const MapUnlockDefinition* definition = SelectMapUnlocks::unlocks().TryGetValue(groupId);
    if (!definition) {
        CLog::Error("Cannot find group with ID {0} from map unlock!", groupId);
        return;
    }
    Lock(definition->GetAltersList());
}

} // namespace Client
