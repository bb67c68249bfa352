/*
 * Registers both bounds for serialization and prints the range as text: 3 and 7 give "3..7".
 */
#include "sdk/core/version_range.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(VantVersionRange, "Vantor.Core",
    Member(1, MinVersion),
    Member(2, MaxVersion));

std::string VantVersionRange::ToString() const {
    return Format("{0}..{1}", MinVersion, MaxVersion);
}

} // namespace Vantor
