#include "sdk/connection/supervisor/download.h"

namespace Vantor {

DownloadStatus DownloadStatus::Of(const TaskBase& task) {
    switch (task.Status()) {
        case TaskStatus::Running: return {StatusCode::Downloading};
        case TaskStatus::Completed: return {StatusCode::Completed};
        case TaskStatus::Cancelled: return {StatusCode::Cancelled};
        case TaskStatus::Faulted: break;
    }
    try {
        std::rethrow_exception(task.Error());
    } catch (const TimeoutException&) {
        return {StatusCode::Timeout};
    } catch (...) {
        return {StatusCode::Error, std::current_exception()};
    }
}

FetchRetryPolicy FetchRetryPolicy::For(std::string subject, LogChannel log, const ConnectionConfig& config) {
    return {std::move(subject), std::move(log), config.ConfigFetchAttemptsMaxCount, config.ConfigFetchTimeout};
}

bool FetchRetryPolicy::ShouldRetry(int32_t numRetries, const std::exception_ptr& error) const {
    if (MaxRetries != ConnectionConfig::Unlimited && numRetries >= MaxRetries) {
        Log.Warning("{Subject} fetching failed, will not retry anymore: {Exception}", Subject, error);
        return false;
    }
    Log.Debug("{Subject} fetching failed, will retry (retryno={RetryNo}): {Exception}", Subject, numRetries + 1, error);
    return true;
}

} // namespace Vantor
