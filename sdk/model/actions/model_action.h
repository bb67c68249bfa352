// An action is one attempt to change a model. Client and server both execute it and must reach the same state, so it
// reads only the model, the model's config and its own members. The journal executes it again later, so it must not
// change itself, and what it stores in the model is a copy.
#pragma once

#include <string>

#include "sdk/model/actions/action_result.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class IModel;

/// Who issues an action. It is an attribute in the table, and a class without one takes its nearest base's.
VANT_FLAGS(ModelActionExecuteFlags,
    None = 0,
    LeaderSynchronized = 1,
    FollowerSynchronized = 4,
    FollowerUnsynchronized = 8);

/// The attribute of actions that are meant for development builds and tools.
struct DevelopmentOnlyAction {};

class ModelAction {
public:
    virtual ~ModelAction() = default;

    /// Checks first, and returns the first failure without having changed anything. Changes the model only when
    /// `commit` is set. Throws `InvalidCastException` for a model of the wrong type.
    virtual VantActionResult InvokeExecute(IModel& model, bool commit) const = 0;

    const std::string& TypeName() const;
};
VANT_DECLARE(ModelAction);

} // namespace Vantor
