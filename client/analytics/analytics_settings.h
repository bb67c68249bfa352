// The analytics part of a deployment: which kinds of sinks are on, and where the in-house one sends.
#pragma once

#include <string>

namespace Client {

enum class AnalyticsSinkKind {
    /// Sends nothing anywhere.
    Local,
    Internal,
    ThirdParty,
};

struct AnalyticsSettings {
    bool ThirdPartyEnabled = false;
    bool InternalEnabled = false;
    std::string AwsApiGwEndpoint;
    std::string AwsApiKey;
    std::string AwsStreamName;
    std::string AwsHostname;
    /// Outside services hear only from phones.
    bool IsReleaseDevice = false;

    bool IsEnabled(AnalyticsSinkKind kind) const {
        switch (kind) {
            case AnalyticsSinkKind::Local: return ThirdPartyEnabled || InternalEnabled;
            case AnalyticsSinkKind::Internal: return InternalEnabled;
            case AnalyticsSinkKind::ThirdParty: return ThirdPartyEnabled && IsReleaseDevice;
        }
        return false;
    }
};

} // namespace Client
