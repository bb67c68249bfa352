// Tells a model what the entities that it refers to are called in the deployment to which it is being moved.
#pragma once

#include "sdk/core/async/task.h"
#include "sdk/core/ids/entity_id.h"

namespace Vantor {

class IModelEntityIdRemapper {
public:
    virtual ~IModelEntityIdRemapper() = default;
    virtual Task<EntityId> RemapEntityIdAsync(EntityId entityId) = 0;
};

} // namespace Vantor
