/*
 * Brings a stored player up to the current schema by running one step for each version it is
 * behind. The steps change the player in place, in version order, and report success; a false
 * result stops the run with an exception. Some rely on the config as well as the saved state, so
 * the player must have its config before migrating.
 */
#include "logic/player/player_migrations.h"

#include <array>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/mail/legacy_mail.h"
#include "logic/mail/quillory_player_mail_item.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic::PlayerMigrations {
namespace {

// Position is meaning: the first step upgrades from the oldest version, the next from the one
// after. New steps belong at the end, as an insertion would shift which step each stored version
// gets.
constexpr std::array Steps = {VantorRelease17InboxMigration, InventoryStructureMigration, FirstBootMigration,
                              RediscoverMergeChains};
// Forces the version constants and the step list to change together.
static_assert(OldestSchemaVersion + Steps.size() == CurrentSchemaVersion);

OrderedSet<MergeChainId> ChainsWithDiscoveries(const PlayerModel& player) {
    OrderedSet<MergeChainId> chains;
    for (const ItemType type : player.ProgressState->GetDiscoveredItemTypes()) {
        const ItemDefinition* item = player.Config().LookupItem(type);
        // Discovered types that the config lacks, or that have no chain, are passed over.
        if (item && item->MergeChainRef) chains.Add(item->MergeChainRef.Key());
    }
    return chains;
}

} // namespace

void Migrate(PlayerModel& player, int32_t storedSchemaVersion) {
    // This check also keeps the step index below within the array.
    if (storedSchemaVersion < OldestSchemaVersion || storedSchemaVersion > CurrentSchemaVersion) {
        throw InvalidDataException(Format("The stored player has schema version {0}; this game reads {1} to {2}",
                                          storedSchemaVersion, OldestSchemaVersion, CurrentSchemaVersion));
    }
    for (int32_t version = storedSchemaVersion; version < CurrentSchemaVersion; ++version) {
        // A player stored two versions after the oldest starts at the third step; one already
        // current runs none. When a step fails, changes by earlier steps remain on the player.
        if (!Steps[version - OldestSchemaVersion](player)) {
            throw InvalidOperationException(Format("Migrating the player from schema version {0} failed", version));
        }
    }
}

bool VantorRelease17InboxMigration(PlayerModel& player) {
    for (const Shared<VantInGameMail>& mail : player.LegacyMailInbox) {
        if (const auto* legacy = mail.As<LegacyQuilloryInGameMail>()) {
            player.MailInbox.emplace_back(QuilloryPlayerMailItem::Migrate(*legacy, player));
        }
    }
    // Clearing waits until the loop has read every mail. Mails of other kinds are not carried
    // over.
    player.LegacyMailInbox.clear();
    return true;
}

bool InventoryStructureMigration(PlayerModel& player) {
    return player.GarageBoardInventory->MigrateToNewStructure();
}

bool FirstBootMigration(PlayerModel& player) {
    if (player.ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GrannysHouse)) {
        player.ProgressState->SetDirectorEventGroupCompleted(DCGroupId::FirstBoot);
    }
    return true;
}

bool RediscoverMergeChains(PlayerModel& player) {
    ProgressState& progress = *player.ProgressState;
    // The chains are collected before the loop starts, so marking items as discovered does not
    // affect which chains are visited.
    for (const MergeChainId chainId : ChainsWithDiscoveries(player)) {
        // A copy, so trimming it leaves the config's chain intact.
        std::vector<ItemType> items = player.Config().MergeChains[chainId].ItemTypes();
        while (!items.empty() && !progress.HasItemBeenDiscovered(items.back())) items.pop_back();
        // Happens when a discovered item refers to this chain but the chain's own list does not
        // include it.
        if (items.empty()) {
            player.Log.Warning("When trying to migrate found a chain with no discovered items [chain={0}]", chainId);
        }
        // The list now ends at the furthest discovered item. If only the third of five was
        // discovered, the first three are marked, which fills the gaps before it.
        progress.SetItemDiscovered(items);
    }
    return true;
}

} // namespace GameLogic::PlayerMigrations
