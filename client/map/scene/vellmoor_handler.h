// The map scene's start: the camera's bounds from two corner markers, the fixed choice of areas, and the objects of
// each map unlock shown or hidden by the story's stored progress. Called by the story director (through
// `IVellmoorMapHandler`), which unlocks an area while one of its groups runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/singleton.h"
#include "logic/player/story/dc_group_id.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace Client {

/// What the story director asks of the map.
class IVellmoorMapHandler {
public:
    /// Shows at once every object of the group's map unlock. Nothing is stored.
    virtual void Unlock(GameLogic::DCGroupId groupId) = 0;

protected:
    ~IVellmoorMapHandler() = default;
};

enum class AreaSelection {
    BothHidden = 0,
    FirstVisibleSecondHidden = 1,
    FirstHiddenSecondVisible = 2,
    BothVisible = 3
};

/// Names of scene objects; none and empty are both nothing.
using ObjectNames = std::optional<std::vector<std::string>>;

struct MapAreaDefinition {
    MapAreaDefinition(AreaSelection selection, ObjectNames first, ObjectNames second)
        : firstGroupObjectNames(std::move(first)),
          secondGroupObjectNames(std::move(second)),
          areaSelection(selection) {}

    ObjectNames firstGroupObjectNames;
    ObjectNames secondGroupObjectNames;
    AreaSelection areaSelection;
};

class MapUnlockDefinition {
public:
    MapUnlockDefinition(std::string task, std::string fixable);
    MapUnlockDefinition(std::vector<std::string> tasks, std::vector<std::string> fixables);
    MapUnlockDefinition(std::vector<std::string> tasks, std::string fixable);
    MapUnlockDefinition(std::string task, std::vector<std::string> fixables);

    std::vector<std::string> taskOrTaskGroupsToEnable;
    std::vector<std::string> fixablesToEnable;

    void ClearAlterObjects() { _alterThese.clear(); }
    void AddAlterObject(QQuickItem* object) { _alterThese.emplace_back(object); }
    const std::vector<Engine::Ref<QQuickItem>>& GetAltersList() const { return _alterThese; }

private:
    std::vector<Engine::Ref<QQuickItem>> _alterThese;
};

namespace SelectMapAreas {
const std::vector<MapAreaDefinition>& selectableAreas();
}

namespace SelectMapUnlocks {
/// Walked in insertion order. The objects found at the last map start live in it.
Vantor::OrderedDictionary<GameLogic::DCGroupId, MapUnlockDefinition>& unlocks();
} // namespace SelectMapUnlocks

class VellmoorHandler : public SceneBoundSingleton<VellmoorHandler>, public IVellmoorMapHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The corners of what the camera may show.
    ENGINE_REFERENCE(QQuickItem, topLeftMarker)
    ENGINE_REFERENCE(QQuickItem, botRightMarker)

public:
    void Unlock(GameLogic::DCGroupId groupId) override;
    void Lock(GameLogic::DCGroupId groupId);

    void SelectVisibleAreas();
    void CheckIfSomethingNeedsUnlocking();
    void FillOutMissingAlterData(MapUnlockDefinition& definition);

    static void Unlock(const std::vector<Engine::Ref<QQuickItem>>& objects);
    static void Lock(const std::vector<Engine::Ref<QQuickItem>>& objects);

protected:
    void Start() override;

private:
    void SetGroupActive(const ObjectNames& names, bool active) const;
    QQuickItem* FindObjectNamed(const std::string& name) const;
};

} // namespace Client
