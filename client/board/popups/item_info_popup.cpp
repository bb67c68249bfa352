/*
 * Opens the popup that explains an item and fills it with the levels of the item's chain, the
 * producers that make them and an extra text. The openers build one state, and OpenItemInfo picks
 * the popup for it, so the checks on the chain stand in one place. While filling, each level is
 * looked up in the player's progress and, if undiscovered, in the hotspots, daily tasks and board
 * events that may ask for it. The result decides whether its cell is shown in full, dimmed or as
 * undiscovered.
 */
#include "client/board/popups/item_info_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/popups/board_popups.h"
#include "client/board/popups/item_info_openers.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/texts/loc_man.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/producers/item_producer.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

using VisibleState = ItemInfoPopupItem::VisibleState;

// A chain of 20 levels gets cells 1 to 16, while one of 9 gets all 9.
constexpr int MaxLevelsShown = 16;

template <class Requirements>
bool AsksFor(const Requirements& requirements, ItemType type) {
    // Requirements of other kinds fail the cast and are passed over. The key has to match exactly,
    // so a wish for level 5 of a chain does not mark level 4 as wanted.
    return std::ranges::any_of(requirements, [type](const auto& requirement) {
        const auto* forItem = dynamic_cast<const PlayerItemRequirement*>(&*requirement);
        return forItem && forItem->Item().ConfigKey == type;
    });
}

bool IsWantedByHotspot(const PlayerModel& player, ItemType type) {
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        // An id without a row in the config is skipped, not treated as an error.
        if (hotspot && AsksFor(hotspot->Requirements.OrEmpty(), type)) return true;
    }
    return false;
}

bool IsWantedByDailyTask(const PlayerModel& player, ItemType type) {
    return std::ranges::count(player.DailyTaskStatus->GetWantedItems(), type) > 0;
}

bool IsWantedByBoardEvent(const PlayerModel& player, ItemType type) {
    for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
        for (const auto& task : event->Info()->EventTasks.OrEmpty()) {
            // An active event also lists tasks that are not available now. What those ask for must
            // not show up as wanted yet.
            const bool isAvailable = std::ranges::count(event->AvailableTaskIds.OrEmpty(), task->EventTaskId) > 0;
            if (isAvailable && AsksFor(task->Requirements.OrEmpty(), type)) return true;
        }
    }
    return false;
}

VisibleState GetVisibleState(const PlayerModel& player, ItemType type) {
    // Discovery is tested first, so an item that is both known and wanted is shown in full, and
    // the searches below run only for undiscovered ones.
    if (player.ProgressState->HasItemBeenDiscovered(type)) return VisibleState::Discovered;

    const bool isWanted =
        IsWantedByHotspot(player, type) || IsWantedByDailyTask(player, type) || IsWantedByBoardEvent(player, type);
    return isWanted ? VisibleState::Required : VisibleState::Unknown;
}

std::string AdditionalTextOf(const ItemDefinition& item) {
    // The item's own text goes before the text of its kind, so a booster with its own information
    // never gets the general one. An item that fits no case gets an empty string, which leaves the
    // label blank.
    if (const auto information = LocMan::TryGetInformation(item.ConfigKey)) return *information;
    if (IsBoosterThatIsActive(&item) || IsBoosterThatIsNotActive(&item)) return LocMan::Get("BoosterItems_Additional");
    if (IsTimeSkipItem(&item)) return LocMan::Get("TimeskipItems_Additional");
    if (IsBoosterShardItem(&item)) return LocMan::Get("BoosterShardItems_Additional");
    if (IsTimeSkipBoosterShardItem(&item)) return LocMan::Get("TimeskipShardItems_Additional");
    if (item.ConfigKey == ItemType::DustRemover_01) return LocMan::Get("DialogText_Olvyn_DustRemover");
    return {};
}

