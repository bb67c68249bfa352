// The in-house gateway sink: the records that it makes of the client's events, and the batches of a real play that
// reach a loopback gateway, which takes them, refuses some of them or all, and stays closed when the gate is.
#include "client/analytics/sinks/api_gateway_sink.h"

#include <QCoreApplication>
#include <QThread>
#include <nlohmann/json.hpp>
#include <set>

#include "client/app/deployment/deployment_config.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_request.h"
#include "logic/player/player_identity.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/http/curl_http_client.h"
#include "sdk/core/text/byte_text.h"
#include "tests/support/client/board_test.h"
#include "tests/support/client/view_test.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace ApiGateway;
using namespace GameLogic;
/// In the order of the wire.
using json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Vantor::VantTime;

// Undoes the encoder's last step: a record's data is base64 over JSON text. Text that is not JSON
// throws here and fails the test.
json Decoded(const std::string& data) {
    const std::vector<uint8_t> bytes = Vantor::FromBase64String(data);
    return json::parse(std::string(bytes.begin(), bytes.end()));
}

class ApiGatewayRecordsTest : public ViewTest {
protected:
    ApiGatewayRecordsTest() {
        metadata.InitializedFromPlayer = true;
        metadata.AssociationId = "assoc-7";
        // The largest unsigned 64-bit number. It has to come out digit for digit as text, which a
        // signed or floating-point conversion on the way would spoil.
        metadata.SessionId = 18446744073709551615u;
    }

    /// The payload of the record that the event makes, or null when it makes none.
    json PayloadOf(const CommonAnalyticsEventData& event) {
        // An event that makes no record gives a null JSON value, which prints as "null" and so
        // equals the cases whose payload is nullptr.
        const std::optional<StreamRecord> record = encoder.ToEvent(event);
        return record ? Decoded(record->Data)["payload"] : json();
    }

    static CommonAnalyticsEventData Event(AnalyticsEventType type, AnalyticsParameters parameters = {},
                                          std::optional<std::string> name = std::nullopt) {
        CommonAnalyticsEventData event(type, std::move(name));
        event.Parameters = std::move(parameters);
        return event;
    }

    // Has to be declared before the encoder, which is built from it. The encoder sees later
    // changes too: the constructor's body fills these fields after the encoder exists, and a test
    // clears the player flag later still.
    Metadata metadata;
    RecordEncoder encoder{metadata, Vantor::RandomPCG::CreateFromSeed(3)};
};

TEST_F(ApiGatewayRecordsTest, EachTakenTypeBecomesItsPayload) {
    CommonAnalyticsEventData purchase = Event(AnalyticsEventType::PurchaseEvent);
    purchase.ItemName = "gems_s";
    purchase.PurchaseIndex = 3;
    // Copied once the item and index are set, so it differs from the purchase in its placement
    // alone, a number where text is expected.
    CommonAnalyticsEventData placedByNumber = purchase;
    placedByNumber.Parameters = {{"placement", int32_t(4)}};
    CommonAnalyticsEventData revenue = Event(AnalyticsEventType::RevenueEvent);
    revenue.CurrencyCost = {"EUR", "4.99"};

    // Values reach the payload as text: true becomes "True", 12 becomes "12", 1.5 becomes "1.5"
    // and an empty value "null". An event's own parameters come first, then its id if it has one,
    // then the association id and the event's name.
    const struct {
        const char* name;
        CommonAnalyticsEventData event;
        json payload;
    } cases[] = {
        {"the daily tasks keep their local time",
         Event(AnalyticsEventType::DailyTaskUIOpened, {{"local_datetime", std::string("2026-12-29 08:00")}}),
         {{"association_id", "assoc-7"}, {"analytics_event_name", "daily_task_ui_opened"}}},
        {"a purchase without a placement",
         purchase,
         {{"item_name", "gems_s"},
          {"iap_platform_id", "null"},
          {"index_of_purchase", "3"},
          {"transaction_id", "null"},
          {"purchase_error", "null"},
          {"placement", "Unknown"},
          {"association_id", "assoc-7"},
          {"analytics_event_name", "iap_purchased"}}},
        {"a placement that is no text", placedByNumber, nullptr},
        {"a dialogue's view, its id after its own",
         Event(AnalyticsEventType::DialogueView, {{"skipped", true}, {"line", int64_t(12)}, {"none", {}}}, "intro"),
         {{"skipped", "True"},
          {"line", "12"},
          {"none", "null"},
          {"id", "intro"},
          {"association_id", "assoc-7"},
          {"analytics_event_name", "dialogue_view"}}},
        {"revenue",
         revenue,
         {{"item", "null"},
          {"transaction_id", "null"},
          {"currency", "EUR"},
          {"amount", "4.99"},
          {"association_id", "assoc-7"},
          {"analytics_event_name", "af_revenue"}}},
        {"a board change, by its own name",
         Event(AnalyticsEventType::MergeBoardTransition, {{"to", std::string("Garage")}, {"after", 1.5}},
               "merge_board_transition"),
         {{"to", "Garage"},
          {"after", "1.5"},
          {"association_id", "assoc-7"},
          {"analytics_event_name", "merge_board_transition"}}},
        {"a story step",
         Event(AnalyticsEventType::StoryStepCompleted, {}, "s1"),
         {{"id", "s1"}, {"association_id", "assoc-7"}, {"analytics_event_name", "story"}}},
        {"a currency gain is not the gateway's", Event(AnalyticsEventType::CurrencyGainEvent), nullptr},
    };
    for (const auto& [name, event, payload] : cases) {
        SCOPED_TRACE(name);
        json expected = payload;
        // The nullptr in this row is only a placeholder. The expected payload is the plain
        // purchase's with one change: a placement that is present but no text gives "null", while
        // a missing one gives "Unknown".
        if (std::string(name) == "a placement that is no text") {
            expected = PayloadOf(purchase);
            expected["placement"] = "null";
        }
        // Comparing the printed text also holds the order of the keys, which the ordered JSON type
        // keeps as they were inserted.
        EXPECT_EQ(PayloadOf(event).dump(), expected.dump());
    }
}

