// Where the collector's events and user properties go. A sink is a component beside the collector.
#pragma once

#include "client/analytics/analytics_event_data.h"
#include "client/analytics/analytics_settings.h"

namespace Client {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    virtual AnalyticsSinkKind Kind() const = 0;
    virtual void EnqueueEvent(const CommonAnalyticsEventData& event) = 0;
    virtual void EnqueueUserProperty(const std::string& key, const std::string& value) = 0;
};

class NullAnalyticsSink : public IAnalyticsSink {
public:
    AnalyticsSinkKind Kind() const override { return AnalyticsSinkKind::Local; }
    void EnqueueEvent(const CommonAnalyticsEventData&) override {}
    void EnqueueUserProperty(const std::string&, const std::string&) override {}
};

} // namespace Client
