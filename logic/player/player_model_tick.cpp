// The only way in which a player changes without an action. Client and server both run it, in exactly this order.
#include "logic/actions/operations/discovery_operations.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/player_modifier.h"
#include "logic/player/player_state_reporter.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic {
namespace {

void FinalizeEndedEvents(auto& states, const auto& library, PlayerModel& player) {
    states.TrySoftFinalizeEach(library.Values(), player);
    states.TryFinalizeEach(library.Values(), player);
}

/// An event without a schedule is started by an action.
void StartScheduledEvents(auto& states, const auto& library, PlayerModel& player) {
    for (const auto& event : library.Values()) {
        if (event.ActivableParams->Schedule) states.TryStartActivation(event, player);
    }
}

} // namespace

void PlayerModel::GameTick(IChecksumContext& checksumContext) {
    // The time at which this tick ends. The events go by `CurrentTime`, which is still that of its start.
    const VantTime time = GetTimeOnTick(CurrentTick + 1);
    const SharedGameConfig& config = Config();

    FinalizeEndedEvents(*ShopEvents, config.ShopEvents, *this);
    FinalizeEndedEvents(*BoardEvents, config.BoardEvents, *this);
    RefreshEnergy(time);
    RefreshActiveBoard(time);
    StartScheduledEvents(*ShopEvents, config.ShopEvents, *this);
    StartScheduledEvents(*BoardEvents, config.BoardEvents, *this);
    ShopEvents->OnGameTick(*this);
    GarageCleanupEvents->OnGameTick(*this);
    ExpireModifiers(time);
}

void PlayerModel::GameFastForwardTime(VantDuration elapsedTime) {
    RefreshEnergy(CurrentTime());
}

void PlayerModel::RefreshEnergy(VantTime time) {
    Wallet->CheckIfEnergyShouldBeRegenerated(time, Config().SharedGlobals->EnergyUnitRestoreDuration);
}

void PlayerModel::RefreshActiveBoard(VantTime time) {
    // The other boards catch up when the player next opens them.
    const Ptr<MergeBoard> board = TryGetMergeBoard(ActiveMergeBoardId);
    if (!board || !board->NeedsUpdate(time)) return;

    GenerationContext context(*this);
    const MergeBoardActs acts = board->Update(time, context);
    MasterFunctions::SetItemsDiscoveredBasedOnBoardActs(acts, *board, *ProgressState);
    if (_reporter->IsHeard()) _reporter->ReportBoardActs(acts);
    ClientListener->AutomaticBoardStepRun(ActiveMergeBoardId, acts);
}

void PlayerModel::ExpireModifiers(VantTime time) {
    std::erase_if(PlayerModifiers, [&](const Owned<IPlayerModifier>& modifier) { return modifier->EndTime() < time; });
}

} // namespace GameLogic
