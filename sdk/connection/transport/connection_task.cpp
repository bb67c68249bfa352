/*
 * Runs one stream connection as a coroutine on its own strand. After opening the stream and
 * queueing the client hello, it repeats a cycle: check the deadlines, settle a finished write or
 * read, start the next ones, ping, warn, then sleep until something happens. One read and one
 * write at most are in flight. Incoming bytes must bring the protocol header, then packets, the
 * first message being the server hello; outgoing bytes come from the queue in the shared state.
 * Any step may throw to end the loop, and `Run` turns that into a single `OnError`.
 */
#include "sdk/connection/transport/connection_task.h"

#include <algorithm>

#include "sdk/connection/transport/network/network_error_logging.h"
#include "sdk/connection/transport/packet_reader.h"
#include "sdk/connection/transport/stream_transport_state.h"
#include "sdk/connection/transport/wire_protocol.h"
#include "sdk/core/async/task_combinators.h"

namespace Vantor {
namespace {

using Counters = StreamTransportState::Counters;
using MessageKind = OutgoingQueue::MessageKind;
using NetworkErrorLoggingUtil::GetMinimalDescription;

/// The session's watchdog relies on hearing from the task this often.
constexpr VantDuration MaxCycleInterval = VantDuration::FromSeconds(5);
/// How long a read and a write still in flight at the end, together, may take to finish before the stream closes.
constexpr VantDuration LastOperationsGrace = VantDuration::FromSeconds(1);
// Stands for the end of a timer that is stopped or infinite, so that a minimum over several
// deadlines passes it over.
constexpr VantDuration Never = VantDuration::FromMilliseconds(std::numeric_limits<int64_t>::max());
constexpr uint32_t KeepalivePingValue = 1;

/// A deadline in uptime, which the loop polls.
class Timer {
public:
    explicit Timer(VantDuration duration) : _duration(duration) {}

    // Starting a running timer moves its deadline. The infinite setting is a marker and is not
    // added to `now`; such a timer counts as running but does not run out.
    void Start(VantDuration now) { _endsAt = _duration == StreamTransportConfig::Infinite ? Never : now + _duration; }
    void Stop() { _endsAt.reset(); }
    bool IsRunning() const { return _endsAt.has_value(); }
    VantDuration EndsAt() const { return _endsAt.value_or(Never); }
    // The deadline itself counts as run out: a 10 s timer started at 3 s is over at exactly 13 s.
    // The loop sleeps until that very moment, and with a strict comparison it could wake there and
    // find nothing to do.
    bool HasRunOut(VantDuration now) const { return EndsAt() <= now; }

private:
    VantDuration _duration;
    std::optional<VantDuration> _endsAt;
};

/// The warning that an operation takes long. Only one that has begun is ended.
class DurationWarning {
public:
    explicit DurationWarning(VantDuration after) : _timer(after) {}

    void Start(VantDuration now) { _timer.Start(now); }
    VantDuration DueAt() const { return _timer.EndsAt(); }

    /// Whether the warning begins now. One that is due stays pending until it may be raised.
    bool Begins(VantDuration now, bool mayRaise) {
        if (_timer.HasRunOut(now)) {
            // A stopped timer reports `Never`. Left running, it would make the loop wake again and
            // again for a warning that may not be raised yet.
            _timer.Stop();
            _phase = Phase::Pending;
        }
        if (_phase != Phase::Pending || !mayRaise) return false;
        _phase = Phase::Begun;
        return true;
    }

    /// The operation has completed. Whether a warning ends with it.
    bool Settle() {
        _timer.Stop();
        // Back to quiet from any phase. A warning that was still pending disappears without an
        // end, since its begin was not announced.
        return std::exchange(_phase, Phase::Quiet) == Phase::Begun;
    }

private:
    enum class Phase { Quiet, Pending, Begun };

