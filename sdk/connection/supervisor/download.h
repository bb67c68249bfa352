// A download that its owner polls once a frame, and the rule by which fetches from the CDN are retried.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "sdk/connection/supervisor/connection_config.h"
#include "sdk/core/async/scheduler.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

struct DownloadStatus {
    VANT_NESTED_ENUM(StatusCode, Initializing = 0, Downloading = 1, Error = 2, Timeout = 3, Cancelled = 4, Completed = 5);

    StatusCode Code = StatusCode::Initializing;
    /// Only with the code `Error`.
    std::exception_ptr Error;

    /// A task that fails with a `TimeoutException` has timed out.
    static DownloadStatus Of(const TaskBase& task);
};

/// Dropping a download does not stop it; its token does.
class IDownload {
public:
    virtual ~IDownload() = default;

    virtual DownloadStatus Status() const = 0;
};

template <class T>
class DownloadTaskWrapper final : public IDownload {
public:
    explicit DownloadTaskWrapper(Task<T> task) : _task(std::move(task)) {
        if (!_task) throw ArgumentNullException("task");
        _task.IgnoreError();
    }

    DownloadStatus Status() const override { return DownloadStatus::Of(_task); }
    /// Only once completed.
    const T& GetResult() const { return _task.Result(); }

private:
    Task<T> _task;
};

/// What is fetched, which the log lines name.
enum class FetchSubject { Configuration, Localization };

struct FetchRetryPolicy {
    FetchSubject Subject = FetchSubject::Configuration;
    LogChannel Log;
    int32_t MaxRetries = 0;
    VantDuration Timeout;

    static FetchRetryPolicy For(FetchSubject subject, LogChannel log, const ConnectionConfig& config);

    /// Whether to go on after the given number of retries. Logs the error either way.
    bool ShouldRetry(int32_t numRetries, const std::exception_ptr& error) const;
};

/// Calls `startFetch`, which returns a task, until one succeeds in time, with no pause in between. Fails with the last
/// try's error. A fetch that is late runs on, and its outcome is dropped.
template <class StartFetch>
std::invoke_result_t<StartFetch&> DownloadWithRetriesAsync(Scheduler& scheduler, FetchRetryPolicy policy,
                                                           StartFetch startFetch, CancellationToken token) {
    for (int32_t numRetries = 0;; ++numRetries) {
        token.ThrowIfCancellationRequested();
        const auto fetch = startFetch();
        fetch.IgnoreError();
        const bool hasEnded = co_await scheduler.WaitFor(fetch, policy.Timeout, token);
        token.ThrowIfCancellationRequested();
        if (hasEnded && fetch.HasSucceeded()) co_return co_await fetch;

        const std::exception_ptr error =
            hasEnded ? fetch.Error() : std::make_exception_ptr(TimeoutException("The operation has timed out."));
        if (!policy.ShouldRetry(numRetries, error)) std::rethrow_exception(error);
    }
}

} // namespace Vantor
