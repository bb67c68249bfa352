// Hands about forty kinds of the client's events to the outside app-analytics service, under the service's names, once
// the service is ready and knows the player; user properties go on at once.
#pragma once

#include <deque>

#include "client/analytics/sinks/analytics_sink.h"
#include "engine/frame/routine.h"
#include "engine/platform/app_analytics.h"
#include "engine/scene/component.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class FirebaseSink : public Engine::Component, public IAnalyticsSink {
    Q_OBJECT
    QML_ELEMENT

public:
    struct ServiceEvent {
        std::string Name;
        std::vector<Engine::AppAnalytics::Parameter> Parameters;
    };

    AnalyticsSinkKind Kind() const override { return AnalyticsSinkKind::ThirdParty; }
    void EnqueueEvent(const CommonAnalyticsEventData& event) override;
    void EnqueueUserProperty(const std::string& key, const std::string& value) override;

    /// For the service's initializer to call when the service is ready.
    Q_INVOKABLE void FirebaseInitialized();
    void InitializeFirebasePlayer(const GameLogic::PlayerModel& player);

    /// What the service is told of a record; nothing for a type that it does not hear of.
    static std::optional<ServiceEvent> Map(const CommonAnalyticsEventData& event);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine InitializeWhenReady();

    bool _firebaseInitialized = false;
    bool _sessionInitialized = false;
    std::deque<CommonAnalyticsEventData> _writeThroughEvents;
    std::deque<CommonAnalyticsEventData> _queuedEvents;
};

} // namespace Client
