/*
 * Checks how messages are formatted, filtered and delivered. A message goes from a channel to its
 * handler, which may drop it by level, hold it in a buffer or write it, and a captured log
 * collects the lines that come out. The buffer's deadline runs on a scheduler that the test
 * advances by hand.
 */
#include <gmock/gmock.h>

#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/debug_log.h"
#include "sdk/core/logging/log_handler_forwarding_buffer.h"
#include "sdk/core/logging/vantor_logs.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/manual_scheduler.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Counts its own conversions to text: a printed 1 proves that the messages dropped earlier were
// not formatted.
struct CountsFormatting {
    mutable int Count = 0;
    std::string ToString() const { return std::to_string(++Count); }
};

struct Unprintable {
    std::string ToString() const { throw InvalidOperationException("no"); }
};

TEST(LogTemplateFormatter, NumbersNamedPlaceholders) {
    // A repeated name gets a new number each time, since arguments are matched by position.
    // Existing numbers and doubled braces stay, and an unclosed brace is left as text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{A} {A} {Count:D2}", "{0} {1} {2:D2}"},
        {"{{literal}} {_n1,5}", "{{literal}} {0,5}"},
        {"{1} {Name}", "{1} {0}"},
        {"{Open", "{Open"},
        {"end {", "end {"},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(LogTemplateFormatter::MessageTemplateToFormatString(from), to);
}

TEST(LogTemplateFormatter, NeverThrows) {
    CapturedLog log;
    // There are three arguments for four placeholders, and the last argument throws when printed;
    // both problems end up in the output line.
    log.Channel().Info("{A} {B} {C} {D}", 1, nullptr, Unprintable());
    EXPECT_THAT(log.Lines(), ElementsAre("fmtError{fmt: {A} {B} {C} {D}, args: 1,null,<ToString() failed>}"));
}

TEST(VantorLogs, FiltersByChannelWithoutFormatting) {
    const CapturedLog log;
    ManualScheduler scheduler;
    VantorLogs logs;
    const auto logger =
        std::make_shared<EngineLogger>(LogLevel::Info, EngineLogger::LevelOverrides{{"network", LogLevel::Warning}});
    logs.AddHandler(logger);
    const LogChannel background("network", std::make_shared<LogHandlerForwardingBuffer>(scheduler, logs.Network, 1,
                                                                                        VantDuration::FromSeconds(5)));
    const CountsFormatting value;

    logs.Network.Info("{Value}", value);
    background.Info("{Value}", value);
    logs.Vantor.Info("{Value}", value);
    logs.Network.Error("down");
    logs.RemoveHandler(*logger);
    logs.Network.Error("unheard");

    EXPECT_THAT(log.Lines(), ElementsAre("<b>[vantor]</b> 1", "<b>[network]</b> down"));
    EXPECT_THAT(log.Errors(), ElementsAre("<b>[network]</b> down"));
}

TEST(LogHandlerForwardingBuffer, DropsTheOldestAndFlushesByItselfWhenTheOwnerIsLate) {
    CapturedLog log;
    ManualScheduler scheduler;
    const auto buffer =
        std::make_shared<LogHandlerForwardingBuffer>(scheduler, log.Channel(), 3, VantDuration::FromSeconds(5));
    const LogChannel channel("background", buffer);

    // The buffer holds three messages, so 1 and 2 give way to 4 and 5.
    for (int n = 1; n <= 5; ++n) channel.Info("{N}", std::to_string(n));
    scheduler.Advance(VantDuration::FromSeconds(4));
    buffer->FlushBufferedToSink();
    EXPECT_THAT(log.Lines(), ElementsAre("Too many buffered log messages. Dropped 2", "3", "4", "5"));

    // The owner's flush came at 4 seconds. Nothing appears at 8, so the old deadline at 5 is no
    // longer in force and the late message has five seconds of its own. The second round shows
    // that this also works after a flush by the deadline.
    for (int round = 0; round < 2; ++round) {
        log.Clear();
        channel.Info("late");
        scheduler.Advance(VantDuration::FromSeconds(4));
        EXPECT_THAT(log.Lines(), ElementsAre());
        scheduler.Advance(VantDuration::FromSeconds(1));
        EXPECT_THAT(log.Lines(), ElementsAre(testing::StartsWith("LogBuffer was not flushed by the deadline"), "late"));
    }
}

TEST(CLog, WritesUpToItsLevel) {
    const CapturedLog log;
    CLog::SetLevel(CLogLevel::OnlyErrors);
    // Without arguments the text is not treated as a template, so its braces stay.
    CLog::Error("[TAG] {braces} stay");
    CLog::Warning("dropped");
    CLog::Log("dropped");
    CLog::SetLevel(CLogLevel::All);
    CLog::Warning("[TAG] {0:D2}", 7);
    DebugLog::Error("at {Place}", "home");

    EXPECT_THAT(log.Lines(), ElementsAre("[TAG] {braces} stay", "[TAG] 07", "<<<Error>>> at home"));
    // The debug log's error is missing here: it arrives as an ordinary line with a prefix.
    EXPECT_THAT(log.Errors(), ElementsAre("[TAG] {braces} stay"));
    EXPECT_THAT(log.Warnings(), ElementsAre("[TAG] 07"));
}

} // namespace
} // namespace Vantor