    Timer _timer;
    Phase _phase = Phase::Quiet;
};

/// Tells the server that a connection which came too late is not wanted, so that it does not count as a failure there.
Task<> AbandonConnectionStream(Task<OpenedStream> opening, VantTime startedAt) {
    // Filled in before the wait, so the server can tell when the client gave up from when the late
    // stream was ready. If no stream opens, nothing is sent.
    const auto abandon = MakeShared<Handshake::ClientAbandon>();
    abandon->ConnectionStartedAt = startedAt;
    abandon->ConnectionAbandonedAt = VantTime::Now();
    abandon->Source = Handshake::ClientAbandon::AbandonSource::PrimaryConnection;

    const OpenedStream opened = co_await opening;
    abandon->AbandonedCompletedAt = VantTime::Now();
    co_await opened.Stream->WriteAsync(WireProtocol::EncodeMessage(*abandon));
}

std::vector<uint8_t> EncodeClientHello(const StreamTransportConfig& config) {
    const Handshake::ClientHello hello(config.Version, config.BuildNumber, config.SupportedLogicVersions,
                                       config.FullProtocolHash, config.CommitId, VantTime::Now(), config.AppLaunchId,
                                       config.ClientSessionNonce, config.ClientSessionConnectionNdx, config.Platform,
                                       config.LoginProtocolVersion);
    return WireProtocol::EncodeMessage(hello);
}

/// Every step ends the connection by throwing: a `TransportFailure` for an error, a cancellation once disposed.
class ConnectionTask {
public:
    // Keeps a plain reference to the state, which `RunOnStrand` holds for the whole run. The
    // transport is held weakly, so a running connection does not keep it alive.
    ConnectionTask(StreamTransportState& state, std::weak_ptr<MessageTransport> transport)
        : _state(state), _transport(std::move(transport)) {}

    Task<> Run(StreamOpener openStream) {
        TransportErrorPtr error;
        try {
            co_await OpenStream(std::move(openStream));
            // Covers the time from the open stream to the complete protocol header, where
            // `TryProcessProtocolHeader` stops it.
            _headerTimeout.Start(Now());
            _state.EnqueueSendBytes(EncodeClientHello(_config), MessageKind::VantMessage);
            while (true) {
                RunCycle();
                co_await WaitForNextCycle();
            }
        } catch (const TransportFailure& failure) {
            error = failure.Error;
        } catch (...) {
            // The cancellation thrown after a disposal lands here as well. It is an expected end,
            // so it is not logged, and `Raise` then drops the error.
            const std::exception_ptr unexpected = std::current_exception();
            if (!IsDisposed()) _state.Log.Warning("unexpected error in message transport: {Exception}", unexpected);
            error = MakeShared<StreamExecutorError>(unexpected);
        }

        // Raised ahead of the grace period, so listeners need not wait for the last operations.
        Raise(&MessageTransport::OnError, error);
        // One deadline for both waits: if the read takes 0.7 s to finish, the write has 0.3 s
        // left. The maximum with zero keeps the second wait from turning negative.
        const VantDuration graceEnd = Now() + LastOperationsGrace;
        if (_read) co_await _state.Tasks.WaitFor(_read, VantDuration::Max(graceEnd - Now(), VantDuration::Zero));
        if (_write) co_await _state.Tasks.WaitFor(_write, VantDuration::Max(graceEnd - Now(), VantDuration::Zero));
    }

private:
    VantDuration Now() const { return _state.Tasks.Uptime(); }
    bool IsDisposed() const { return _disposal.IsCancellationRequested() || _transport.expired(); }

    /// Holds the transport during the call, so that a listener may drop it.
    void Raise(auto MessageTransport::* event, const auto&... args) const {
        const std::shared_ptr<MessageTransport> transport = _transport.lock();
        if (transport && !IsDisposed()) ((*transport).*event).Invoke(args...);
    }

    void RaiseInfo(const TransportInfoPtr& info) const { Raise(&MessageTransport::OnInfo, info); }