bool MakesAnyOf(const Shared<const IItemSpawner>& spawner, const MergeChainDefinition& chain) {
    if (!spawner) return false;
    // An entry may have no item, and one with a weight of 0 is never drawn, so neither makes its
    // spawner a producer. GetItemIndex is negative for an item outside the chain.
    return std::ranges::any_of(spawner->Odds(), [&chain](const ProductOdds& odds) {
        return odds.Item && odds.Weight > 0 && chain.GetItemIndex(odds.Item->ConfigKey) >= 0;
    });
}

void OpenItemInfo(MenuController& menus, ItemInfoPopupMenuState state, CurrentPopup current) {
    // PopulateContent dereferences the chain unchecked and relies on this test. The item is not
    // tested, and even the log line reads it, so callers must give one.
    if (!state.MergeChain) {
        return CLog::Log("Trying to show item info for {0}{1} but merge chain has not been defined.",
                         state.Item->ConfigKey, state.OpenedFromShop ? " from shop" : "");
    }
    // Both popups take the same state, so only the tag depends on the item.
    const auto tag = IsBoxOrChest(state.Item) ? MenuTags::boxItemInfoPopupMenuTag : MenuTags::itemInfoPopupMenuTag;
    menus.Open(tag, state, current);
}

} // namespace

void ShowItemInfoPopupMenu(MenuController& menus, Ptr<const MergeChainDefinition> mergeChain,
                           const ItemDefinition& item, CurrentPopup current) {
    // The state holds the item's address, and the popup reads it when it is filled, so the item
    // must outlive this call.
    OpenItemInfo(menus, {.MergeChain = mergeChain, .Item = &item}, current);
}

void ShowShopItemInfoPopupMenu(MenuController& menus, Ptr<const MergeChainDefinition> mergeChain,
                               const ItemDefinition& item, CurrentPopup current) {
    OpenItemInfo(menus, {.MergeChain = mergeChain, .Item = &item, .OpenedFromShop = true}, current);
}

void ShowPlayerRewardInfoPopupMenu(MenuController& menus, const PlayerReward& playerReward) {
    if (const auto* decoration = dynamic_cast<const RewardDecoration*>(&playerReward)) {
        // The popup keeps the row, so the one that stands for a missing decoration must outlive it.
        static const DecorationInfo Missing;
        const Ptr<PlayerModel> player = VantorClient::PlayerModel();
        // Without a player, or without a row for the id, the popup still opens, with the empty
        // row.
        const DecorationInfo* info =
            player ? player->Config().Decorations.TryGetValue(decoration->DecorationId) : nullptr;
        return MapFromBoard::ShowDecorationInfo(menus, info ? *info : Missing);
    }
    const auto* reward = dynamic_cast<const RewardItem*>(&playerReward);
    if (!reward) throw ArgumentOutOfRangeException("playerReward");

    ShowItemInfoPopupMenu(menus, reward->Item().MergeChain(), reward->Item(), CurrentPopup::HidesFirst);
}

void ItemInfoPopupItem::SetIndicator(const ItemDefinition& type, QAnyStringView text, VisibleState state,
                                     bool isSelectedItem, bool showNextSeparator) {
    // A cell may be set more than once. Without this, a cell that turns to undiscovered would keep
    // the skeleton of its earlier item.
    DisposeSkeleton();
    // The selected item is shown even when unknown, but still dimmed, since its state is not
    // Discovered. An unselected unknown item shows only the undiscovered mark and its label.
    const bool isShown = isSelectedItem || state != VisibleState::Unknown;
    if (isShown) {
        SetupSkeleton(type);
        if (state != VisibleState::Discovered) SkeletonHandler()->SetPartiallyVisibleColor();
    }
    SetActive(_undiscovered, !isShown);
    _label->SetText(text);
    SetActive(_highlight, isSelectedItem);
    SetActive(_nextSeparator, showNextSeparator);
}

