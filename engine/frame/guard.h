// The boundary at which exceptions stop: an exception ends one callback and is logged, and the frame goes on.
#pragma once

namespace Engine {

/// Logs the exception being handled as an error. Call only from a `catch` block.
void LogCurrentException() noexcept;

/// Runs `callback`. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

} // namespace Engine
