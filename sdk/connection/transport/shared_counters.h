// A record of counters that several threads add to, and of which a login takes a copy.
#pragma once

#include <cstdint>
#include <mutex>

namespace Vantor {

template <class Record>
class SharedCounters {
public:
    void Add(int32_t Record::* counter, int32_t amount = 1) {
        Update([&](Record& record) { record.*counter += amount; });
    }

    template <class Change>
    void Update(const Change& change) {
        const std::lock_guard lock(_mutex);
        change(_record);
    }

    Record Clone() const {
        const std::lock_guard lock(_mutex);
        return _record;
    }

private:
    mutable std::mutex _mutex;
    Record _record;
};

} // namespace Vantor
