/*
 * Works out the widest text only when the time's text changes, before the one signal that
 * announces both.
 */
#include "client/ui/timers/time_range.h"

#include "client/ui/texts/loc_man.h"

namespace Client {

void TimeRange::SetTime(const QString& time) {
    if (time == _time) return;
    _time = time;
    _widest =
        time.isEmpty() ? QString() : QString::fromStdString(LocMan::GetWidestDeltaTimeOfRange(time.toStdString()));
    Q_EMIT timeChanged();
}

} // namespace Client
