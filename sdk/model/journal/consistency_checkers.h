// Journal listeners that test, while a journal runs, the rules on which the checksum protocol rests. They only observe
// and log, and each falls silent after its first report. Every one serializes the model once or twice per operation,
// so they are for development builds.
#pragma once

#include <string>

#include "sdk/model/journal/journal_listener.h"
#include "sdk/model/journal/model_snapshot.h"

namespace Vantor {

/// The model changes only while a tick or an action runs.
class JournalModelOutsideModificationChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelOutsideModificationChecker(LogChannel log);

    void AfterSetup() override { RememberState(); }
    void BeforeTick(int32_t) override { CompareState(); }
    void AfterTick(int32_t, VantActionResult) override { RememberState(); }
    void BeforeAction(const ActionPtr&) override { CompareState(); }
    void AfterAction(const ActionPtr&, VantActionResult) override { RememberState(); }
    void AfterRollback() override { RememberState(); }

private:
    /// Operations have run unseen during the pause.
    void OnUnpaused() override { _before.Clear(); }

    void RememberState();
    void CompareState();

    ModelSnapshot _before;
    ModelSnapshot _after;
};

/// The serialized state reads back to itself.
class JournalModelCloningChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelCloningChecker(LogChannel log);

    void AfterTick(int32_t tick, VantActionResult result) override;
    void AfterAction(const ActionPtr& action, VantActionResult result) override;

private:
    void CheckCloning(std::string_view operationName);

    ModelSnapshot _original;
    ModelSnapshot _cloned;
};

/// The checksums that the journal has recorded are those of its models.
class JournalModelChecksumChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelChecksumChecker(LogChannel log);

    void AfterSetup() override;
    void AfterTick(int32_t tick, VantActionResult result) override;
    void AfterAction(const ActionPtr& action, VantActionResult result) override;
    void AfterCommit() override;

private:
    void CheckCheckpoint(std::string_view eventName);
    void CheckStagedModel(std::string_view eventName);

    FlatIOBuffer _consistencyBuffer{JournalUtil::InitialBufferCapacity};
};

/// An operation gives the same state when it is run again, on a copy without listeners.
class JournalModelRerunChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelRerunChecker(LogChannel log);

    void BeforeTick(int32_t) override { RememberState(); }
    void AfterTick(int32_t tick, VantActionResult result) override;
    void BeforeAction(const ActionPtr&) override { RememberState(); }
    void AfterAction(const ActionPtr& action, VantActionResult result) override;

private:
    void RememberState();
    bool MatchesStagedModel(const IModel& rerun);
    void Report(std::string_view operationName);

    ModelSnapshot _before;
    ModelSnapshot _rerun;
};

/// Executing an action leaves the action's own serialized members as they were.
class JournalModelActionImmutabilityChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelActionImmutabilityChecker(LogChannel log);

    void BeforeAction(const ActionPtr& action) override;
    void AfterAction(const ActionPtr& action, VantActionResult result) override;

private:
    FlatIOBuffer _beforeBuffer{JournalUtil::InitialBufferCapacity};
    FlatIOBuffer _afterBuffer{JournalUtil::InitialBufferCapacity};
};

/// History changes and unsynchronized server actions touch only what the checksum leaves out.
class JournalModelModifyHistoryChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelModifyHistoryChecker(LogChannel log);

    void BeforeModifyHistory(const IModel& model) override;
    void AfterModifyHistory(const IModel& model) override;
    void BeforeExecuteUnsynchronizedServerActionBlock(const IModel& model) override;
    void AfterExecuteUnsynchronizedServerActionBlock(const IModel& model) override;

private:
    void CompareState(const IModel& model, const std::string& changeName);

    ModelSnapshot _before;
    ModelSnapshot _after;
};

/// A follower's staged model is the one that replaying its operations gives.
class JournalModelCommitChecker final : public ModelJournalListenerBase {
public:
    explicit JournalModelCommitChecker(LogChannel log);

    void OnCommitCheckpointDrift(const IModel& stagedModel, uint32_t stagedModelChecksum, const IModel& rerunModel,
                                 uint32_t rerunModelChecksum) override;
};

} // namespace Vantor
