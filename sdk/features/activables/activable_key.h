// Names one activable among those of all kinds.
#pragma once

#include <string>

#include "sdk/core/references/game_config_data.h"
#include "sdk/core/references/string_id.h"

namespace Vantor {

VANT_STRING_ID(VantActivableKindId, "Vantor.Core.Activables");
VANT_STRING_ID(VantActivableCategoryId, "Vantor.Core.Activables");

struct VantActivableKey {
    VantActivableKindId KindId;
    AnyConfigKey ActivableId;

    /// Neither may be null.
    VantActivableKey(VantActivableKindId kindId, const AnyConfigKey& activableId);

    /// "BoardEvent/Harvest".
    std::string ToString() const;
    int32_t GetHashCode() const;
    bool operator==(const VantActivableKey&) const = default;
};

} // namespace Vantor
