/*
 * Downloads a small JSON file from up to two CDN addresses, one after the other, and reduces it to
 * a hint about a maintenance break. Each source is given one wait for the response to begin and a
 * second for its body. A time-out, a failed request or an unusable file moves on to the next
 * source, and the failure hint is returned once none is left. Parsing goes from bytes to optional
 * texts and then to dates, which keeps malformed JSON, passed to the corrupt-file callback, apart
 * from bad dates, which are not.
 */
#include "sdk/connection/diagnostics/server_status_hint.h"

#include <nlohmann/json.hpp>

#include "sdk/core/async/task_combinators.h"

namespace Vantor {
namespace {

// Dates stay text here so that an absent one can be told from one that is present but does not
// parse.
struct MaintenanceModeRecord {
    std::optional<std::string> StartAt;
    std::optional<std::string> EstimatedEndTime;
};

/// A member that is missing and one that is null are the same. Throws unless `record` is an object.
const nlohmann::json* FindMember(const nlohmann::json& record, const char* name) {
    // The exception is a JSON type error, so TryParseServerStatusHint counts a file such as `[]`
    // as corrupt.
    const auto& members = record.get_ref<const nlohmann::json::object_t&>();
    const auto member = members.find(name);
    return member == members.end() || member->second.is_null() ? nullptr : &member->second;
}

std::optional<std::string> ReadText(const nlohmann::json& record, const char* name) {
    const nlohmann::json* member = FindMember(record, name);
    // A value that is not a string throws as well: `"StartAt": 5` makes the file corrupt.
    return member ? std::optional(member->get<std::string>()) : std::nullopt;
}

MaintenanceModeRecord ReadMaintenanceMode(std::span<const uint8_t> bytes) {
    const auto file = nlohmann::json::parse(bytes.begin(), bytes.end());
    const nlohmann::json* record = FindMember(file, "MaintenanceMode");
    if (!record) return {};
    return {ReadText(*record, "StartAt"), ReadText(*record, "EstimatedEndTime")};
}

std::optional<ServerStatusHint> TryParseFromRecord(const MaintenanceModeRecord& record) {
    // No dates at all is a valid answer, meaning no break is announced. A missing or null
    // "MaintenanceMode" ends up here too.
    if (!record.StartAt && !record.EstimatedEndTime) return ServerStatusHint{};

    const auto start = DateTime::TryParseISO8601(record.StartAt.value_or(""));
    const auto end = DateTime::TryParseISO8601(record.EstimatedEndTime.value_or(""));
    // An end may be missing, but one that is given must parse.
    if (!start || (record.EstimatedEndTime && !end)) return std::nullopt;
    return ServerStatusHint{MaintenanceModeHint{*start, end}};
}

Task<std::optional<ServerStatusHint>> TryGetServerStatusHintFromSourceAsync(ServerStatusCheck check, std::string url) {
    const CancellationSource abort;
    const Subscription abortOnReturn = abort.CancelWhenEnded();
    const TaskCompletionSource<> headers;
    // The lambda holds its own copy of `headers`, and `url` is copied rather than moved because
    // the log calls below still need it.
    HttpRequest request{.Url = url, .OnHeadersReceived = [headers] { headers.SetResult(); }};
    const Task<HttpResponse> response = check.Http.SendAsync(std::move(request), abort.Token());
    // The time-out paths return without looking at the response, so a later failure of it is
    // marked as ignored beforehand.
    response.IgnoreError();

    // Waiting for the response as well lets a request that fails before any headers end the wait
    // at once instead of using up the whole time-out.
    if (!co_await check.Scheduler.WaitFor(WhenAny(headers.GetTask(), response), check.ConnectTimeout)) {
        check.Log.Debug("Server status check source timed out. Endpoint={Endpoint}", url);
        co_return std::nullopt;
    }
    // This time-out starts afresh after the headers, so one source can take up to ConnectTimeout
    // plus ReadTimeout.
    if (!co_await check.Scheduler.WaitFor(response, check.ReadTimeout)) {
        check.Log.Debug("Server status check source read timed out. Endpoint={Endpoint}", url);
        co_return std::nullopt;
    }
    try {
        response.Result().EnsureSuccessStatusCode();
    } catch (const std::exception& error) {
        check.Log.Debug("Server status check source failed. Endpoint={Endpoint}, Error={Error}", url,
                        DescribeException(error));
        co_return std::nullopt;
    }

    const auto hint = TryParseServerStatusHint(response.Result().Body, check.ReportCorrupt);
    check.Log.Debug(hint ? "Server status check complete. Endpoint={Endpoint}"
                         : "Server status check source supplied invalid data, ignored. Endpoint={Endpoint}",
                    url);
    co_return hint;
}

std::vector<std::string> SourcesOn(const VantorCdnAddress& cdn) {
    if (cdn.IsEmpty()) return {};
    constexpr const char* FileName = "serverStatusHint.json";
    const VantorCdnAddress folder = cdn.GetSubdirectoryAddress("Volatile");
    // The file name is appended without a separator, so both base URLs must already end in a
    // slash.
    return {*folder.PrimaryBaseUrl() + FileName, *folder.SecondaryBaseUrl() + FileName};
}

} // namespace

VantTime MaintenanceModeHint::GetStartAtVantTime() const {
    return VantTime::FromDateTime(StartTime);
}

Nullable<VantTime> MaintenanceModeHint::GetEstimatedMaintenanceOverAtVantTimeMaybe() const {
    if (!EstimatedEndTime) return nullptr;
    return VantTime::FromDateTime(*EstimatedEndTime);
}

std::optional<ServerStatusHint> TryParseServerStatusHint(std::span<const uint8_t> bytes,
                                                         const CorruptHintReporter& reportCorrupt) {
    try {
        return TryParseFromRecord(ReadMaintenanceMode(bytes));
    } catch (const nlohmann::json::exception&) {
        // The reporter may be empty, and calling an empty std::function would throw out of this
        // handler.
        if (reportCorrupt) reportCorrupt(bytes);
        return std::nullopt;
    }
}

Task<ServerStatusHint> GetServerStatusHintAsync(ServerStatusCheck check) {
    check.Log.Debug("Server status check started");
    for (const std::string& url : SourcesOn(check.CdnAddress)) {
        // A valid file that announces no break also ends the loop: the optional is set, and only
        // its MaintenanceMode is empty.
        if (const auto hint = co_await TryGetServerStatusHintFromSourceAsync(check, url)) co_return *hint;
    }
    check.Log.Debug("Server status check failed. All sources failed.");
    co_return ServerStatusHint::ForFetchFailure();
}

} // namespace Vantor
