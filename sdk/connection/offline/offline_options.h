// How the game runs when it has no server.
#pragma once

#include "sdk/core/version_range.h"

namespace Vantor {

struct VantorOfflineOptions {
    /// Keep the player between runs.
    bool PersistState = false;
    /// A stored player of another schema version is replaced by a new one.
    VantVersionRange SupportedSchemaVersions{1, 1};
};

} // namespace Vantor