    Task<> OpenStream(StreamOpener openStream) {
        _disposal.ThrowIfCancellationRequested();
        const VantTime startedAt = VantTime::Now();
        const CancellationSource abandonment;
        // The opener gets a token of its own, because it has to be cancelled after a timeout or a
        // close too, not just after a disposal.
        const Task<OpenedStream> opening = openStream(abandonment.Token());
        const Task<> closing = _state.Outgoing.WhenClosing();

        const bool isPatient = _config.ConnectTimeout == StreamTransportConfig::Infinite;
        co_await _state.Tasks.WaitFor(WhenAny(opening, closing, _disposal.WhenCancelled()),
                                      isPatient ? Never : _config.ConnectTimeout);
        // The outcome is read from the tasks, not from what ended the wait. An opened stream
        // therefore wins over a close or a timeout at the same moment, and loses only to a
        // disposal.
        if (opening.IsDone() && !IsDisposed()) {
            _opened = opening.Result();
            co_return;
        }

        // The opener may still deliver a stream despite the cancellation, so the opening is
        // followed in the background. This comes before the disposal check, whose throw would
        // otherwise skip it.
        abandonment.Cancel();
        AbandonConnectionStream(opening, startedAt).IgnoreError();
        _disposal.ThrowIfCancellationRequested();
        // With disposal and a close ruled out, time is the one cause left.
        if (closing.IsDone()) FailTransport<EnqueuedCloseError>();
        FailTransport<ConnectTimeoutError>();
    }

    void RunCycle() {
        if (_state.HasReceivedServerHello) RaiseInfo(ThreadCycleUpdateInfo::Instance());
        // Follows the raise, because a listener may have disposed of the transport in it.
        _disposal.ThrowIfCancellationRequested();

        // Deadlines come before finished operations: a read that completes but is looked at past
        // its deadline still counts as timed out.
        if (_headerTimeout.HasRunOut(Now())) FailTransport<HeaderTimeoutError>();
        if (_readTimeout.HasRunOut(Now()) || _unitTimeout.HasRunOut(Now())) FailTransport<ReadTimeoutError>();
        if (_writeTimeout.HasRunOut(Now())) FailTransport<WriteTimeoutError>();
        if (_state.Outgoing.HasOverflowed()) FailOverflow();
        // What was queued before the close is written first. When the last write settles,
        // `StartWrite` finds nothing more, the closing signal wakes the loop at once, and the next
        // cycle ends the connection here.
        if (!_write && _state.Outgoing.IsClosingAndEmpty()) FailTransport<EnqueuedCloseError>();

        if (_write.IsDone()) CompleteWrite();
        if (_read.IsDone()) CompleteRead();
        if (!_write) StartWrite();
        if (!_read) StartRead();
        // Comes after `StartWrite`, so a ping queued here leaves in a later cycle. With no write
        // in flight, `WhenPending` brings that cycle on at once.
        KeepAlive();
        WarnOfStalls();
    }

    Task<size_t> WaitForNextCycle() {
        const VantDuration now = Now();
        // The earliest deadline wins, capped at the cycle interval: at 100 s with a write
        // keepalive due at 103 s it is 103 s, and with nothing due before 105 s it is 105 s. A new
        // timer that the loop must notice belongs in this list.
        const VantDuration wakeAt = std::min({now + MaxCycleInterval, _headerTimeout.EndsAt(), _readTimeout.EndsAt(),
                                              _unitTimeout.EndsAt(), _writeTimeout.EndsAt(), _readKeepalive.EndsAt(),
                                              _writeKeepalive.EndsAt(), _readWarning.DueAt(), _writeWarning.DueAt()});
        // An unending read would collect a watcher from every cycle that timed out, so the timer is in the race itself.
        const TaskCompletionSource<> alarm;
        _alarm = _state.Tasks.StartTimer(wakeAt - now, [alarm] { alarm.SetResult(); });
        std::vector<TaskBase> reasons{alarm.GetTask(), _read, _write, _disposal.WhenCancelled(),
                                      _state.Outgoing.WhenOverflowed()};
        // Left out during a write, when the queue is not taken from. A signal that stays set would
        // then wake the loop without end.
        if (!_write) reasons.insert(reasons.end(), {_state.Outgoing.WhenPending(), _state.Outgoing.WhenClosing()});
        return WhenAny(std::move(reasons));
    }

