/*
 * Describes the exception being handled and writes it to the engine's log; being `noexcept`, it
 * must not throw itself.
 */
#include "engine/frame/guard.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/engine_log.h"

namespace Engine {

void LogCurrentException() noexcept {
    Vantor::EngineLog::Write(Vantor::EngineLogType::Exception, Vantor::DescribeException(std::current_exception()));
}

} // namespace Engine
