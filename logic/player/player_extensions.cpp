/*
 * Answers questions that join the player's state with the config, and manages the infinite energy
 * modifier. All the energy functions go through one search of the modifier list, so they agree on
 * which modifier counts. Apart from adding or lengthening that modifier, the functions here only
 * look things up.
 */
#include "logic/player/player_extensions.h"

#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/player_modifier.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic::PlayerExtensions {
namespace {

// The first match wins. The pointer is mutable even though the player is const, because
// AddInfiniteEnergy changes the modifier through it.
InfiniteEnergyPlayerModifier* FindInfiniteEnergy(const PlayerModel& player) {
    for (const Owned<IPlayerModifier>& modifier : player.PlayerModifiers) {
        if (auto* infiniteEnergy = modifier.As<InfiniteEnergyPlayerModifier>()) return infiniteEnergy;
    }
    return nullptr;
}

} // namespace

bool FeatureEnabled(const PlayerModel& player, GameFeatureId feature) {
    const GameFeatureSetting* setting = player.Config().GameFeatures.TryGetValue(feature);
    return setting && setting->IsFeatureUnlocked(player);
}

bool InventoryIsAtMaxSlots(const PlayerModel& player) {
    const InventorySettings& settings = *player.Config().InventorySettings;
    // With 3 prices and a starting size of 5, size 7 gives 3 <= 2, so slots remain, and size 8
    // gives 3 <= 3, the maximum. The signed count matters: an unsigned one would turn a negative
    // difference into a huge number.
    return std::ssize(settings.SlotPrices.OrEmpty()) <= player.GarageBoardInventory->Size - settings.StartingSize;
}

BoardEventModel* FindActiveEventOfBoard(PlayerModel& player, MergeBoardId boardId) {
    for (BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        if (event->GetBoardIdentifier() == boardId) return event;
    }
    return nullptr;
}

const ItemDefinition* FirstItemInPocket(const PlayerModel& player, MergeBoardId boardId,
                                        const BoardEventModel* boardEvent) {
    return player.Config().LookupItem(player.Wallet->GetFirstItemInPocket(boardId, boardEvent));
}

const InfiniteEnergyPlayerModifier* InfiniteEnergyModifier(const PlayerModel& player) {
    return FindInfiniteEnergy(player);
}

bool HasInfiniteEnergy(const PlayerModel& player) {
    // Presence in the list decides; the end time is not compared with the current time here.
    return FindInfiniteEnergy(player) != nullptr;
}

VantTime GetEstimatedInfiniteEnergyEndTime(const PlayerModel& player) {
    const InfiniteEnergyPlayerModifier* modifier = FindInfiniteEnergy(player);
    return modifier ? modifier->EndTime() : VantTime::Epoch;
}

InfiniteEnergyPlayerModifier& AddInfiniteEnergy(PlayerModel& player, VantDuration duration) {
    // The start time is set only for a new modifier. One already there keeps its start and gains
    // length: 30 minutes plus 60 becomes 90.
    if (!HasInfiniteEnergy(player)) {
        player.AddModifier(MakeOwned<InfiniteEnergyPlayerModifier>()).ActivatedAt = player.CurrentTime();
    }
    InfiniteEnergyPlayerModifier& modifier = *FindInfiniteEnergy(player);
    modifier.Duration += duration;
    return modifier;
}

} // namespace GameLogic::PlayerExtensions
