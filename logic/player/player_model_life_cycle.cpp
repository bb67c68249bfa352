// How a player is created, made fit to play after a time in storage, and taken into and out of a session.
#include "logic/actions/operations/discovery_operations.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/events/boards/board_info.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/game_settings.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/player_state_reporter.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/store_status.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/mail/player_mail_item.h"

namespace GameLogic {
namespace {

/// By how much the item's next fill lies further ahead than its whole waiting time. Null for a sound timer.
Nullable<VantDuration> TimerExcess(const Shared<MergeItem>& item, VantTime now) {
    // Empty cells, items that cannot be activated at all and items that are ready now have no wait
    // to judge.
    if (!item || !item->Activation().SupportsActivation() || item->Activation().CanBeActivated()) return nullptr;

    const Nullable<VantDuration> whole = item->Activation().GetCurrentActivationStateDuration();
    const Nullable<VantDuration> remaining = item->Activation().HowFarIsNextActivationStorageFillStep(now);
    // With a whole wait of 60 minutes and 90 remaining, the excess is 30 minutes. Exactly 60
    // remaining is sound, as a wait that has just begun looks like that.
    if (!whole || !remaining || *remaining <= *whole) return nullptr;
    return *remaining - *whole;
}

void ClampBrokenItemTimers(const MergeBoard& board, const PlayerModel& player) {
    const VantTime now = player.CurrentTime();
    for (const Shared<MergeItem>& item : board.GetBoardItems()) {
        const Nullable<VantDuration> excess = TimerExcess(item, now);
        if (!excess) continue;

        player.Log.Warning(
            "Broken item timer detected. Item {ItemType} activation was too far in the future. "
            "Pulling it back by {AdjustDuration}.",
            item->ItemType(), *excess);
        // The negative increase moves the fill earlier: 90 minutes remaining less an excess of 30
        // leaves the full wait of 60. The item is not filled at once, it only waits as long as it
        // normally would.
        item->Activation().ManualIncreaseOfNextEstimatedActivationStorageFillTime(-*excess);
        item->FixActivationRelativeTimesIfNeeded(now);
    }
}

// The config can lose a hotspot that a stored player still refers to. Completed and visible ones
// are kept apart, so each list is checked.
void RemoveUnknownHotspots(PlayerModel& player) {
    const auto& hotspots = player.Config().HotspotDefinitions;
    ProgressState& progress = *player.ProgressState;
    for (const HotspotId id : progress.GetCompletedHotspots()) {
        if (hotspots.ContainsKey(id)) continue;
        player.Log.Warning("Removing no-longed existing completed hotspot [hotspot={0}]", id);
        progress.RemoveCompletedHotspot(id);
    }
    for (const HotspotId id : progress.GetVisibleHotspots()) {
        if (hotspots.ContainsKey(id)) continue;
        player.Log.Warning("Removing no-longed existing visible hotspot [hotspot={0}]", id);
        progress.RemoveVisibleHotspot(id);
    }
}

// `Mail` picks the kind of contents and `expiry` the field that holds its end. Mails with other
// contents stay, and so does one that expires exactly at `now`.
template <class Mail>
void RemoveExpiredMails(PlayerModel& player, VantTime Mail::* expiry, VantTime now) {
    std::erase_if(player.MailInbox, [&](const Shared<PlayerMailItem>& item) {
        const Mail* mail = item->Contents.As<Mail>();
        return mail && mail->*expiry < now;
    });
}

} // namespace

void PlayerModel::GameInitializeNewPlayerModel(VantTime now, const ISharedGameConfig& gameConfig, EntityId playerId,
                                               const Nullable<std::string>& name) {
    using MergeBoardConstants::MergeBoardHeight, MergeBoardConstants::MergeBoardWidth;
    using namespace StartupValues;

    PlayerId = playerId;
    const auto& config = Cast<SharedGameConfig>(gameConfig);
    // Looked up before any part is made, since without it there is no garage to build.
    const BoardInfo* garage = config.Boards.TryGetValue(MergeBoardId::Garage);
    if (!garage) throw InvalidOperationException("Missing Garage board definition");

    Random = MakeOwned<RandomPCG>(RandomPCG::CreateNew());
    SpawnFactoryState = MakeOwned<GameLogic::SpawnFactoryState>();
    GarageBoardInventory = MakeOwned<BoardInventory>(config.InventorySettings->StartingSize);
    Wallet = MakeOwned<GameLogic::Wallet>(CoinsAtStart, /*experience=*/0, DiamondsAtStart, EnergyAtStart);
    // Nothing is deserialized for a new player, so the wallet has to be linked by hand.
    AdoptWallet();
    ProgressState = MakeOwned<GameLogic::ProgressState>(RandomPCG::CreateNew());
    Statistics = MakeOwned<GameLogic::Statistics>(now);
    GameSettings = MakeOwned<GameLogic::GameSettings>();
    PlayerIdentity = MakeOwned<GameLogic::PlayerIdentity>(GameLogic::PlayerIdentity::GenerateAssociationIdentifier());
    StoreStatus = MakeOwned<GameLogic::StoreStatus>();

    // The context is given the whole model, so the parts above are made before it and the garage,
    // which is generated with it, after.
    GenerationContext context(*this);
    GarageMergeBoard = MakeOwned<MergeBoard>(MergeBoardId::Garage, MergeBoardWidth, MergeBoardHeight, now,
                                             garage->BoardTuples(config), context);
    // Starts without an id or items, but must exist: restoring and the board lists use it without
    // a check.
    EventMergeBoard = MakeOwned<MergeBoard>(MergeBoardId::None, MergeBoardWidth, MergeBoardHeight, now);
    // The starting items did not come from a board update, which is where the tick marks
    // discoveries, so they are marked here.
    for (const Shared<MergeItem>& item : GarageMergeBoard->GetBoardItems()) {
        if (item) MasterFunctions::SetRelevantItemsDiscoveredForItemOnBoard(*item, *ProgressState);
    }

    // Comes after the setup above, and before `IsHeard` is asked for the first time.
    _reporter->StartWatching();
    if (_reporter->IsHeard()) _reporter->ReportFirstOpen();
}

// Repairs what time in storage or a changed config may have upset. Watching starts last, after the
// repairs.
void PlayerModel::GameOnRestoredFromPersistedState(VantDuration elapsedTime) {
    RefreshEnergy(CurrentTime());
    ActiveMergeBoardId = nullptr;
    // Only the garage and the story event board are clamped, the same two that
    // `TryGetBrokenItemTimer` searches. Keep them in step.
    ClampBrokenItemTimers(*GarageMergeBoard, *this);
    ClampBrokenItemTimers(*EventMergeBoard, *this);
    GarageBoardInventory->RestoreInvariant();
    RemoveUnknownHotspots(*this);
    RemoveExpiredMails(*this, &Traits12SurveyInGameMail::EndDate, CurrentTime());
    _reporter->StartWatching();
}

// Applies the same test as the clamping but changes nothing. The garage is searched first and the
// first match ends the search.
Nullable<BrokenItemTimer> PlayerModel::TryGetBrokenItemTimer() const {
    for (const Ptr<MergeBoard> board : GetMergeBoards(/*includeBoardEvents=*/false)) {
        for (const Shared<MergeItem>& item : board->GetBoardItems()) {
            if (TimerExcess(item, CurrentTime())) return BrokenItemTimer{board, item};
        }
    }
    return nullptr;
}

void PlayerModel::OnPlayerLogin(VantTime loginTime, Nullable<std::string> clientVersion) {
    ActiveMergeBoardId = nullptr;
    // Start time and tick count are reset together, because ticks are counted from that start.
    // Changing one alone would shift the model's time.
    TimeAtFirstTick = loginTime;
    CurrentTick = 0;
    // Uses the wall clock rather than the model's time. That suits a step that only the server
    // takes; code that both sides run must go by the model's time to keep checksums equal.
    RemoveExpiredMails(*this, &SurveyInGameMail::ExpireAt, VantTime::Now());
    Stats.LastClientVersion = std::move(clientVersion);
}

void PlayerModel::GameOnSessionStarted() {
    if (_reporter->IsHeard()) _reporter->ReportSessionStart();
}

void PlayerModel::GameOnSessionEnded() {
    if (_reporter->IsHeard()) _reporter->ReportSessionEnd();
}

} // namespace GameLogic