    void StartWrite() {
        _batch = _state.Outgoing.Take();
        // These wait for no bytes of this batch, and no earlier write is in flight here, so they
        // can be completed at once.
        for (const TaskCompletionSource<>& fence : _batch.LeadingFences) fence.SetResult();
        // `_write` stays empty, which lets the next cycle take from the queue again.
        if (_batch.Bytes.empty()) return;

        _state.Count(&Counters::WritesStarted);
        // Taken before the bytes are moved away; `CompleteWrite` needs it for the counter.
        _numBytesInWrite = _batch.Bytes.size();
        _write = _opened.Stream->WriteAsync(std::move(_batch.Bytes));
        // `CompleteWrite` reads the error while the loop runs. A write that fails after the loop
        // has ended has no such reader.
        _write.IgnoreError();
        _writeTimeout.Start(Now());
        _writeWarning.Start(Now());
        // The write is itself a sign of life. `CompleteWrite` starts the timer again, so it
        // measures the quiet time between writes.
        _writeKeepalive.Stop();
    }

    // Reported as a failed write, so listeners see the same kind of error as when the stream
    // refuses the bytes.
    [[noreturn]] void FailOverflow() const {
        const InvalidOperationException overflow(
            Format("More than {0} bytes wait to be written", OutgoingQueue::MaxQueuedBytes));
        _state.Log.Debug("message transport closing due to write error: {Exception}", overflow.what());
        FailTransport<StreamIOFailedError>(StreamIOFailedError::OpType::Write, std::make_exception_ptr(overflow));
    }

    void CompleteWrite() {
        // Emptied before the error is looked at: `StartWrite` may then begin anew, and after a
        // failure `Run` does not wait for it again.
        if (const std::exception_ptr error = std::exchange(_write, {}).Error()) {
            _state.Log.Debug("message transport closing due to write error: {Exception}", GetMinimalDescription(error));
            FailTransport<StreamIOFailedError>(StreamIOFailedError::OpType::Write, error);
        }

        _state.Count(&Counters::WritesCompleted);
        _state.Count(&Counters::VantMessagesWritten, _batch.NumVantMessages);
        _state.Count(&Counters::PacketsWritten, _batch.NumPackets);
        _state.Count(&Counters::BytesWritten, _numBytesInWrite);
        // Completed here and not in `StartWrite`, because they stand for the bytes of this batch.
        for (const TaskCompletionSource<>& fence : _batch.TrailingFences) fence.SetResult();

        _writeTimeout.Stop();
        if (_writeWarning.Settle()) RaiseInfo(WriteDurationWarningInfo::ForEnd());
        _writeKeepalive.Start(Now());
    }

    void StartRead() {
        _state.Count(&Counters::ReadsStarted);
        _read = _opened.Stream->ReadAsync(_incoming.FreeSpace());
        _read.IgnoreError();
        // `CompleteRead` need not stop this timer, because the same cycle starts the next read and
        // with it the timer. It thus limits the silence between two arrivals, not the length of a
        // packet.
        _readTimeout.Start(Now());
        _readWarning.Start(Now());
        _readKeepalive.Start(Now());
    }

