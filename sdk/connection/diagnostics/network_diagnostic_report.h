// Which parts of the network path worked when a connection failed. It goes into incident reports, into analytics and,
// as a short code, onto the loading screen. A probe that is null, as all are offline, reads as pending.
#pragma once

#include "sdk/connection/diagnostics/probe_results.h"

namespace Vantor {

struct GameServerEndpointResult {
    Nullable<std::string> Hostname;
    /// By port.
    OrderedDictionary<int32_t, SocketProbeResult> Gateways;
};
VANT_DECLARE(GameServerEndpointResult);

struct NetworkDiagnosticReport {
    Nullable<GameServerEndpointResult> GameServerIPv4;
    Nullable<GameServerEndpointResult> GameServerIPv6;
    Nullable<SocketProbeResult> GameCdnSocketIPv4;
    Nullable<SocketProbeResult> GameCdnSocketIPv6;
    Nullable<HttpRequestProbeResult> GameCdnHttpIPv4;
    Nullable<HttpRequestProbeResult> GameCdnHttpIPv6;
    Nullable<SocketProbeResult> GoogleIPv4;
    Nullable<SocketProbeResult> GoogleIPv6;
    Nullable<SocketProbeResult> MicrosoftIPv4;
    Nullable<SocketProbeResult> MicrosoftIPv6;
    Nullable<SocketProbeResult> AppleIPv4;
    Nullable<SocketProbeResult> AppleIPv6;

    /// Two lines, such as "GS:A4s1.A6dp" and "CDN:S4s0.S6s0.H4s2.H6f50 I:G4s1.G6s1.M4s0.M6s1.A4s0.A6s1".
    std::string ToEncodedString() const;
    std::string ToPlayerFacingString(bool richText) const;
    ProbeAnalyticsParams GetAnalyticsParams() const;
};
VANT_DECLARE(NetworkDiagnosticReport);

} // namespace Vantor
