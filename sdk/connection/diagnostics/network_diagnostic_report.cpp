#include "sdk/connection/diagnostics/network_diagnostic_report.h"

#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(GameServerEndpointResult, "Vantor.Core.Network",
    Member(1, Hostname),
    Member(3, Gateways));

VANT_CLASS(NetworkDiagnosticReport, "Vantor.Core.Network",
    Member(1, GameServerIPv4),
    Member(2, GameServerIPv6),
    Member(3, GameCdnSocketIPv4),
    Member(4, GameCdnSocketIPv6),
    Member(5, GameCdnHttpIPv4),
    Member(6, GameCdnHttpIPv6),
    Member(7, GoogleIPv4),
    Member(8, GoogleIPv6),
    Member(9, MicrosoftIPv4),
    Member(10, MicrosoftIPv6),
    Member(11, AppleIPv4),
    Member(12, AppleIPv6));

namespace {

/// Each of these calls `visit(result, letter, IP version, analytics prefix)` for one group of probes, in report order.
void VisitGateways(const Nullable<GameServerEndpointResult>& endpoint, int version, const auto& visit) {
    char letter = 'A';
    for (const auto& [port, result] : endpoint.OrEmpty().Gateways) {
        visit(result, std::string(1, letter++), version, Format("gs_ipv{0}_{1}", version, port));
    }
}

void VisitCdn(const NetworkDiagnosticReport& report, const std::string& socketLetter, const auto& visit) {
    visit(report.GameCdnSocketIPv4.OrEmpty(), socketLetter, 4, "cdn_socket_ipv4");
    visit(report.GameCdnSocketIPv6.OrEmpty(), socketLetter, 6, "cdn_socket_ipv6");
    visit(report.GameCdnHttpIPv4.OrEmpty(), "H", 4, "cdn_http_ipv4");
    visit(report.GameCdnHttpIPv6.OrEmpty(), "H", 6, "cdn_http_ipv6");
}

void VisitInternet(const NetworkDiagnosticReport& report, const auto& visit) {
    visit(report.GoogleIPv4.OrEmpty(), "G", 4, "google_ipv4");
    visit(report.GoogleIPv6.OrEmpty(), "G", 6, "google_ipv6");
    visit(report.MicrosoftIPv4.OrEmpty(), "M", 4, "microsoft_ipv4");
    visit(report.MicrosoftIPv6.OrEmpty(), "M", 6, "microsoft_ipv6");
    visit(report.AppleIPv4.OrEmpty(), "A", 4, "apple_ipv4");
    visit(report.AppleIPv6.OrEmpty(), "A", 6, "apple_ipv6");
}

} // namespace

std::string NetworkDiagnosticReport::ToEncodedString() const {
    const auto appendTo = [](std::string& codes) {
        return [&codes](const auto& result, const std::string& letter, int version, const std::string&) {
            codes += Format("{0}{1}{2}{3}", codes.empty() ? "" : ".", letter, version, result.ToEncodedString());
        };
    };
    std::string gatewaysV4, gatewaysV6, cdn, internet;
    VisitGateways(GameServerIPv4, 4, appendTo(gatewaysV4));
    VisitGateways(GameServerIPv6, 6, appendTo(gatewaysV6));
    VisitCdn(*this, "S", appendTo(cdn));
    VisitInternet(*this, appendTo(internet));
    return Format("GS:{0}.{1}\nCDN:{2} I:{3}", gatewaysV4, gatewaysV6, cdn, internet);
}

std::string NetworkDiagnosticReport::ToPlayerFacingString(bool richText) const {
    std::string text;
    const auto heading = [&](std::string_view title) {
        if (!text.empty()) text += "\n\n";
        text += Format(richText ? "<b>{0}</b>" : "{0}", title);
    };
    const auto line = [&](const auto& result, const std::string& letter, int version, const std::string&) {
        text += Format("\n[{0}/ipv{1}] {2}", letter, version, result.ToPlayerFacingString());
    };

    heading("Game Servers:");
    VisitGateways(GameServerIPv4, 4, line);
    VisitGateways(GameServerIPv6, 6, line);
    heading("Game CDN:");
    VisitCdn(*this, "C", line);
    heading("Internet:");
    VisitInternet(*this, line);
    return text;
}

ProbeAnalyticsParams NetworkDiagnosticReport::GetAnalyticsParams() const {
    ProbeAnalyticsParams params;
    const auto add = [&](const auto& result, const std::string&, int, const std::string& prefix) {
        result.AddAnalyticsAttribs(params, prefix);
    };
    VisitGateways(GameServerIPv4, 4, add);
    VisitGateways(GameServerIPv6, 6, add);
    VisitCdn(*this, "S", add);
    VisitInternet(*this, add);
    return params;
}

} // namespace Vantor
