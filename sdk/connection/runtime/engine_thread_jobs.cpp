#include "sdk/connection/runtime/engine_thread_jobs.h"

#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/vant_time.h"

namespace Vantor {

void EngineThreadJobs::RunFrame(const LogChannel& log) {
    const VantTime startedAt = VantTime::Now();
    for (size_t remaining = Count(); remaining > 0; --remaining) {
        Pop()();

        if (const VantDuration elapsed = VantTime::Now() - startedAt; elapsed > FrameBudget) {
            log.Debug("Processing RunOnEngineThreadAsync suspended after blocking for {Millis}", elapsed.Milliseconds);
            return;
        }
    }
}

void EngineThreadJobs::Push(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
}

EngineThreadJobs::Job EngineThreadJobs::Pop() {
    const std::lock_guard lock(_mutex);
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

size_t EngineThreadJobs::Count() const {
    const std::lock_guard lock(_mutex);
    return _jobs.size();
}

} // namespace Vantor
