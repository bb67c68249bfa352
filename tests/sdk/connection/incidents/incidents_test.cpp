/*
 * Follows incident reports from the moment the tracker makes them, through the repository's files,
 * to the uploader's messages. The tests play the server: they dispatch requests and
 * acknowledgements by hand and read the replies from a dispatcher that records what is sent. The
 * uploader acts when Update is called, announcing reports first and sending a requested one after
 * enough time has been passed in. Tracker, uploader and tests share one repository, so a rescan
 * shows what is stored at that point.
 */
#include <gmock/gmock.h>

#include "sdk/connection/connection_types.h"
#include "sdk/connection/incidents/incident_uploader.h"
#include "sdk/connection/incidents/incident_util.h"
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"
#include "tests/support/sdk/memory_file_system.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterConnectionTypes);

using namespace PlayerIncidentUtil;
using testing::IsEmpty;
using testing::SizeIs;

struct RecordingDispatcher : BasicMessageDispatcher {
    using BasicMessageDispatcher::BasicMessageDispatcher;
    std::vector<MessagePtr> Sent;

    bool SendMessageInternal(const MessagePtr& message) override {
        Sent.push_back(message);
        return true;
    }
};

class IncidentsTest : public testing::Test {
protected:
    // The body runs after all members are built, so the uploader already exists when the
    // connection is announced.
    IncidentsTest() {
        repository->ScanPendingReports(nullptr);
        dispatcher.DispatchMessage(MakeShared<ConnectedToServer>());
    }

    std::vector<PlayerIncidentHeader> Stored() { return repository->ScanPendingReports(nullptr); }

    void Request(const std::string& id) {
        dispatcher.DispatchMessage(
            MakeShared<PlayerRequestIncidentReportUploads>(std::vector<Nullable<std::string>>{id}));
    }

    // The reference cast throws if the newest message is not an upload, so a wrong message fails
    // the test instead of being misread.
    Owned<PlayerIncidentReport> LastUpload() {
        const auto& upload = dynamic_cast<const PlayerUploadIncidentReport&>(*dispatcher.Sent.back());
        return DecompressNetworkDeliveredIncident(*upload.Payload).Report;
    }

    CapturedLog log;
    ManualScheduler scheduler;
    // The repository is handed only a path, yet its files turn up here, so this fake must be in
    // place before the repository is built.
    MemoryFileSystem files;
    // Holds the tracker's callback until a test plays the end of the diagnostics. It stays empty,
    // and calling it throws, unless a report has asked for them.
    std::function<void(const NetworkDiagnosticReport&)> finishDiagnostics;
    std::shared_ptr<PlayerIncidentRepository> repository =
        std::make_shared<PlayerIncidentRepository>("/reports", log.Channel());
    std::shared_ptr<PlayerIncidentTracker> tracker = PlayerIncidentTracker::Create(
        repository, log.Channel(),
        {[](IncidentCircumstances&) { return false; }, [this](auto callback) { finishDiagnostics = callback; }});
    RecordingDispatcher dispatcher{log.Channel()};
    PlayerIncidentUploader uploader{*repository, *tracker, dispatcher, log.Channel(), {}};
};

TEST(IncidentIdTest, HoldsABigEndianTimeAndALittleEndianSuffix) {
    const std::string id = EncodeIncidentId(VantTime{1000}, 1);
    // 1000 is 3e8 in hex. The first 16 digits hold it with the highest byte first, so ids sort by
    // time as text; the last 16 hold the suffix 1 with its lowest byte first.
    EXPECT_EQ(id, "00000000000003e80100000000000000");
    EXPECT_EQ(GetOccurredAtFromIncidentId(id), VantTime{1000});
    EXPECT_EQ(GetSuffixFromIncidentId(id), 1u);
    EXPECT_THROW(GetSuffixFromIncidentId("3e8"), ArgumentException);
}