    void CompleteRead() {
        const Task<std::vector<uint8_t>> read = std::exchange(_read, {});
        if (const std::exception_ptr error = read.Error()) {
            _state.Log.Debug("message transport closing due to read error: {Exception}", GetMinimalDescription(error));
            FailTransport<StreamIOFailedError>(StreamIOFailedError::OpType::Read, error);
        }
        // A read that succeeds with no bytes is the end of the stream.
        if (read.Result().empty()) FailTransport<StreamClosedError>();

        _state.Count(&Counters::ReadsCompleted);
        _state.Count(&Counters::BytesRead, read.Result().size());
        if (_readWarning.Settle()) RaiseInfo(ReadDurationWarningInfo::ForEnd());

        _incoming.Append(read.Result());
        bool hasCompletedUnit = false;
        if (!_hasProtocolHeader) {
            // An incomplete header stays in the buffer until more bytes arrive. Once it is
            // complete, whatever followed it in the same read goes on to the packet loop.
            if (!TryProcessProtocolHeader()) return TimeUnitInArrival(hasCompletedUnit);
            hasCompletedUnit = true;
        }
        // One read can complete several packets and leave part of another, which waits in the
        // buffer for the next read.
        while (const std::optional<WirePacket> packet = _incoming.TryReadPacket()) {
            hasCompletedUnit = true;
            ProcessPacket(*packet);
        }
        TimeUnitInArrival(hasCompletedUnit);
    }

    /// A server that sends a byte now and then keeps every read short, so a packet as a whole may take no longer than
    /// one read could stay pending.
    void TimeUnitInArrival(bool hasCompletedUnit) {
        // With a 30 s limit, a packet begun at 10 s must be complete by 40 s, and bytes arriving
        // at 20 s do not extend that. If it completes at 38 s along with the start of the next
        // packet, the timer stops and restarts, now ending at 68 s.
        if (hasCompletedUnit || !_incoming.IsAmidUnit()) _unitTimeout.Stop();
        if (_incoming.IsAmidUnit() && !_unitTimeout.IsRunning()) _unitTimeout.Start(Now());
    }

    bool TryProcessProtocolHeader() {
        if (!_incoming.TryReadProtocolHeader(_config.GameMagic)) return false;

        _hasProtocolHeader = true;
        _headerTimeout.Stop();
        _writeKeepalive.Start(Now());
        return true;
    }

    void ProcessPacket(const WirePacket& packet) {
        _state.Count(&Counters::PacketsRead);
        switch (packet.Type) {
            // Its arrival was enough: the next read restarts the read timers. The payload is not
            // compared with the ping that was sent.
            case WirePacketType::PingResponse: return;
            case WirePacketType::Ping: return AnswerPing(packet.Payload);
            case WirePacketType::Message: return Deliver(Decode(packet.Payload));
            default: FailWireFormat(Format("unrecognized WirePacketType: {0}", packet.Type));
        }
    }

    [[noreturn]] static void FailWireFormat(std::string reason) {
        FailTransport<WireFormatError>(std::make_exception_ptr(InvalidOperationException(std::move(reason))));
    }

    void AnswerPing(std::span<const uint8_t> payload) {
        // The payload goes back unchanged. It is only queued here, and `StartWrite` takes it later
        // in the same cycle if no write is in flight.
        _state.EnqueueSendBytes(WireProtocol::EncodePacket(WirePacketType::PingResponse, payload), MessageKind::Pong);
        // A flood of pings ends here, not after the rest of what has been read.
        if (_state.Outgoing.HasOverflowed()) FailOverflow();
    }

    static MessagePtr Decode(std::span<const uint8_t> payload) {
        try {
            return WireProtocol::DecodeMessage(payload);
        } catch (const std::exception&) {
            // Without this, `Run` would log a malformed message as unexpected and report a
            // `StreamExecutorError`.
            FailTransport<WireFormatError>(std::current_exception());
        }
    }

    void Deliver(const MessagePtr& message) {
        _state.Count(&Counters::VantMessagesRead);
        if (_state.HasReceivedServerHello) {
            if (!message) FailWireFormat("The packet holds no message");
            Raise(&MessageTransport::OnReceive, message);
        } else {
            const auto* hello = message.As<Handshake::ServerHello>();
            if (!hello) FailTransport<MissingHelloError>();
            _state.HasReceivedServerHello = true;
            Raise(&MessageTransport::OnConnect, *hello, _opened.Report);
            // Reports a cycle right after the connect instead of leaving listeners to wait for the
            // next one.
            RaiseInfo(ThreadCycleUpdateInfo::Instance());
        }
        _state.Count(&Counters::VantMessagesReceived);
        // Ends the packet loop when a listener has disposed of the transport, so the remaining
        // packets of this read are not processed.
        _disposal.ThrowIfCancellationRequested();
    }

