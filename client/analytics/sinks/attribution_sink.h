// Tells the install-attribution service of a few of the client's events, once it knows the player, and turns what
// the service found out about a fresh install into the player's acquisition properties.
#pragma once

#include <deque>

#include "client/analytics/sinks/analytics_sink.h"
#include "engine/frame/routine.h"
#include "engine/platform/attribution.h"
#include "engine/scene/component.h"

namespace Client {

class AppsFlyerSink : public Engine::Component, public IAnalyticsSink, public Engine::Attribution::IConversionListener {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(developmentKey)
    ENGINE_STRING(iOSIdentifier)
    ENGINE_STRING(androidIdentifier)

public:
    AnalyticsSinkKind Kind() const override { return AnalyticsSinkKind::ThirdParty; }
    void EnqueueEvent(const CommonAnalyticsEventData& event) override;
    /// The service hears of the player's properties from elsewhere.
    void EnqueueUserProperty(const std::string&, const std::string&) override {}

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

    bool FullyInitialized() const { return _fullyInitialized; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine IdentifyPlayer();
    void SendEvent(const CommonAnalyticsEventData& event);

    std::deque<CommonAnalyticsEventData> _writeThroughEvents;
    std::deque<CommonAnalyticsEventData> _queuedEvents;
    bool _fullyInitialized = false;
};

} // namespace Client
