#include "sdk/model/segments/segment_types.h"

#include "sdk/model/segments/player_segment_basic_condition.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/model/segments/playerbase_subset.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterSegmentTypes(TypeList& types) {
    types.Add<DefaultPlayerSegmentInfo, PlayerSegmentBasicCondition>();
    types.Add<CustomPlayerPropertyId, PlayerPropertyPlayerbaseSubsetNumber>();
    types.Add<LongConstant, F64Constant, VantTimeConstant, VantDurationConstant, BoolConstant, StringConstant>();
}

} // namespace Vantor
