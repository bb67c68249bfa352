// Takes components through wake, enable, start, update, disable and destroy. Views never call it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class LifeCycle {
public:
    void Attach(Component& component, QQuickItem& object);

    /// Runs the callbacks by which the component catches up with its object's activity.
    void Sync(Component& component);
    /// The same for a whole subtree, parents first.
    void SyncTree(QQuickItem& root);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    void DeliverFocus(bool hasFocus);
    void DeliverPause(bool paused);
    void DeliverQuit();

    void DestroyLater(QObject& itemOrComponent);
    /// True when it, or an object above it, waits to be destroyed.
    bool IsDoomed(const QObject& itemOrComponent) const;
    void RunDestroys();
    /// Disables and destroys the components of a subtree, and leaves the deleting to the caller.
    void TearDown(QQuickItem& root);

private:
    /// A component that takes part in one phase of every frame, with the place it woke in.
    struct Entry {
        uint64_t WakeOrder;
        QPointer<Component> Target;
    };

    void SyncChanged();
    void TearDown(Component& component);
    bool CanRun(const Component& component) const;
    template <class Visit>
    void ForEachAwake(Visit visit);
    template <class Visit>
    void ForEach(std::vector<Entry>& entries, Visit visit);
    /// Gives a started component its places among those that update, in order of waking.
    void Enlist(Component& component);
    void PruneAwake();

    /// In order of waking.
    std::vector<QPointer<Component>> _awake;
    std::size_t _awakeAfterPrune = 0;
    uint64_t _wakes = 0;
    /// Each frame visits only these, in order of waking: those that woke and have not started yet, and the started
    /// ones whose update steps are their own.
    std::vector<Entry> _unstarted;
    std::vector<Entry> _updating;
    std::vector<Entry> _lateUpdating;
    /// Components that QML made, showed or hid. Qt announces that in the middle of its own walk over the tree, where
    /// callbacks must not run, so they catch up between the phases of the frame.
    std::vector<QPointer<Component>> _changed;
    std::deque<QPointer<QObject>> _doomed;
};

} // namespace Engine