TEST(IncidentReportTest, KindMembersComeBeforeTheBaseAndAMissingStackTraceIsNoReason) {
    PlayerIncidentReport::UnhandledExceptionError report;
    report.IncidentId = EncodeIncidentId(VantTime{1000}, 1);
    report.OccurredAt = VantTime{1000};
    report.ExceptionMessage = "m";
    report.ExceptionName = "N";

    // The expected bytes fix the member order: message, name and missing trace of this kind stand
    // ahead of the id and the other base members.
    EXPECT_EQ(ToHexString(
                  VantSerialization::SerializeTagged<PlayerIncidentReport>(report, VantSerializationFlags::IncludeAll)),
              "0e04"
              "0c02026d"
              "0c0401"
              "0c06024e"
              "0cc80140" +
                  ToHexString(std::span(reinterpret_cast<const uint8_t*>(report.IncidentId.data()), 32)) +
                  "10cc010202d00f11"
                  "12ce0101"
                  "0fd00100"
                  "0fd20100"
                  "0fd40100"
                  "11");
    EXPECT_EQ(report.Header().Reason, "");

    report.StackTrace = "  first line  \nsecond line";
    EXPECT_EQ(report.Header().Reason, "first line");
    // The reason is cut at 256 characters, so one of the 257 is lost.
    report.StackTrace = std::string(257, 'x');
    EXPECT_EQ(report.Header().Reason, std::string(256, 'x'));
}

TEST(IncidentReportTest, TheUploadAndTheReceiverTakeTheSameLargestPayload) {
    std::vector<uint8_t> payload(MaxCompressedPayloadSize);
    EXPECT_NO_THROW(PlayerUploadIncidentReport("id", payload));
    // Zeros are no deflate stream, but they are not refused for their size.
    EXPECT_THAT([&] { DecompressNetworkDeliveredIncident(payload); },
                testing::Not(testing::ThrowsMessage<std::exception>(testing::HasSubstr("too large"))));

    // One byte over the limit is refused at both ends, though with different exception types. Were
    // the limits to differ, a client could send what the receiver rejects.
    payload.push_back(0);
    EXPECT_THROW(PlayerUploadIncidentReport("id", payload), InvalidOperationException);
    EXPECT_THAT([&] { DecompressNetworkDeliveredIncident(payload); },
                testing::ThrowsMessage<ArgumentException>(testing::HasSubstr("too large")));
}

