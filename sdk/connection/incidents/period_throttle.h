// Admits a limited number of events in each period. A period starts with the first event after the previous one's end.
#pragma once

#include "sdk/core/time/vant_time.h"

namespace Vantor {

/// Its owner does the locking.
class PeriodThrottle {
public:
    PeriodThrottle(VantDuration period, int32_t maxEventsPerPeriod, VantTime periodStart)
        : _periodDuration(period), _maxEventsPerPeriod(maxEventsPerPeriod), _periodStart(periodStart) {}

    bool TryTrigger(VantTime now) {
        if (now < _periodStart) _periodStart = now;
        ++_totalEvents;
        if (now >= _periodStart + _periodDuration) {
            _periodStart = now;
            _numEventsInPeriod = 1;
            return true;
        }
        if (++_numEventsInPeriod <= _maxEventsPerPeriod) return true;
        ++_totalEventsDropped;
        return false;
    }

    int32_t TotalEvents() const { return _totalEvents; }
    int32_t TotalEventsDropped() const { return _totalEventsDropped; }

private:
    VantDuration _periodDuration;
    int32_t _maxEventsPerPeriod;
    VantTime _periodStart;
    int32_t _numEventsInPeriod = 0;
    int32_t _totalEvents = 0;
    int32_t _totalEventsDropped = 0;
};

} // namespace Vantor
