// Map objects that show only while the player's state allows: a controller polls its children's conditions and shows
// each object exactly while all of the conditions on it hold.
#pragma once

#include <vector>

#include "client/map/ambient/map_stateful_context.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class MapStatefulComponent : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual IMapStatefulContext* Context() const { return _context; }
    virtual void SetContext(IMapStatefulContext* context) { _context = context; }
    /// Whether the object may be shown. Each kind of condition says; a bare one never holds.
    virtual bool CheckConditions(const GameLogic::PlayerModel& player) const { return false; }

private:
    IMapStatefulContext* _context = nullptr;
};

/// Holds while the named board event is active.
class MapStatefulBoardEvent : public MapStatefulComponent {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(boardEventId)

public:
    bool CheckConditions(const GameLogic::PlayerModel& player) const override;
};

/// Holds while the slot of the decoration binder that is its context holds the binder's decoration.
class MapStatefulDecoration : public MapStatefulComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    bool CheckConditions(const GameLogic::PlayerModel& player) const override;
};

class MapStatefulController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, pollInterval, 1)

public:
    /// Shows or hides each object at once, as its conditions say.
    void Poll(const GameLogic::PlayerModel& player);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _poller.Stop(); }

private:
    struct Activable {
        Engine::Ref<QQuickItem> Object;
        std::vector<Engine::Ref<MapStatefulComponent>> Components;
    };

    Engine::Routine PollForever();

    /// Fixed when the controller wakes: objects added later are not polled.
    std::vector<Activable> _activableComponents;
    Engine::RoutineHandle _poller;
};

} // namespace Client
