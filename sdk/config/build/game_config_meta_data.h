// What a full archive records of the build that made it.
#pragma once

#include <string>

#include "sdk/core/ids/content_hash.h"
#include "sdk/core/ids/vant_guid.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct GameConfigBuildParameters {
    virtual ~GameConfigBuildParameters() = default;

    /// Whether the build takes what it does not make itself from a parent archive.
    virtual bool IsIncremental() const = 0;
};
VANT_DECLARE(GameConfigBuildParameters);

struct DefaultGameConfigBuildParameters final : GameConfigBuildParameters {
    bool IsIncremental() const override { return false; }
};
VANT_DECLARE(DefaultGameConfigBuildParameters);

struct GameConfigMetaData {
    ContentHash ParentConfigHash;
    Shared<const GameConfigBuildParameters> BuildParams;
    Nullable<std::string> BuildDescription;
    VantGuid ParentConfigId;
};
VANT_DECLARE(GameConfigMetaData);

} // namespace Vantor
