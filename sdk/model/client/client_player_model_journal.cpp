/*
 * Sets up the leader journal for a player and swaps the config beneath it. The constructor
 * attaches the listeners first and then starts the journal at the model's current tick. The
 * accessors narrow the journal's models to the player type, which holds because the journal starts
 * with such a model and a config swap puts in clones of it.
 */
#include "sdk/model/client/client_player_model_journal.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/exceptions.h"
#include "sdk/model/journal/consistency_checkers.h"
#include "sdk/model/journal/timeline_history.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

ClientPlayerModelJournal::ClientPlayerModelJournal(const LogChannel& log, const Shared<IPlayerModelBase>& model,
                                                   int32_t currentOperation, Shared<ITimelineHistory> timelineHistory,
                                                   bool enableConsistencyChecks, bool computeChecksums)
    : Leader(log, enableConsistencyChecks, computeChecksums) {
    if (!model) throw ArgumentNullException("playerModel");

    if (timelineHistory) AddListener(MakeShared<TimelineHistoryListener>(log, std::move(timelineHistory)));
    if (enableConsistencyChecks) {
        // Kept as well as attached, so that they can be paused during a catch-up. The listener for
        // failing actions is left out of this list and therefore stays active.
        _debugCheckers = {
            MakeShared<JournalModelOutsideModificationChecker>(log),
            MakeShared<JournalModelCloningChecker>(log),
            MakeShared<JournalModelChecksumChecker>(log),
            MakeShared<JournalModelRerunChecker>(log),
            MakeShared<JournalModelActionImmutabilityChecker>(log),
            MakeShared<JournalModelModifyHistoryChecker>(log),
        };
        for (const auto& checker : _debugCheckers) AddListener(checker);
    }
    AddListener(MakeShared<FailingActionWarningListener>(log));

    // A model at tick 120 with operation 3 starts at 120/3/0, the beginning of that operation.
    Setup(model, JournalPosition::FromTickOperationStep(model->CurrentTick, currentOperation, 0));
}

IPlayerModelBase& ClientPlayerModelJournal::StagedModel() const {
    return Cast<IPlayerModelBase>(ModelJournal::StagedModel());
}

Shared<IPlayerModelBase> ClientPlayerModelJournal::CheckpointModel() {
    return ModelJournal::CheckpointModel().ShareAs<IPlayerModelBase>();
}

void ClientPlayerModelJournal::UpdateSharedGameConfig(Shared<const ISharedGameConfig> gameConfig) {
    if (!gameConfig) throw ArgumentNullException("gameConfig");

    // Holds on to the old staged model before the history is rewritten, as the journal lets go of
    // it there.
    const Shared<IModel> replaced = _timeline.StagedModel();
    ModifyHistory([&](JournalPosition, const Shared<IModel>& model) {
        Shared<IModel> copy = VantSerializationUtil::CloneModel(*model, gameConfig.Get());
        model->GetRuntimeData()->CopyResolversTo(*copy);
        // Comes last, so that nothing copied from the old model's runtime data can take precedence
        // over the new config.
        Cast<IPlayerModelBase>(*copy).SetGameConfig(gameConfig);
        return copy;
    });
    _replacedModels.push_back(replaced);
}

} // namespace Vantor
