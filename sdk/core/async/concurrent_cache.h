// Shares one creation task per key among all who ask for it, from any thread.
#pragma once

#include <map>
#include <mutex>

#include "sdk/core/async/task.h"

namespace Vantor {

template <class Key, class Value>
class ConcurrentCache {
public:
    /// The task stored for the key, or else the one that `factory(key)` returns. A failed task stays stored. The
    /// factory runs outside the lock, so racing callers may each start one; they all get the first that was stored.
    template <class Factory>
    Task<Value> GetAsync(const Key& key, Factory&& factory) {
        {
            const std::lock_guard lock(_mutex);
            if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
        }
        const Task<Value> created = factory(key);
        const std::lock_guard lock(_mutex);
        return _cache.try_emplace(key, created).first->second;
    }

private:
    std::mutex _mutex;
    std::map<Key, Task<Value>> _cache;
};

} // namespace Vantor
