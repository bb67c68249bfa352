// A config item that can check itself against the rest of its config, once that has been imported.
#pragma once

namespace GameLogic {

class SharedGameConfig;

class IValidatable {
public:
    /// Throws to refuse the config.
    virtual void Validate(const SharedGameConfig& config) const = 0;

protected:
    ~IValidatable() = default;
};

} // namespace GameLogic