TEST_F(ApiGatewayRecordsTest, ARecordCarriesItsTimeIdsAndEnvironment) {
    CommonAnalyticsEventData story = Event(AnalyticsEventType::StoryStepCompleted, {}, "s1");
    // A fixed time makes the results exact: 1000 milliseconds print as one second past the epoch,
    // and the same 1000 opens the unique id.
    story.EventTimestamp = VantTime::FromMillisecondsSinceEpoch(1000);
    const StreamRecord record = *encoder.ToEvent(story);
    const json event = Decoded(record.Data);

    std::vector<std::string> keys;
    for (const auto& [key, value] : event.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("timestamp", "unique_id", "payload", "source", "session_id", "environment"));
    EXPECT_EQ(event["timestamp"], "1970-01-01 00:00:01.000 Z");
    EXPECT_THAT(event["unique_id"].get<std::string>(), testing::MatchesRegex("1000_[0-9]+"));
    EXPECT_EQ(event["source"], "Client");
    EXPECT_EQ(event["session_id"], "18446744073709551615");
    EXPECT_EQ(event["environment"], DeploymentConfig::Selected().Id);
    EXPECT_EQ(record.PartitionKey, "assoc-7_" + event["unique_id"].get<std::string>());
    // Encoding the same event twice gives two ids, since the part after the time is drawn anew.
    // The tests that look for duplicates at the gateway count on this.
    EXPECT_NE(Decoded(encoder.ToEvent(story)->Data)["unique_id"], event["unique_id"]);
}

TEST_F(ApiGatewayRecordsTest, ARepeatedNameFailsTheRecord) {
    // The event's name is written as "id", so a parameter called "id" clashes with it. The second
    // case clashes with the association id that the encoder adds itself. Both throw instead of
    // letting one value replace the other.
    EXPECT_THROW(encoder.ToEvent(Event(AnalyticsEventType::AudioChanged, {{"id", std::string("x")}}, "music")),
                 Vantor::ArgumentException);
    EXPECT_THROW(encoder.ToEvent(Event(AnalyticsEventType::SurveyReady, {{"association_id", std::string("x")}})),
                 Vantor::ArgumentException);
}

