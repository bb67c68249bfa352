// Observers of a journal. A listener overrides the hooks it needs; its owner can pause it, and it can switch itself off
// for good once it has made its report.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "sdk/core/logging/log_channel.h"
#include "sdk/core/pointers.h"
#include "sdk/model/actions/action_result.h"
#include "sdk/model/journal/journal_position.h"
#include "sdk/model/journal/state_checksum.h"

namespace Vantor {

class ModelAction;
class ModelJournal;

/// The staged model as the journal has just hashed it. Empty, with checksum 0, when the journal computes no checksums.
struct ChecksummedState {
    uint32_t Checksum = 0;
    std::span<const uint8_t> Bytes;
};

class ModelJournalListenerBase {
public:
    using ActionPtr = Shared<const ModelAction>;

    ModelJournalListenerBase(const ModelJournalListenerBase&) = delete;
    ModelJournalListenerBase& operator=(const ModelJournalListenerBase&) = delete;
    virtual ~ModelJournalListenerBase() = default;

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);
    bool IsPausedOrDisabled() const { return _isPaused || _isDisabled; }

    void OnAttach(ModelJournal& journal);

    /// How the journal calls a hook. `lentState` spares the hook a serialization, and is valid only during the call.
    template <typename Hook>
    void Notify(const Hook& hook, const std::optional<ChecksummedState>& lentState) {
        _ownedChecksum.reset();
        if (IsPausedOrDisabled()) return;
        _leasedState = lentState;
        hook(*this);
        _leasedState.reset();
    }

    virtual void AfterSetup() {}
    virtual void BeforeTick(int32_t /*tick*/) {}
    virtual void AfterTick(int32_t /*tick*/, VantActionResult /*result*/) {}
    virtual void BeforeAction(const ActionPtr& /*action*/) {}
    virtual void AfterAction(const ActionPtr& /*action*/, VantActionResult /*result*/) {}
    virtual void BeforeCommit() {}
    virtual void AfterCommit() {}
    virtual void BeforeRollback() {}
    virtual void AfterRollback() {}
    virtual void OnCommitCheckpointDrift(const IModel& /*stagedModel*/, uint32_t /*stagedModelChecksum*/,
                                         const IModel& /*rerunModel*/, uint32_t /*rerunModelChecksum*/) {}
    virtual void BeforeModifyHistory(const IModel& /*model*/) {}
    virtual void AfterModifyHistory(const IModel& /*model*/) {}
    virtual void BeforeExecuteUnsynchronizedServerActionBlock(const IModel& /*model*/) {}
    virtual void AfterExecuteUnsynchronizedServerActionBlock(const IModel& /*model*/) {}

protected:
    /// `name` is a literal: the listener's class name, for its last words.
    ModelJournalListenerBase(std::string_view name, LogChannel log) : _name(name), _log(std::move(log)) {}

    virtual void OnUnpaused() {}

    const LogChannel& Log() const { return _log; }
    bool IsLeaderJournal() const;
    bool IsFollowerJournal() const;
    const IModel& StagedModel() const;
    Shared<IModel> CheckpointModel() const;
    JournalPosition StagedPosition() const;
    uint32_t StagedChecksumInJournal() const;
    uint32_t CheckpointChecksumInJournal() const;

    /// What the journal lent with this notification; else a serialization of the listener's own, or nothing.
    std::span<const uint8_t> GetStagedModelChecksumSerializationBuffer(bool computeIfNotSupplied);
    uint32_t GetStagedModelChecksum(bool computeIfNotSupplied);

    /// How reports and the timeline history call a tick.
    std::string TickName(int32_t tick) const;
    void DisableAfterError();

private:
    ModelJournal& Journal() const;
    uint32_t UpdateStagedChecksum();

    std::string_view _name;
    LogChannel _log;
    ModelJournal* _journal = nullptr;
    std::optional<ChecksummedState> _leasedState;
    FlatIOBuffer _ownedChecksumSerializationBuffer{JournalUtil::InitialBufferCapacity};
    std::optional<uint32_t> _ownedChecksum;
    bool _isDisabled = false;
    bool _isPaused = false;
};

/// Logs a warning for every tick or action that does not succeed.
class FailingActionWarningListener final : public ModelJournalListenerBase {
public:
    explicit FailingActionWarningListener(LogChannel log);

    void AfterTick(int32_t tick, VantActionResult result) override;
    void AfterAction(const ActionPtr& action, VantActionResult result) override;
};

} // namespace Vantor
