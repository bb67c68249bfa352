// What one probe of a diagnostics run found, and how that reads as a code, as a text and as analytics parameters.
// A step that is null has not finished.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_duration.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

using ProbeAnalyticsParams = OrderedDictionary<std::string, std::variant<std::string, int32_t>>;

struct SocketProbeStep {
    bool IsSuccess = false;
    /// From the start of the whole probe.
    VantDuration Elapsed;
    Nullable<std::string> Error;

    static SocketProbeStep CreateSuccess(VantDuration elapsed) { return {true, elapsed}; }
    static SocketProbeStep CreateFailure(VantDuration elapsed, std::string error);
};
VANT_DECLARE(SocketProbeStep);

struct SocketProbeResult {
    Nullable<SocketProbeStep> ResolveDnsStatus;
    Nullable<SocketProbeStep> TcpHandshakeStatus;
    Nullable<SocketProbeStep> TlsHandshakeStatus;
    Nullable<SocketProbeStep> TransferStatus;
    Nullable<SocketProbeStep> ProtocolStatus;

    std::string ToEncodedString() const;
    std::string ToPlayerFacingString() const;
    void AddAnalyticsAttribs(ProbeAnalyticsParams& params, const std::string& prefix) const;
};
VANT_DECLARE(SocketProbeResult);

struct HttpRequestProbeStatus {
    /// A response arrived, whatever its status.
    bool IsSuccess = false;
    VantDuration Elapsed;
    Nullable<std::string> Response;
    Nullable<std::string> Error;
};
VANT_DECLARE(HttpRequestProbeStatus);

struct HttpRequestProbeResult {
    Nullable<HttpRequestProbeStatus> Status;

    std::string ToEncodedString() const;
    std::string ToPlayerFacingString() const;
    void AddAnalyticsAttribs(ProbeAnalyticsParams& params, const std::string& prefix) const;
};
VANT_DECLARE(HttpRequestProbeResult);

} // namespace Vantor