TEST_F(ApiGatewayRecordsTest, BeforeAnyPlayerOnlyAFailedConnectionIsSent) {
    // Cleared after the encoder was built, which works because the encoder reads the metadata anew
    // for each record.
    metadata.InitializedFromPlayer = false;
    EXPECT_TRUE(PayloadOf(Event(AnalyticsEventType::StoryStepCompleted, {}, "s1")).is_null());
    EXPECT_THAT(LogLines(), Contains("[AwsApiGwSink] PlayerModel is not available, story cannot be sent and is lost."));
    EXPECT_FALSE(encoder.ToUserProperty("localization_language", "en"));

    // A failed connection can happen before there is a player, so this type passes the check that
    // stops the story step above, and it still carries the association id.
    const json sent = PayloadOf(Event(AnalyticsEventType::ConnectionFailed, {}, "connection_failed"));
    EXPECT_EQ(sent["association_id"], "assoc-7");
    EXPECT_EQ(sent["analytics_event_name"], "connection_failed");
}

TEST_F(ApiGatewayRecordsTest, AUserPropertyIsSentAsItIs) {
    const json payload = Decoded(encoder.ToUserProperty("localization_language", "de")->Data)["payload"];
    EXPECT_EQ(payload.dump(),
              R"({"association_id":"assoc-7","analytics_event_name":"SetUserProperty","key":"localization_language",)"
              R"("value":"de"})");
    // A property without a value is sent as a real JSON null, unlike an event's empty parameter,
    // which becomes the text "null".
    EXPECT_EQ(Decoded(encoder.ToUserProperty("mood", std::nullopt)->Data)["payload"]["value"], nullptr);
}

TEST_F(ApiGatewayRecordsTest, AReplyNamesTheRecordsThatFailed) {
    const std::optional<StreamReply> reply =
        StreamReply::Parse(R"({"FailedRecordCount":1,"Records":[{"SequenceNumber":"1"},{"ErrorCode":"Busy"},)"
                           R"({"ErrorCode":""}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->FailedRecordCount, 1);
    // There is one entry for each record, in the order sent, and a record without an error code
    // leaves nullopt in its place. The position is what links a failure to its record.
    EXPECT_THAT(reply->ErrorCodes, ElementsAre(std::nullopt, "Busy", ""));
    // An empty body gives no reply, while text that is not JSON, or JSON of the wrong shape,
    // throws. A caller has to handle both outcomes.
    EXPECT_FALSE(StreamReply::Parse(""));
    EXPECT_ANY_THROW(StreamReply::Parse("<html>"));
    EXPECT_ANY_THROW(StreamReply::Parse("[1]"));
    // A reply that counts a failure but lists no records cannot say which one failed, so it is not
    // complete. With a count of 0 the list is not needed, even for two records.
    EXPECT_FALSE(StreamReply::Parse(R"({"FailedRecordCount":1})")->IsCompleteFor(1));
    EXPECT_TRUE(StreamReply::Parse(R"({"FailedRecordCount":0})")->IsCompleteFor(2));
}

TEST_F(ApiGatewayRecordsTest, TheOutboxKeepsTheNewestRecordsWithinItsBounds) {
    std::vector<StreamRecord> records;
    // One record more than the limit is saved, so the oldest, "0", is dropped and "1" becomes the
    // front. The retry count of 2 survives the file, so a restart does not give a record fresh
    // tries.
    for (size_t i = 0; i < Outbox::MaxRecords + 1; ++i) records.push_back({std::to_string(i), "data", 2});
    Outbox::Save(records);
    std::vector<StreamRecord> kept = Outbox::Load();
    ASSERT_EQ(kept.size(), Outbox::MaxRecords);
    EXPECT_EQ(kept.front().PartitionKey, "1");
    EXPECT_EQ(kept.back().RetryCount, 2);

    // The two data strings alone fill the byte limit, and their keys push the pair over it. The
    // older record goes, and the newer one is kept whole.
    Outbox::Save({{"old", std::string(Outbox::MaxBytes / 2, 'a')}, {"new", std::string(Outbox::MaxBytes / 2, 'b')}});
    kept = Outbox::Load();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().PartitionKey, "new");

    // Broken JSON, such as a write that was cut short would leave, loads as an empty outbox
    // instead of throwing. So does a deleted file.
    Vantor::FileSystem::Current().WriteAllText(Outbox::Path(), "{\"Records\":[{\"Data\":");
    EXPECT_TRUE(Outbox::Load().empty());
    Outbox::Delete();
    EXPECT_TRUE(Outbox::Load().empty());
}

