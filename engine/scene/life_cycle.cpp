/*
 * Moves components from asleep through awake and started to destroyed, running their callbacks on
 * the way. Attach and Qt's visibility signal only queue a component; Sync later compares its stage
 * and running flag with its object's state and calls what is due. A woken component waits in the
 * unstarted list until RunStarts starts it and enters it in both update lists. Destruction is
 * queued too: DestroyLater marks, RunDestroys tears down and deletes.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <iterator>

#include "engine/frame/guard.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Callbacks change the tree, so walks that run them work on a list taken beforehand.
std::vector<QPointer<Component>> ComponentsBelow(QQuickItem& root) {
    std::vector<QPointer<Component>> components;
    for (Component* component : GetComponentsInChildren<Component>(&root, Search::All)) {
        components.emplace_back(component);
    }
    return components;
}

} // namespace

void LifeCycle::Attach(Component& component, QQuickItem& object) {
    component._object = &object;
    component.setParent(&object);
    SceneObject::Of(object).Components.emplace_back(&component);

    _changed.emplace_back(&component);
    // The component is the connection's context object, so Qt drops the connection when the
    // component is deleted and the captured reference is not used after that.
    QObject::connect(&object, &QQuickItem::visibleChanged, &component,
                     [this, &component] { _changed.emplace_back(&component); });
}

void LifeCycle::Sync(Component& component) {
    using Stage = Component::Stage;
    const QQuickItem& object = *component._object;

    if (component._stage == Stage::Asleep && object.isVisible() && !IsDoomed(component)) {
        // The Waking stage keeps a nested Sync from calling Awake twice. Numbering and listing
        // come before the callback, so a component woken from inside it gets a later place.
        component._stage = Stage::Waking;
        component._wakeOrder = _wakes++;
        _awake.emplace_back(&component);
        _unstarted.push_back({component._wakeOrder, &component});
        Guarded([&] { component.Awake(); });
        component._stage = Stage::Awake;
    }
    if (!object.isVisible()) component.StopAllRoutines();
    if (component._stage != Stage::Awake && component._stage != Stage::Started) return;

    const bool running = component._enabled && object.isVisible();
    // A doomed component is not enabled any more, but a running one can still be disabled.
    if (running == component._running || (running && IsDoomed(component))) return;
    // Set before the callback, so a Sync from inside it finds no difference unless the state
    // changed again.
    component._running = running;
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::SyncTree(QQuickItem& root) {
    for (const auto& component : ComponentsBelow(root)) {
        if (component) Sync(*component);
    }
}

void LifeCycle::SyncChanged() {
    while (!_changed.empty()) {
        // Taking the list out leaves an empty one for callbacks to add to. A component listed
        // twice does no harm, as its second Sync finds nothing to do.
        for (const auto& component : std::exchange(_changed, {})) {
            if (component) Sync(*component);
        }
    }
}

bool LifeCycle::CanRun(const Component& component) const {
    return component.IsActiveAndEnabled() && !IsDoomed(component);
}

template <class Visit>
void LifeCycle::ForEachAwake(Visit visit) {
    SyncChanged();
    PruneAwake();
    // By index, because a callback may wake further components.
    for (std::size_t index = 0; index < _awake.size(); ++index) {
        if (Component* component = _awake[index]) Guarded([&] { visit(*component); });
    }
    SyncChanged();
}

template <class Visit>
void LifeCycle::ForEach(std::vector<Entry>& entries, Visit visit) {
    SyncChanged();
    // By index, because a start may wake further components. `visit` tells whether the entry stays.
    bool dropped = false;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Component* component = entries[index].Target;
        bool stays = component && component->_stage != Component::Stage::Destroyed;
        if (stays) Guarded([&] { stays = visit(*component); });
        if (!stays) {
            // Only blanked here, because erasing would shift the indices of the running loop.
            entries[index].Target = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase_if(entries, [](const Entry& entry) { return !entry.Target; });
    SyncChanged();
}

void LifeCycle::Enlist(Component& component) {
    const auto enlist = [&](std::vector<Entry>& entries) {
        // Components mostly start in the order they woke, so the place is nearly always the end.
        auto place = entries.end();
        while (place != entries.begin() && std::prev(place)->WakeOrder > component._wakeOrder) --place;
        // With wake orders 3, 5 and 9 listed, a component of order 7 steps back past 9, stops at 5
        // and goes between them. This happens when it was disabled for a while and started late.
        entries.insert(place, {component._wakeOrder, &component});
    };
    enlist(_updating);
    enlist(_lateUpdating);
}

void LifeCycle::PruneAwake() {
    // Now and then, so that a frame does not search the whole list for the deleted.
    if (_awake.size() < 2 * _awakeAfterPrune) return;
    std::erase(_awake, nullptr);
    // With 100 left, the next prune waits for 200 entries; with few left, for 128.
    _awakeAfterPrune = std::max<std::size_t>(_awake.size(), 64);
}

void LifeCycle::RunStarts() {
    ForEach(_unstarted, [this](Component& component) {
        if (component._stage != Component::Stage::Awake) return component._stage == Component::Stage::Waking;
        if (!CanRun(component)) return true;
        // Set before Start, so a Start that throws is not tried again: the next pass finds the
        // stage Started and drops the entry.
        component._stage = Component::Stage::Started;
        Enlist(component);
        component.Start();
        return false;
    });
    PruneAwake();
}

void LifeCycle::RunUpdates() {
    ForEach(_updating, [this](Component& component) {
        if (CanRun(component)) component.Update();
        return component._ownUpdate;
    });
}

void LifeCycle::RunLateUpdates() {
    ForEach(_lateUpdating, [this](Component& component) {
        if (CanRun(component)) component.LateUpdate();
        return component._ownLateUpdate;
    });
}

void LifeCycle::DeliverFocus(bool hasFocus) {
    ForEachAwake([=](Component& component) {
        // Asks only whether the object is visible, so disabled components hear of it too.
        if (IsActive(&component)) component.OnApplicationFocus(hasFocus);
    });
}

void LifeCycle::DeliverPause(bool paused) {
    ForEachAwake([=](Component& component) {
        if (IsActive(&component)) component.OnApplicationPause(paused);
    });
}

void LifeCycle::DeliverQuit() {
    ForEachAwake([](Component& component) {
        if (IsActive(&component)) component.OnApplicationQuit();
    });
}

void LifeCycle::DestroyLater(QObject& itemOrComponent) {
    if (auto* item = qobject_cast<QQuickItem*>(&itemOrComponent)) {
        if (std::exchange(SceneObject::Of(*item).Doomed, true)) return;
    } else if (auto* component = qobject_cast<Component*>(&itemOrComponent)) {
        component->_doomed = true;
    }
    _doomed.emplace_back(&itemOrComponent);
}

bool LifeCycle::IsDoomed(const QObject& itemOrComponent) const {
    if (_doomed.empty()) return false;

    const auto* component = qobject_cast<const Component*>(&itemOrComponent);
    if (component && component->_doomed) return true;
    for (const QQuickItem* item = ObjectArg(&itemOrComponent); item; item = item->parentItem()) {
        const SceneObject* record = SceneObject::Find(*item);
        if (record && record->Doomed) return true;
    }
    return false;
}

void LifeCycle::RunDestroys() {
    // The entry leaves the queue only after the deletion. IsDoomed answers false for an empty
    // queue, so popping first would make the last object look undoomed to its own OnDisable and
    // OnDestroy. Requests made by those callbacks join the end and are served in this same loop.
    for (; !_doomed.empty(); _doomed.pop_front()) {
        const QPointer<QObject> doomed = _doomed.front();
        if (auto* item = qobject_cast<QQuickItem*>(doomed)) TearDown(*item);
        if (auto* component = qobject_cast<Component*>(doomed)) TearDown(*component);
        delete doomed.data();
    }
}

void LifeCycle::TearDown(QQuickItem& root) {
    for (const auto& component : ComponentsBelow(root)) {
        // An earlier callback may have moved it to safety, as when a view returns its pooled children.
        if (component && IsChildOf(component, &root)) TearDown(*component);
    }
}

void LifeCycle::TearDown(Component& component) {
    using Stage = Component::Stage;
    // Marked first, so that a nested teardown or Sync runs no callback again. A component that
    // never woke gets no OnDestroy.
    const Stage stage = std::exchange(component._stage, Stage::Destroyed);

    if (std::exchange(component._running, false)) Guarded([&] { component.OnDisable(); });
    if (stage != Stage::Asleep && stage != Stage::Destroyed) Guarded([&] { component.OnDestroy(); });
    // Stopped while the component is whole, since the routines' locals may refer to its members.
    component.StopAllRoutines();
    component.CancelDelayedCalls();
}

} // namespace Engine