// Goes through all items of the config and keeps one per chain of producers. If levels 3 and 4 of
// a chain both make the item and level 4 comes first in the config, level 4 is added and level 3
// (index 2 against 3) then takes over its place in the list. The pointers lead into the config, so
// they are good only as long as it is.
std::vector<const ItemDefinition*> ItemInfoPopup::ProducersOf(const SharedGameConfig& config,
                                                              const MergeChainDefinition& chain) {
    std::vector<const ItemDefinition*> producers;
    for (const ItemDefinition& item : config.Items.Values()) {
        // A chain of producers grows by merging, not out of itself.
        if (chain.GetItemIndex(item.ConfigKey) >= 0) continue;
        const bool makes = (item.ActivationFeatures && MakesAnyOf(item.ActivationFeatures->ActivationSpawn, chain)) ||
                           (item.SpawnFeatures && MakesAnyOf(item.SpawnFeatures->Spawn, chain));
        if (!makes) continue;

        const Ptr<const MergeChainDefinition> own = item.MergeChain();
        // A producer without a chain matches nothing and gets an entry of its own. A match
        // therefore means that own is set, which the comparison of levels below relies on.
        const auto sameChain = std::ranges::find_if(
            producers, [&](const ItemDefinition* known) { return own && known->MergeChain() == own; });
        if (sameChain == producers.end()) {
            producers.push_back(&item);
        } else if (own->GetItemIndex(item.ConfigKey) < own->GetItemIndex((*sameChain)->ConfigKey)) {
            *sameChain = &item;
        }
    }
    // Cut only after the whole search, because a later item may still replace one of the first
    // four with a lower level.
    if (std::ssize(producers) > MaxProducersShown) producers.resize(MaxProducersShown);
    return producers;
}

void ItemInfoPopup::PopulateContent() {
    CLog::Log("PopulateContent()");
    DisposeContent();

    const PlayerModel& player = *VantorClient::PlayerModel();
    const MergeChainDefinition& chain = *MenuState().MergeChain;
    // Negative if the item is not in the chain. No index equals it then, and no cell is
    // highlighted.
    const int selected = chain.GetItemIndex(MenuState().Item->ConfigKey);
    const int count = std::min(MaxLevelsShown, chain.Length());
    std::string poolTag;
    for (int index = 0; index < count; ++index) {
        const ItemDefinition& level = player.Config().Items[chain[index]];
        // Labels count from 1 while the index counts from 0. The separator is left out after the
        // last cell shown: with 16 cells, index 15 has none.
        Instantiate<ItemInfoPopupItem>(_infoItemPrefab, _infoItemParent)
            ->SetIndicator(level, QString::number(index + 1), GetVisibleState(player, level.ConfigKey),
                           index == selected, index < count - 1);
        // Overwritten on each pass, so the header is named after the last level shown.
        poolTag = level.PoolTag;
    }
    _headerLabel->SetText(LocMan::Get("ItemCategory_" + poolTag));

    const std::vector<const ItemDefinition*> producers = ProducersOf(player.Config(), chain);
    for (const ItemDefinition* producer : producers) {
        auto* cell = Instantiate<PooledSkeletonUiMergeItem>(_producerPrefab, _producerParent);
        cell->SetupSkeleton(*producer);
        // Unlike an unknown level, an undiscovered producer is dimmed but never hidden, so the
        // player can see where the item comes from.
        if (!player.ProgressState->HasItemBeenDiscovered(producer->ConfigKey))
            cell->SkeletonHandler()->SetPartiallyVisibleColor();
    }
    SetActive(_producersGroup, !producers.empty());

    CLog::Log("FillAdditionalTextIfNeeded()");
    _additionalItemInfoLabel->SetText(AdditionalTextOf(*MenuState().Item));
}

void ItemInfoPopup::DisposeContent() {
    _headerLabel->SetText("");
    _additionalItemInfoLabel->SetText("");
    // Destroying the cells here is what lets PopulateContent call this first and start from empty
    // parents.
    DestroyChildren(_infoItemParent);
    DestroyChildren(_producerParent);
}

} // namespace Client
