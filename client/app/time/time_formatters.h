// Times as texts that are the same in every language.
#pragma once

#include <cstdint>
#include <string>

namespace Client::TimeFormatters {

/// "1970-01-01 00:00:00Z"
std::string UniversalSortableFromUnixMilliseconds(int64_t milliseconds);
/// The two largest units that are not zero, filled up with the seconds: "1D 1H", "1D 1M", "1H 0S", "59S".
std::string MillisecondsToNiceDurationNoLoc(int64_t milliseconds);

} // namespace Client::TimeFormatters