/// The real HTTP client, which tells whether a request that the game sent is still on its way.
class WatchedWebClient final : public Vantor::IHttpClient {
public:
    Vantor::Task<Vantor::HttpResponse> SendAsync(Vantor::HttpRequest request,
                                                 Vantor::CancellationToken token) override {
        Vantor::Task<Vantor::HttpResponse> sent = _http.SendAsync(std::move(request), std::move(token));
        // The kept copy and the returned task stand for the same request, so its end can be seen
        // here while the game awaits it.
        _sent.push_back(sent);
        return sent;
    }

    bool IsSending() {
        // Finished tasks are dropped on each call, so the list holds only what was still under way
        // at the last look. Failed requests have to count as done as well, or a closed gateway
        // would block the wait for good.
        std::erase_if(_sent, [](const Vantor::Task<Vantor::HttpResponse>& task) { return task.IsDone(); });
        return !_sent.empty();
    }

private:
    Vantor::CurlHttpClient _http;
    std::vector<Vantor::Task<Vantor::HttpResponse>> _sent;
};

/// A real play whose analytics go to a loopback gateway of the test's own.
class ApiGatewayPlayTest : public BoardTest {
protected:
    static constexpr const char* ApiKey = "key-for-tests";

    // Port 0 lets the system pick a free port. Listening has to begin before the session is
    // configured, because the endpoint is built from the gateway's base address.
    ApiGatewayPlayTest() { EXPECT_TRUE(_gateway.Listen(0)); }

    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        BoardTest::Configure(deployment, environment);
        deployment.Analytics.InternalEnabled = true;
        deployment.Analytics.AwsApiGwEndpoint = _gateway.BaseUrl() + "analytics";
        deployment.Analytics.AwsApiKey = ApiKey;
        deployment.Analytics.AwsStreamName = "vellmoor-client";
        deployment.Analytics.AwsHostname = "gateway.test";
        // Written before the game starts, so a test has to set closedGate ahead of StartGame for
        // it to count.
        if (closedGate) Engine::Preferences::SetInt(Metadata::EnabledKey, 0);
        Engine::SetWebClient(_web);
    }

    /// Lets the game's time pass. A request ends on the HTTP client's own thread, once the gateway has answered on the
    /// event loop, however long that takes on the wall clock: the game's time waits for it, or a slow machine would
    /// see a gateway that does not answer. False when the condition does not hold in time, or a request never ends.
    [[nodiscard]] bool AwaitGateway(const std::function<bool()>& condition, double seconds = 40) {
        // The condition is checked before any time passes, so one that already holds costs
        // nothing. The default of 40 seconds in steps of 0.5 allows 80 rounds, and the last step
        // is followed by one more check after the loop.
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (condition()) return true;
            Advance(0.5);
            const bool ended =
                Vantor::Testing::WaitOnTheWallClock([this] { return !_web->IsSending(); }, std::chrono::seconds(30),
                                                    [] {
                                                        // The gateway answers on this thread's event loop.
                                                        // Without handling events here no reply would be
                                                        // sent, and the wait would run into its 30 seconds.
                                                        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                                                        QThread::msleep(2);
                                                    });
            if (!ended) {
                ADD_FAILURE() << "A request to the gateway did not end";
                return false;
            }
        }
        return condition();
    }

    std::vector<json> Taken() const {
        std::vector<json> records;
        for (const std::string& record : _gateway.TakenRecords()) records.push_back(json::parse(record));
        return records;
    }
    std::vector<std::string> TakenNames() const {
        std::vector<std::string> names;
        for (const json& record : Taken()) {
            const json& payload = record["payload"];
            // User properties share one event name, so they are listed by their key, such as
            // "localization_language"; other records go by the event's name. That name is read as
            // the default even when a key is present, so each record has to carry it.
            names.push_back(payload.value("key", payload["analytics_event_name"].get<std::string>()));
        }
        return names;
    }
    bool HasTaken(const std::string& name) const { return std::ranges::count(TakenNames(), name) > 0; }
    static ApiGatewaySink& Sink() { return *Engine::FindInScene<ApiGatewaySink>(); }

    /// A play that makes records: the board and back, which reports both changes of board.
    void Play() {
        EnterGarage();
        LeaveBoard();
    }

    void ExpectEachRecordOnce() const {
        std::set<std::string> ids;
        for (const json& record : Taken()) {
            // The insert reports false for an id seen before. This finds records that came twice
            // but not ones that are missing, so the tests check for expected names separately.
            EXPECT_TRUE(ids.insert(record["unique_id"].get<std::string>()).second) << record.dump();
        }
    }

    bool closedGate = false;
    SampleWebHost _gateway;
    // The engine is handed this same object, which lets the test ask it whether requests are still
    // running.
    const std::shared_ptr<WatchedWebClient> _web = std::make_shared<WatchedWebClient>();
};

