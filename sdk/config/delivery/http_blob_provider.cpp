/*
 * `GetAsync` appends one path to both base addresses and gives the two addresses to
 * `FetchWithBackup`, which runs up to two `FetchContent` requests against each other.
 * `FetchContent` reports an unusable answer as an exception, so the race only has to tell success
 * from failure. What still fails after the race leaves as a `BlobProviderError` with the cause
 * inside.
 */
#include "sdk/config/delivery/http_blob_provider.h"

#include "sdk/core/async/scheduler.h"
#include "sdk/core/async/task_combinators.h"
#include "sdk/core/http/cdn_address.h"
#include "sdk/core/http/http_client.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

using Blob = IBlobProvider::Blob;

// How long the primary request runs alone. If it succeeds after 400 ms, no backup request is sent;
// if it needs 1500 ms, it competes with a backup begun at about 1000 ms.
constexpr int64_t PrimaryHeadStartMilliseconds = 1000;

Task<Blob> FetchContent(IHttpClient& client, std::string url, CancellationToken token) {
    HttpResponse response = co_await client.GetAsync(std::move(url), std::move(token));
    // An empty body counts as a failure even with a success status, so it too makes the backup
    // address worth trying.
    if (!response.IsSuccessStatusCode() || response.Body.empty()) {
        throw HttpRequestException(HttpFailure::ErrorStatus, "did not get suitable content response");
    }
    co_return std::move(response.Body);
}

Task<Blob> FetchWithBackup(IHttpClient& client, Scheduler& scheduler, std::string primaryUrl,
                           Nullable<std::string> backupUrl) {
    // The request that loses the race is aborted on the way out.
    const CancellationSource race;
    const Subscription abortLoser = race.CancelWhenEnded();

    const Task<Blob> primary = FetchContent(client, std::move(primaryUrl), race.Token());
    if (!backupUrl) co_return co_await primary;

    // The function may return without awaiting this task again, so its error must be allowed to go
    // unobserved. The same holds for `backup` below.
    primary.IgnoreError();
    co_await scheduler.WaitFor(primary, VantDuration::FromMilliseconds(PrimaryHeadStartMilliseconds));
    if (primary.HasSucceeded()) co_return co_await primary;

    const Task<Blob> backup = FetchContent(client, std::move(*backupUrl), race.Token());
    backup.IgnoreError();
    // The first to end need not be the one to use. If the primary failed after 200 ms, `WhenAny`
    // gives 0 at once, `first` is the failed primary, and the result comes from the backup. When
    // both fail, the caller gets the error of the one that ended second.
    const bool primaryEndedFirst = co_await WhenAny(primary, backup) == 0;
    const Task<Blob>& first = primaryEndedFirst ? primary : backup;
    const Task<Blob>& second = primaryEndedFirst ? backup : primary;
    co_return co_await (first.HasSucceeded() ? first : second);
}

} // namespace

HttpBlobProvider::HttpBlobProvider(IHttpClient& httpClient, Scheduler& scheduler, const VantorCdnAddress& address,
                                   std::string uriSuffix)
    : HttpBlobProvider(httpClient, scheduler, address.PrimaryBaseUrl().OrEmpty(), address.SecondaryBaseUrl(),
                       std::move(uriSuffix)) {}

HttpBlobProvider::HttpBlobProvider(IHttpClient& httpClient, Scheduler& scheduler, std::string primaryBaseUrl,
                                   Nullable<std::string> secondaryBaseUrl, std::string uriSuffix)
    : _httpClient(httpClient),
      _scheduler(scheduler),
      _primaryBaseUrl(std::move(primaryBaseUrl)),
      _secondaryBaseUrl(std::move(secondaryBaseUrl)),
      _uriSuffix(std::move(uriSuffix)) {}

Task<std::optional<Blob>> HttpBlobProvider::GetAsync(std::string configName, ContentHash version) {
    const std::string path = Format("{0}/{1}{2}", configName, version, _uriSuffix);
    const std::string primaryUrl = _primaryBaseUrl + path;
    Nullable<std::string> backupUrl;
    // Without a second base address this stays null, and the primary request then runs with no
    // time limit set here.
    if (_secondaryBaseUrl) backupUrl = *_secondaryBaseUrl + path;
    DebugLog::Info("HttpBlobProvider.GetAsync({Version}): fetch url {URI} (backup = {URI})", version, primaryUrl,
                   backupUrl);

    try {
        co_return co_await FetchWithBackup(_httpClient, _scheduler, primaryUrl, backupUrl);
    } catch (const std::exception&) {
        // The message names the primary address even if the backup failed last; the inner
        // exception holds the actual cause.
        throw BlobProviderError("Failed to fetch " + primaryUrl, std::current_exception());
    }
}

Task<bool> HttpBlobProvider::PutAsync(std::string, ContentHash, Blob) {
    return FailedTask<bool>(NotSupportedException("HttpBlobProvider is read-only"));
}

} // namespace Vantor