    /// Either ping does the other's job too, so it holds the other timer back.
    void KeepAlive() {
        const VantDuration now = Now();
        // Checked first: if both timers run out in the same cycle, this branch stops the read
        // timer and a single ping is sent. The next `StartRead` sets the read timer going again.
        if (_writeKeepalive.HasRunOut(now)) {
            _state.EnqueueSendBytes(WireProtocol::EncodePing(KeepalivePingValue), MessageKind::Ping);
            _writeKeepalive.Start(now);
            _readKeepalive.Stop();
        }
        if (_readKeepalive.HasRunOut(now)) {
            _state.EnqueueSendBytes(WireProtocol::EncodePing(KeepalivePingValue), MessageKind::Ping);
            _readKeepalive.Start(now);
            // During a write this timer is normally stopped, and starting it here would undo that;
            // `CompleteWrite` does it in time.
            if (_writeKeepalive.IsRunning()) _writeKeepalive.Start(now);
        }
    }

    void WarnOfStalls() {
        // Before the server hello a due warning stays pending. If the write is still in flight
        // when the hello arrives, its warning begins in that same cycle.
        const bool isConnected = _state.HasReceivedServerHello;
        if (_readWarning.Begins(Now(), isConnected)) RaiseInfo(ReadDurationWarningInfo::ForBegin());
        if (_writeWarning.Begins(Now(), isConnected)) RaiseInfo(WriteDurationWarningInfo::ForBegin());
    }

    // Has to stay the first member: the initializers of `_config`, `_disposal` and the timers read
    // from it or from each other in declaration order.
    StreamTransportState& _state;
    const StreamTransportConfig& _config = _state.Config;
    const CancellationToken _disposal = _state.Disposal.Token();
    const std::weak_ptr<MessageTransport> _transport;
    OpenedStream _opened;
    Subscription _alarm;

    PacketReader _incoming;
    bool _hasProtocolHeader = false;
    Timer _headerTimeout{_config.HeaderReadTimeout};

    Task<std::vector<uint8_t>> _read;
    Timer _readTimeout{_config.ReadTimeout};
    /// Runs while the header or a packet has arrived in part.
    Timer _unitTimeout{_config.ReadTimeout};
    Timer _readKeepalive{_config.ReadKeepaliveInterval};
    DurationWarning _readWarning{_config.WarnAfterReadDuration};

    Task<> _write;
    // Kept until the write completes, for its trailing fences and its counts. Its bytes have been
    // moved to the stream by then.
    WriteBatch _batch;
    size_t _numBytesInWrite = 0;
    Timer _writeTimeout{_config.WriteTimeout};
    Timer _writeKeepalive{_config.WriteKeepaliveInterval};
    DurationWarning _writeWarning{_config.WarnAfterWriteDuration};
};

Task<> RunOnStrand(std::shared_ptr<StreamTransportState> state, std::weak_ptr<MessageTransport> transport,
                   StreamOpener openStream) {
    // What follows runs on the strand, so the members of `ConnectionTask` need no lock.
    co_await SwitchTo(MakeStrand(state->Tasks.Workers()));
    ConnectionTask connection(*state, std::move(transport));
    co_await connection.Run(std::move(openStream));
}

} // namespace

void StartConnectionTask(std::shared_ptr<StreamTransportState> state, std::weak_ptr<MessageTransport> transport,
                         StreamOpener openStream) {
    // Nobody awaits this task. Listeners learn of the end through `OnError`.
    RunOnStrand(std::move(state), std::move(transport), std::move(openStream));
}

} // namespace Vantor
