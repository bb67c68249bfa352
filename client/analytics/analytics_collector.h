// Hands the client's analytics events and user properties to every sink that the deployment enables, unless the player
// has opted out. It reports currency changes and discoveries by itself; the rest comes from the builders.
#pragma once

#include "client/analytics/sinks/analytics_sink.h"
#include "client/app/singleton.h"

namespace Client {

class IAnalyticsCollector {
public:
    virtual ~IAnalyticsCollector() = default;

    virtual void RegisterEvent(const CommonAnalyticsEventData& event) = 0;
    virtual void UpdateProperties(const std::vector<UserProperty>& properties) = 0;
};

class AnalyticsCollector : public Singleton<AnalyticsCollector>, public IAnalyticsCollector {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, forceCollection, false)

public:
    // A sink that throws ends the call, and the later sinks miss it.
    void RegisterEvent(const CommonAnalyticsEventData& event) override;
    void UpdateProperties(const std::vector<UserProperty>& properties) override;

protected:
    void OnAwake() override;
    void Start() override;

private:
    bool CollectionAllowed() const;
    Engine::Routine FollowPlayer();
    void ListenTo(const GameLogic::PlayerModel& player);

    /// Components of the same object, in the scene's order.
    std::vector<IAnalyticsSink*> _controlledSinks;
    Vantor::Subscriptions _playerEvents;
};

/// The collector, for passing to a builder.
inline IAnalyticsCollector& Analytics() {
    return *AnalyticsCollector::Instance();
}

} // namespace Client
