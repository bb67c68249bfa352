#include "sdk/core/core_types.h"

#include "sdk/core/ids/content_hash.h"
#include "sdk/core/ids/entity_id.h"
#include "sdk/core/math/int_vectors.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/core/version_range.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterCoreTypes(TypeList& types) {
    types.Add<ContentHash, EntityId, IntVector2, IntVector3, RandomPCG, VantDuration, VantTime, VantVersionRange>();
}

} // namespace Vantor
