// Counts and keeps what the collector hands out, for developers who want to see what would be sent, and when.
#pragma once

#include "client/analytics/sinks/analytics_sink.h"
#include "engine/scene/component.h"

namespace Client {

class DebugAnalyticsSink : public Engine::Component, public IAnalyticsSink {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, collectEvents, true)

public:
    AnalyticsSinkKind Kind() const override { return AnalyticsSinkKind::Local; }
    void EnqueueEvent(const CommonAnalyticsEventData& event) override { _eventsQueue.push_back(event); }
    void EnqueueUserProperty(const std::string& key, const std::string& value) override {
        _propertiesQueue.emplace_back(key, value);
    }

    /// Logs how much arrived before and after the player was known.
    Q_INVOKABLE void DisplayStats() const;
    /// Logs what has been collected, as JSON, and forgets it.
    Q_INVOKABLE void DumpStats();

protected:
    void Update() override;

private:
    struct Counts {
        int32_t Events = 0;
        int32_t Properties = 0;
    };

    bool _isInitialized = false;
    Counts _preInitialization;
    Counts _postInitialization;
    int32_t _unexpectedUserEvents = 0;
    std::vector<CommonAnalyticsEventData> _eventsQueue;
    std::vector<UserProperty> _propertiesQueue;
    std::vector<CommonAnalyticsEventData> _sentEvents;
    Vantor::OrderedDictionary<std::string, std::string> _sentProperties;
};

} // namespace Client