TEST_F(ApiGatewayPlayTest, APlaysRecordsReachTheGatewayAsJsonRecordsOfTheStream) {
    StartGame();
    Play();
    ASSERT_TRUE(
        AwaitGateway([this] { return HasTaken("merge_board_transition") && HasTaken("localization_language"); }));

    const SampleWebHost::Received batch = _gateway.Accepted(SampleWebHost::AnalyticsPath).front();
    EXPECT_EQ(batch.Method, "PUT");
    EXPECT_EQ(batch.Header("x-api-key"), ApiKey);
    EXPECT_EQ(batch.Header("stream-name"), "vellmoor-client");
    EXPECT_EQ(batch.Header("environment"), DeploymentConfig::Selected().Id);
    EXPECT_EQ(batch.Header("host"), "gateway.test");
    EXPECT_EQ(batch.Header("content-type"), "application/json");
    const json envelope = json::parse(batch.Body);
    EXPECT_EQ(envelope["StreamName"], "vellmoor-client");
    // A stream record has three members in the client but two fields on the wire; the retry count
    // is the client's own business.
    EXPECT_EQ(envelope["Records"][0].size(), 2u);

    const std::string association = Player().PlayerIdentity->GetAssociationIdentifier();
    for (const json& record : Taken()) {
        EXPECT_EQ(record["payload"]["association_id"], association);
        // Compared as text, because the session id is sent as a string and not as a JSON number.
        EXPECT_EQ(record["session_id"], std::to_string(Player().SessionToken.Value));
        EXPECT_EQ(record["source"], "Client");
    }
    // The player's level and balances are the gateway's own to know.
    EXPECT_FALSE(HasTaken("player_level"));
    EXPECT_FALSE(HasTaken("saldo_coins"));
    ExpectEachRecordOnce();
}

TEST_F(ApiGatewayPlayTest, RefusedRecordsAreSentAgainAndArriveOnce) {
    // The first batch holds the session's properties; two of them are refused, then a whole batch.
    _gateway.RefuseRecordsOfNextBatch({0, 2});
    _gateway.RefuseBatchesWith(503);
    StartGame();
    Play();
    ASSERT_TRUE(AwaitGateway([this] { return HasTaken("merge_board_transition"); }));
    // An empty queue alone does not show that both refusals have happened. At least three requests
    // are needed: the partly refused batch, the failed one and one that gets through.
    ASSERT_TRUE(AwaitGateway([this] { return Sink().Queue().empty() && _gateway.Requests().size() >= 3; }));
    // The extra 12 seconds give a needless resend time to arrive before the ids are compared.
    Advance(12);

    ExpectEachRecordOnce();
    EXPECT_THAT(TakenNames(), Contains("localization_language"));
    const std::vector<std::string> logs = LogLines();
    // One log line is expected for each refused record, hence two from a single batch.
    EXPECT_EQ(std::ranges::count_if(logs,
                                    [](const std::string& line) {
                                        return line.starts_with("[AwsApiGwSink] Result OK but partial failure");
                                    }),
              2);
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("[AwsApiGwSink] Failed to send event batch [serialized=")));
}

TEST_F(ApiGatewayPlayTest, ARecordIsTriedFiveTimesAndThenDropped) {
    // Five refusals in a row use up the tries of the first batch, so the sixth request is the
    // first that can succeed.
    _gateway.RefuseBatchesWith(500, 5);
    StartGame();
    ASSERT_TRUE(AwaitGateway([this] { return _gateway.Requests().size() >= 5; }));
    const size_t firstBatch = json::parse(_gateway.Requests().front().Body)["Records"].size();
    // Without records in the first batch, the missing property at the end would prove nothing.
    ASSERT_GT(firstBatch, 0u);

    Play();
    ASSERT_TRUE(AwaitGateway([this] { return HasTaken("merge_board_transition"); }));
    Advance(12);
    // The language property went out with the first batch and was dropped with it, while the board
    // changes made later still arrive. One lost batch does not hold up the next.
    EXPECT_FALSE(HasTaken("localization_language"));
}