TEST_F(IncidentsTest, ALoggedExceptionIsAnnouncedUploadedAndThenDeleted) {
    // These 200 lines and the exception make 201 entries. The log keeps the newest 200, so line
    // "0" is gone and the report begins with "1".
    for (int line = 0; line < 200; ++line) EngineLog::Write(EngineLogType::Log, std::to_string(line));
    EngineLog::Write(EngineLogType::Exception, "FormatException: no\nsecond line");
    uploader.Update(true, 0);
    const auto header =
        dynamic_cast<const PlayerAvailableIncidentReports&>(*dispatcher.Sent.at(0)).IncidentHeaders->at(0);
    EXPECT_EQ(header.SubType, "FormatException");
    EXPECT_EQ(header.Reason, "FormatException: no");

    Request(*header.IncidentId);
    // The waiting time adds up over calls: 9 is too little, and 1 more reaches the 10 at which the
    // upload goes out.
    uploader.Update(true, 9);
    EXPECT_THAT(dispatcher.Sent, SizeIs(1));
    uploader.Update(true, 1);
    const auto report = LastUpload();
    EXPECT_THAT(*report->ClientLogEntries, SizeIs(200));
    EXPECT_EQ(report->ClientLogEntries->front().Message, "1");

    // Sending does not delete the report. It stays stored until the acknowledgement, so an upload
    // that gets lost can be asked for again.
    EXPECT_THAT(Stored(), SizeIs(1));
    dispatcher.DispatchMessage(MakeShared<PlayerAckIncidentReportUpload>(header.IncidentId));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(IncidentsTest, FiveReportsAreMadeAMinuteAndTheNewestFiveAreKept) {
    // Reports 0 to 4 are made at 0 to 40 seconds, and number 5 at 50 is the sixth within a minute
    // and is dropped. At 60 the first no longer counts, so 6 passes, and as the sixth stored
    // report it pushes out 0, leaving 12346.
    for (int i = 0; i < 6; ++i) {
        tracker->ReportUnhandledException("no colon", std::to_string(i));
        scheduler.Advance(VantDuration::FromSeconds(10));
    }
    EXPECT_TRUE(log.Contains("Dropping UnhandledException incident report due to throttling"));
    tracker->ReportUnhandledException("no colon", "6");

    std::string reasons;
    for (const PlayerIncidentHeader& header : Stored()) reasons += *header.Reason;
    EXPECT_EQ(reasons, "12346");
    EXPECT_EQ(Stored().at(0).SubType, "Unknown");
}

TEST_F(IncidentsTest, ANetworkErrorIsStoredAtOnceAndAnnouncedWithItsDiagnostics) {
    tracker->ReportNetworkError({.ErrorType = "Timeout", .HasNetworkReportSlot = true});
    uploader.Update(true, 0);
    EXPECT_THAT(files.AllFiles(), SizeIs(1));
    EXPECT_THAT(dispatcher.Sent, IsEmpty());

    finishDiagnostics({});
    uploader.Update(true, 0);
    EXPECT_THAT(dispatcher.Sent, SizeIs(1));
    // Four more reports bring the total to exactly five. Had finishing the diagnostics counted as
    // a second report, one of them would have been lost to the limit.
    for (int i = 0; i < 4; ++i) tracker->ReportWatchdogDeadlineExceededError();
    EXPECT_THAT(files.AllFiles(), SizeIs(5)) << "storing it twice must not count twice";
}

TEST_F(IncidentsTest, ADamagedFileBecomesAReportThatSaysSo) {
    files.WriteAllText("/reports/" + EncodeIncidentId(VantTime{1000}, 1) + ".vti", "garbage");
    // This name is no incident id, so the file is skipped. The other one is unreadable too, but
    // its name still yields the time for a replacement header.
    files.WriteAllText("/reports/stray.vti", "garbage");
    const auto headers = Stored();
    ASSERT_THAT(headers, SizeIs(1));
    EXPECT_EQ(headers[0].SubType, "Vantor.InternalReportBroken");
    EXPECT_EQ(headers[0].OccurredAt, VantTime{1000});
}

TEST_F(IncidentsTest, TheServerCannotNameAFileOutsideTheFolder) {
    // With the folder in place the file really exists at the path this id would lead to, so the
    // refusal must come from the id and not from a missing file.
    files.CreateDirectory("/reports/..");
    files.WriteAllText("/reports/../secret.vti", "secret");
    Request("../secret");
    uploader.Update(true, 10);
    dispatcher.DispatchMessage(MakeShared<PlayerAckIncidentReportUpload>("../secret"));

    EXPECT_THAT(dispatcher.Sent, IsEmpty());
    EXPECT_EQ(uploader.GetLoginIncidentReportDebugDiagnostics().UploadUnavailable, 1);
    EXPECT_THAT(files.AllFiles(), SizeIs(1));
}

TEST_F(IncidentsTest, AnOversizedReportIsReplacedByANotice) {
    RandomPCG random = RandomPCG::CreateFromSeed(1);
    // Random bytes hardly compress, so twice the limit stays above it after compression, where
    // zeros would shrink below it. The fixed seed makes each run the same. The stored original is
    // removed without an acknowledgement once the notice is sent.
    std::vector<uint8_t> noise(2 * MaxCompressedPayloadSize);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random.NextUInt());
    tracker->ReportServerStatusHintCorrupt(noise);

    Request(*Stored().at(0).IncidentId);
    uploader.Update(true, 10);
    EXPECT_EQ(LastUpload()->SubType(), "Vantor.IncidentReportTooLarge");
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(IncidentsTest, AFailedSessionStartIsPushedOnlyIfTheServerWantsIt) {
    // With 0 no trailer is made, with 100 one is.
    EXPECT_FALSE(tracker->TryCreateSessionStartAbortTrailer({"Timeout"}, 0, log.Channel()));
    const auto trailer = tracker->TryCreateSessionStartAbortTrailer({"Timeout"}, 100, log.Channel());
    EXPECT_EQ(DecompressNetworkDeliveredIncident(*trailer->Incident).Report->Type(), "SessionStartFailed");
}

} // namespace
} // namespace Vantor
