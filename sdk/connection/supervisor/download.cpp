/*
 * Translates a task's state into the status that its owner polls, and decides after a failed fetch
 * whether `DownloadWithRetriesAsync` tries again.
 */
#include "sdk/connection/supervisor/download.h"

namespace Vantor {

DownloadStatus DownloadStatus::Of(const TaskBase& task) {
    switch (task.Status()) {
        case TaskStatus::Running: return {StatusCode::Downloading};
        case TaskStatus::Completed: return {StatusCode::Completed};
        case TaskStatus::Cancelled: return {StatusCode::Cancelled};
        case TaskStatus::Faulted: break;
    }
    // Only a faulted task gets here. Rethrowing is how the stored exception's type is found out,
    // so each poll of a faulted task throws once.
    try {
        std::rethrow_exception(task.Error());
    } catch (const TimeoutException&) {
        return {StatusCode::Timeout};
    } catch (...) {
        return {StatusCode::Error, std::current_exception()};
    }
}

FetchRetryPolicy FetchRetryPolicy::For(FetchSubject subject, LogChannel log, const ConnectionConfig& config) {
    return {subject, std::move(log), config.ConfigFetchAttemptsMaxCount, config.ConfigFetchTimeout};
}

bool FetchRetryPolicy::ShouldRetry(int32_t numRetries, const std::exception_ptr& error) const {
    const bool isConfig = Subject == FetchSubject::Configuration;
    // With `MaxRetries` at 2, failures 0 and 1 are retried and failure 2 ends it, after three
    // tries. `Unlimited` is a marker and must not be compared as a count.
    if (MaxRetries != ConnectionConfig::Unlimited && numRetries >= MaxRetries) {
        Log.Warning(isConfig ? "Configuration fetching failed, will not retry anymore: {Exception}"
                             : "Localization fetching failed, will not retry anymore: {Exception}",
                    error);
        return false;
    }
    // Logs the number of the retry about to start, so the first failure shows 1.
    Log.Debug(isConfig ? "Configuration fetching failed, will retry (retryno={RetryNo}): {Exception}"
                       : "Localization fetching failed, will retry (retryno={RetryNo}): {Exception}",
              numRetries + 1, error);
    return true;
}

} // namespace Vantor