TEST_F(ApiGatewayPlayTest, AMinuteWithoutTheGatewayLosesNoRecord) {
    StartGame();
    ASSERT_TRUE(AwaitGateway([this] { return HasTaken("localization_language"); }));
    _gateway.Close();
    Play();
    // This wait is meant to fail: it spends 60 seconds of game time, 120 rounds, with the gateway
    // closed. The board changes have to outlast it and arrive once each after the reopening.
    EXPECT_FALSE(AwaitGateway([this] { return HasTaken("merge_board_transition"); }, 60));

    _gateway.Reopen();
    ASSERT_TRUE(AwaitGateway([this] { return HasTaken("merge_board_transition") && Sink().Queue().empty(); }));
    EXPECT_EQ(std::ranges::count(TakenNames(), "merge_board_transition"), 2);
    ExpectEachRecordOnce();
}

TEST_F(ApiGatewayPlayTest, WhatWasNotSentIsSentByTheNextRun) {
    _gateway.Close();
    StartGame();
    Play();
    Advance(6);
    Restart();
    _gateway.Reopen();
    ASSERT_TRUE(
        AwaitGateway([this] { return HasTaken("merge_board_transition") && HasTaken("localization_language"); }));
    // The second run never enters the board, so both changes can only come from the first run, one
    // for going in and one for coming back.
    EXPECT_EQ(std::ranges::count(TakenNames(), "merge_board_transition"), 2);
    ExpectEachRecordOnce();
}

/// A kill leaves only what was written before it: the quit's own keeping of the records never comes.
TEST_F(ApiGatewayPlayTest, WhatAKillLeftUnsentIsSentByTheNextRun) {
    _gateway.Close();
    StartGame();
    Advance(6);
    Play();
    // A single step after the play is all the time the client gets to write the new records down.
    // They have to be in the file by then, not only after a later send or at the quit.
    Step();
    Vantor::FileSystem& files = Vantor::FileSystem::Current();
    ASSERT_TRUE(files.FileExists(Outbox::Path()));
    // The file is copied before the restart and put back during it, so the next run finds what was
    // on disk at this moment, whatever the shutdown wrote over it.
    const std::string left = files.ReadAllText(Outbox::Path());
    RestartAfterACrash([&] { files.WriteAllText(Outbox::Path(), left); });
    _gateway.Reopen();
    ASSERT_TRUE(
        AwaitGateway([this] { return HasTaken("merge_board_transition") && HasTaken("localization_language"); }));
    EXPECT_EQ(std::ranges::count(TakenNames(), "merge_board_transition"), 2);
    ExpectEachRecordOnce();
}

TEST_F(ApiGatewayPlayTest, ABatchWhoseReplyCannotBeReadIsSentAgain) {
    // The two replies are used up in order, one for each of the first two batches: one that is no
    // JSON, and one that counts a failure without listing records. Neither tells what was stored,
    // so both batches go back into the queue whole.
    _gateway.GarbleReplyOfNextBatch("<html>Welcome to the hotel network</html>");
    _gateway.GarbleReplyOfNextBatch(R"({"FailedRecordCount":1})");
    StartGame();
    Play();
    ASSERT_TRUE(AwaitGateway([this] {
        return _gateway.Requests().size() >= 3 && HasTaken("localization_language") &&
               HasTaken("merge_board_transition") && Sink().Queue().empty();
    }));
    // This holds only because the gateway does not count a garbled batch as taken; otherwise each
    // resend would show up as a duplicate.
    ExpectEachRecordOnce();
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("[AwsApiGwSink] Result unreadable, requeueing events")));
}

TEST_F(ApiGatewayPlayTest, WithTheGateClosedNothingIsSent) {
    closedGate = true;
    StartGame();
    Play();
    // The wait has to run its full 20 seconds without a single request. The warning checked next
    // shows that the sink was running and emptied its queues, so the silence does not come from a
    // play that made no records.
    EXPECT_FALSE(AwaitGateway([this] { return !_gateway.Requests().empty(); }, 20));
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("sending is not allowed for AWS GW, flushing queues")));
}

} // namespace
} // namespace Client
