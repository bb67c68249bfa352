// The in-house analytics sink: it turns some of the client's events and its user properties into stream records and
// sends them in batches by HTTP PUT to the gateway of the deployment. A record that the gateway does not take is sent
// again, five times at most; a batch that could not reach the gateway at all has not been tried. What is not
// acknowledged is kept across runs, within bounds. The player's game feature for the gateway opens and closes it; once
// the sending has found it closed, it stays stopped for the run.
#pragma once

#include <deque>

#include "client/analytics/sinks/analytics_sink.h"
#include "client/analytics/sinks/api_gateway_records.h"
#include "engine/frame/routine.h"
#include "engine/scene/component.h"

namespace Client {

class ApiGatewaySink : public Engine::Component, public IAnalyticsSink {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(double, sendingIntervalInSeconds, 5)

public:
    static constexpr int32_t MaxAttempts = 5;

    AnalyticsSinkKind Kind() const override { return AnalyticsSinkKind::Internal; }
    /// Throws `ArgumentException`, and queues nothing, when a parameter repeats a name.
    void EnqueueEvent(const CommonAnalyticsEventData& event) override;
    void EnqueueUserProperty(const std::string& key, const std::string& value) override;

    /// Loaded from the preferences on first use.
    const ApiGateway::Metadata& CachedMetadata() { return Meta(); }
    /// What waits for the next batch.
    const std::deque<ApiGateway::StreamRecord>& Queue() const { return _eventsQueue; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ApiGateway::Metadata& Meta();
    ApiGateway::RecordEncoder& Encoder();
    Engine::Routine SendingLoop();
    Engine::Routine SendBatch(std::vector<ApiGateway::StreamRecord> batch);
    void Requeue(ApiGateway::StreamRecord record, bool isAttempt = true);
    void Enqueue(ApiGateway::StreamRecord record);
    void KeepUnacknowledged();

    std::optional<ApiGateway::Metadata> _cachedMetadata;
    std::deque<ApiGateway::StreamRecord> _eventsQueue;
    /// The batch whose reply is awaited.
    std::vector<ApiGateway::StreamRecord> _inFlight;
    /// Whether the queue or the batch changed since they were last kept.
    bool _hasUnkeptChanges = false;
    /// Until then, what an earlier run kept is not written over.
    bool _hasLoadedOutbox = false;
    /// Made when the metadata is first needed, since it reads it.
    std::optional<ApiGateway::RecordEncoder> _encoder;
};

} // namespace Client
