// Collects what is logged while it lives, in place of printing it: the engine log, and a channel to hand to the SDK.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/logging/engine_log.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class CapturedLog {
public:
    CapturedLog();

    /// Its lines are recorded as flat text, without a prefix.
    const LogChannel& Channel() const { return _channel; }

    std::vector<std::string> Lines() const;
    std::vector<std::string> Warnings() const;
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    class Recorder;

    std::shared_ptr<Recorder> _recorder;
    LogChannel _channel;
    Subscription _redirection;
};

} // namespace Vantor
