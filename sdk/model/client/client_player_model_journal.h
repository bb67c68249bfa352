// The leader journal on which the client runs its own player, with the listeners that a session wants on it.
#pragma once

#include <vector>

#include "sdk/model/journal/leader_journal.h"

namespace Vantor {

class IPlayerModelBase;
class ISharedGameConfig;
class ITimelineHistory;

class IClientPlayerModelJournal {
public:
    virtual ~IClientPlayerModelJournal() = default;

    /// The player that the client shows and acts on.
    virtual IPlayerModelBase& StagedModel() const = 0;
    /// A copy of the last state that the server has confirmed.
    virtual Shared<IPlayerModelBase> CheckpointModel() = 0;
    virtual JournalPosition StagedPosition() const = 0;
    /// Where the server has confirmed the player up to.
    virtual JournalPosition CheckpointPosition() const = 0;
    /// Whether the server has confirmed every operation staged before `staged`, a staged position of the past. An
    /// operation is confirmed at its last step, which lies before the position at which the next one starts.
    bool IsConfirmedUpTo(JournalPosition staged) const {
        const bool followsAnAction = staged.Step == 0 && staged.Operation > 0;
        const JournalPosition needed =
            followsAnAction ? JournalPosition{staged.Tick, static_cast<int16_t>(staged.Operation - 1), 1} : staged;
        return CheckpointPosition() >= needed;
    }

    /// Replaces the staged model and the checkpoint with copies whose config references point into the new config.
    virtual void UpdateSharedGameConfig(Shared<const ISharedGameConfig> gameConfig) = 0;
};

class ClientPlayerModelJournal final : public ModelJournal::Leader, public IClientPlayerModelJournal {
public:
    ClientPlayerModelJournal(const LogChannel& log, const Shared<IPlayerModelBase>& model, int32_t currentOperation,
                             Shared<ITimelineHistory> timelineHistory, bool enableConsistencyChecks,
                             bool computeChecksums);

    IPlayerModelBase& StagedModel() const override;
    Shared<IPlayerModelBase> CheckpointModel() override;
    JournalPosition StagedPosition() const override { return ModelJournal::StagedPosition(); }
    JournalPosition CheckpointPosition() const override { return ModelJournal::CheckpointPosition(); }
    void UpdateSharedGameConfig(Shared<const ISharedGameConfig> gameConfig) override;

    /// Empty unless consistency checks are enabled.
    const std::vector<Shared<ModelJournalListenerBase>>& DebugCheckers() const { return _debugCheckers; }

private:
    std::vector<Shared<ModelJournalListenerBase>> _debugCheckers;
    // Views may still point into a replaced model, and staged actions at rows of the config that it keeps alive.
    // Configs are swapped only during development, so nothing is gained by finding out when they have stopped.
    std::vector<Shared<IModel>> _replacedModels;
};

} // namespace Vantor
