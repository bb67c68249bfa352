// A model is state that client and server each hold a copy of and keep equal: it changes only by ticks and actions, and
// everything that affects those is serialized with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/serialization/declare.h"

namespace Vantor {

class IGameConfigDataResolver;
class IModel;

/// Lets a tick split itself into named steps with a checksum each, so that a mismatch can be narrowed down.
class IChecksumContext {
public:
    /// The step with which the journal closes every operation.
    static constexpr std::string_view FinalStepName = "end";

    virtual ~IChecksumContext() = default;
    virtual void Step(std::string_view name) = 0;
};

class NullChecksumEvaluator final : public IChecksumContext {
public:
    static IChecksumContext& Context();
    void Step(std::string_view) override {}
};

/// What a model holds beside its serialized state, taken from one model to be given to a copy of it.
class IModelRuntimeData {
public:
    virtual ~IModelRuntimeData() = default;

    /// What every copy needs in order to run.
    virtual void CopyResolversTo(IModel& model) const = 0;
    /// What only the live model gets, so that replays stay silent. A handler that is bound to the old model must not be
    /// copied: the new model is to have its own.
    virtual void CopySideEffectListenersTo(IModel& model) const = 0;
};

class IModel {
public:
    virtual ~IModel() = default;

    virtual const IGameConfigDataResolver* GetDataResolver() const = 0;
    virtual void Tick(IChecksumContext& checksumContext) = 0;
    virtual std::unique_ptr<IModelRuntimeData> GetRuntimeData() const = 0;

    /// The model's concrete type.
    const TypeInfo& Type() const;
    const std::string& TypeName() const;

    /// Set by the model's owner; never serialized.
    int32_t LogicVersion = 0;
    /// True while `ModelUtil` runs a tick or a committed action, which are all that may change the state.
    bool IsRunningOperation = false;
};
VANT_DECLARE(IModel);

} // namespace Vantor
