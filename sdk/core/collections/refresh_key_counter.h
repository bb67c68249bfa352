// Counts keys that are kept alive by periodic refreshes: a key stays counted for one to two cycles after its last one.
// The counter may be used from any thread, each handle from one at a time.
#pragma once

#include <memory>
#include <mutex>

#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

template <class Key>
class RefreshKeyCounter {
    struct Generations;

public:
    class RefreshHandle {
    public:
        /// Must come in the cycle of the last refresh or the next; a later one finds the handle dead.
        void Refresh() {
            const auto counter = _counter.lock();
            if (!counter) return;

            const std::lock_guard lock(counter->Mutex);
            const int64_t cycle = counter->Update();
            if (cycle == _cycle) return;

            if (cycle == _cycle + 1 && counter->TryKeep(_key)) {
                _cycle = cycle;
            } else {
                _counter.reset();
            }
        }

        void Remove() {
            const auto counter = std::exchange(_counter, {}).lock();
            if (!counter) return;

            const std::lock_guard lock(counter->Mutex);
            const int64_t cycle = counter->Update();
            if (cycle == _cycle) counter->Filling.Remove(_key);
            if (cycle == _cycle + 1) counter->Draining.Remove(_key);
        }

    private:
        friend RefreshKeyCounter;
        RefreshHandle(std::weak_ptr<Generations> counter, Key key, int64_t cycle)
            : _counter(std::move(counter)), _key(std::move(key)), _cycle(cycle) {}

        std::weak_ptr<Generations> _counter;
        Key _key;
        int64_t _cycle;
    };

    explicit RefreshKeyCounter(VantDuration refreshCycle)
        : _generations(std::make_shared<Generations>(VantTime::Now(), refreshCycle)) {}

    RefreshHandle Add(const Key& key) {
        const std::lock_guard lock(_generations->Mutex);
        const int64_t cycle = _generations->Update();
        _generations->Draining.Remove(key);
        _generations->Filling.Add(key);
        return {_generations, key, cycle};
    }

    int32_t GetNumAlive() const {
        const std::lock_guard lock(_generations->Mutex);
        _generations->Update();
        return _generations->Draining.Count() + _generations->Filling.Count();
    }

private:
    struct Generations {
        VantTime CycleStartAt;
        VantDuration RefreshCycle;
        std::mutex Mutex;
        /// The keys last refreshed in the previous cycle, and those refreshed in this one.
        OrderedSet<Key> Draining;
        OrderedSet<Key> Filling;
        int64_t UpdateCycle = -1;

        /// Returns the current cycle.
        int64_t Update() {
            const int64_t length = RefreshCycle.Milliseconds;
            const int64_t cycle = length == 0 ? 0 : (VantTime::Now() - CycleStartAt).Milliseconds / length;
            if (cycle > UpdateCycle) {
                std::swap(Draining, Filling);
                Filling.Clear();
                if (cycle > UpdateCycle + 1) Draining.Clear();
            }
            return UpdateCycle = cycle;
        }

        bool TryKeep(const Key& key) {
            if (Draining.Remove(key)) Filling.Add(key);
            return Filling.Contains(key);
        }
    };

    std::shared_ptr<Generations> _generations;
};

} // namespace Vantor
