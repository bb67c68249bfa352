#include "sdk/connection/diagnostics/probe_results.h"

#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(SocketProbeStep, "Vantor.Core.Network",
    Member(1, IsSuccess),
    Member(2, Elapsed),
    Member(3, Error));

VANT_CLASS(SocketProbeResult, "Vantor.Core.Network",
    Member(1, ResolveDnsStatus),
    Member(2, TcpHandshakeStatus),
    Member(3, TlsHandshakeStatus),
    Member(4, TransferStatus),
    Member(5, ProtocolStatus));

VANT_CLASS(HttpRequestProbeStatus, "Vantor.Core.Network",
    Member(1, IsSuccess),
    Member(2, Elapsed),
    Member(3, Response),
    Member(4, Error));

VANT_CLASS(HttpRequestProbeResult, "Vantor.Core.Network",
    Member(1, Status));

namespace {

struct StepKind {
    Nullable<SocketProbeStep> SocketProbeResult::* Step;
    std::string_view Code;
    std::string_view Name;
};

constexpr StepKind StepKinds[] = {
    {&SocketProbeResult::ResolveDnsStatus, "d", "dns"},    {&SocketProbeResult::TcpHandshakeStatus, "t", "tcp"},
    {&SocketProbeResult::TlsHandshakeStatus, "s", "tls"},  {&SocketProbeResult::TransferStatus, "x", "transfer"},
    {&SocketProbeResult::ProtocolStatus, "p", "protocol"},
};

/// The first step that is pending or has failed; null when all have succeeded.
const StepKind* FindObstacle(const SocketProbeResult& result) {
    for (const StepKind& kind : StepKinds) {
        const auto& step = result.*kind.Step;
        if (!step || !step->IsSuccess) return &kind;
    }
    return nullptr;
}

int64_t Tenths(VantDuration elapsed) {
    return elapsed.Milliseconds / 100;
}

void AddStatus(ProbeAnalyticsParams& params, const std::string& prefix, std::string status) {
    params.Add(prefix + "_status", std::move(status));
}

void AddElapsed(ProbeAnalyticsParams& params, const std::string& prefix, VantDuration elapsed) {
    params.Add(prefix + "_elapsed_ms", static_cast<int32_t>(elapsed.Milliseconds));
}

} // namespace

SocketProbeStep SocketProbeStep::CreateFailure(VantDuration elapsed, std::string error) {
    std::erase(error, '\0');
    return {false, elapsed, std::string(Trim(error))};
}

std::string SocketProbeResult::ToEncodedString() const {
    const StepKind* obstacle = FindObstacle(*this);
    if (!obstacle) return Format("s{0}", Tenths(TransferStatus->Elapsed));
    return Format(this->*obstacle->Step ? "{0}f" : "{0}p", obstacle->Code);
}

std::string SocketProbeResult::ToPlayerFacingString() const {
    const StepKind* obstacle = FindObstacle(*this);
    if (!obstacle) return Format("success ({0}ms)", ProtocolStatus->Elapsed.Milliseconds);
    return Format(this->*obstacle->Step ? "{0} failed" : "{0} pending", obstacle->Name);
}

void SocketProbeResult::AddAnalyticsAttribs(ProbeAnalyticsParams& params, const std::string& prefix) const {
    const StepKind* obstacle = FindObstacle(*this);
    const auto& last = obstacle ? this->*obstacle->Step : ProtocolStatus;
    AddStatus(params, prefix, obstacle ? Format(last ? "{0}_failed" : "{0}_pending", obstacle->Name) : "success");
    if (last) AddElapsed(params, prefix, last->Elapsed);
}

std::string HttpRequestProbeResult::ToEncodedString() const {
    if (!Status) return "p";
    return Format(Status->IsSuccess ? "s{0}" : "f{0}", Tenths(Status->Elapsed));
}

std::string HttpRequestProbeResult::ToPlayerFacingString() const {
    if (!Status) return "pending";
    return Format(Status->IsSuccess ? "success ({0}ms)" : "failed ({0}ms)", Status->Elapsed.Milliseconds);
}

void HttpRequestProbeResult::AddAnalyticsAttribs(ProbeAnalyticsParams& params, const std::string& prefix) const {
    if (!Status) return AddStatus(params, prefix, "pending");
    AddStatus(params, prefix, Status->IsSuccess ? "success" : "failed");
    AddElapsed(params, prefix, Status->Elapsed);
}

} // namespace Vantor
