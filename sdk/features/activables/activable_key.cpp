/*
 * Builds the two-part name of an activable, refusing a null in either part, and gives its text and
 * hash.
 */
#include "sdk/features/activables/activable_key.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/hashing/hash_code.h"
#include "sdk/core/text/format.h"

namespace Vantor {

VantActivableKey::VantActivableKey(VantActivableKindId kindId, const AnyConfigKey& activableId)
    : KindId(kindId), ActivableId(activableId) {
    if (!kindId) throw ArgumentNullException("kindId");
    if (activableId.IsNull()) throw ArgumentNullException("activableId");
}

std::string VantActivableKey::ToString() const {
    return Format("{0}/{1}", KindId, ActivableId);
}

// Hashes the same two members that equality compares, so equal keys have equal hashes.
int32_t VantActivableKey::GetHashCode() const {
    return CombineHashCode(FoldHashCode(KindId.GetHashCode()), FoldHashCode(ActivableId.GetHashCode()));
}

} // namespace Vantor
