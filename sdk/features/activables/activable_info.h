// An activable is a config item that a player can hold active for a while: an event, or a group of offers. Its item
// type derives from `VantActivableConfigData`, and lists the members that it inherits from here in its own table.
#pragma once

#include <string>

#include "sdk/core/references/string_id.h"
#include "sdk/features/activables/activable_params.h"

namespace Vantor {

/// What the rules need of an activable.
struct IVantActivableInfo {
    Nullable<VantActivableParams> ActivableParams;

    virtual ~IVantActivableInfo() = default;

protected:
    IVantActivableInfo() = default;
    IVantActivableInfo(const IVantActivableInfo&) = default;
    IVantActivableInfo& operator=(const IVantActivableInfo&) = default;
};

/// What tools show of an activable. Players never see these texts.
struct IVantActivableConfigData : IVantActivableInfo {
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;

    virtual Nullable<std::string> DisplayShortInfo() const { return nullptr; }
};

template <StringIdType TId>
struct VantActivableConfigData : IGameConfigData<TId>, IVantActivableConfigData {
    virtual TId ConfigKey() const = 0;
    TId ActivableId() const { return ConfigKey(); }
};

} // namespace Vantor
