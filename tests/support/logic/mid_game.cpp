/*
 * Fills a config with many items, hotspots and one board event, then makes a player who has
 * discovered or completed all that was added. The helpers return what they added, and SetUp uses
 * those lists again to set the player's progress. One item list lays out both the garage and the
 * event board. All config work comes before the first game.Player(), which finishes the config.
 */
#include "tests/support/logic/mid_game.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/levels/event_level_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic::MidGame {
namespace {

using MergeBoardConstants::MergeBoardHeight, MergeBoardConstants::MergeBoardWidth;

constexpr int32_t ProducerSpacing = 7;

ItemFeatures ProducerOf(ItemType product) {
    ActivationFeatures activation;
    activation.ActivationSpawn = ActivationFeatures::CreateProducer(product);
    activation.Placement = MakeShared<SpiralPlacement>();
    activation.ActivationCycle = MakeShared<ActivationCycle>(
        /*firstCycleStartDelay=*/0, /*activationAmountInCycle=*/1, /*howManyAreGeneratedInCycle=*/10,
        /*activationDelay=*/1000, /*delayBetweenCycles=*/600'000, /*howManyCycles=*/-1);
    activation.StorageMax = 20;
    return {.Activation = MakeShared<ActivationFeatures>(std::move(activation))};
}

// Walks the enum in order and skips types the config already has, so the basic items stay as they
// are. The list is shorter than NumDiscoveredItems if the enum runs out first.
std::vector<ItemType> AddItems(SharedGameConfig& config) {
    std::vector<ItemType> items;
    for (const ItemType type : EnumValues<ItemType>()) {
        if (items.size() == NumDiscoveredItems) break;
        if (config.Items.ContainsKey(type)) continue;

        // Indexes 1, 8, 15 and so on become producers of the item added just before them. The
        // remainder is 1 and not 0 because items.back() needs an earlier item to exist.
        const bool isProducer = items.size() % ProducerSpacing == 1;
        AddItem(config, type, isProducer ? ProducerOf(items.back()) : ItemFeatures());
        items.push_back(type);
    }
    return items;
}

std::vector<HotspotId> AddHotspots(SharedGameConfig& config) {
    std::vector<HotspotId> ids = EnumValues<HotspotId>();
    std::erase(ids, HotspotId::None);
    // None is erased first so that it takes up no place among the ids kept. The enum needs at
    // least NumCompletedHotspots other values, as resize would fill up a shorter list with
    // value-initialised ids.
    ids.resize(NumCompletedHotspots);
    for (const HotspotId id : ids) {
        HotspotDefinition hotspot;
        hotspot.Id = id;
        config.HotspotDefinitions.Add(std::move(hotspot));
    }
    return ids;
}

// Uses the first width times height items in order, without a bounds check, so the list must be at
// least that long.
std::vector<BoardCell> FullBoardOf(const std::vector<ItemType>& items) {
    std::vector<BoardCell> cells;
    for (int32_t i = 0; i < MergeBoardWidth * MergeBoardHeight; ++i)
        cells.push_back({items[i], ItemVisibility::Visible});
    return cells;
}

// Works from the inside out: the board, the level and the level set are each added to their
// library first, because the references are made from the items that Add returns.
const BoardEventInfo& AddEvent(SharedGameConfig& config, std::vector<BoardCell> cells) {
    const BoardInfo& board =
        config.Boards.Add({RunningEventBoard, "Harvest", "A field", std::move(cells), nullptr, nullptr});

    EventLevelInfo level;
    level.EventLevelId = EventLevelId::FromString("First");
    level.RequiredPoints = 10;
    EventLevels levels;
    levels.SetId = EventLevelSetId::FromString("Harvest");
    levels.LevelsInfos = std::vector{VantRef<EventLevelInfo>::FromItem(config.EventLevels.Add(std::move(level)))};

    BoardEventInfo event;
    event.EventId = RunningEvent;
    // Both sets of params are present with default values; SetUp starts the event by force.
    event.ActivableParams.Emplace();
    event.ExtendableEventParams.Emplace();
    event.Levels = VantRef<EventLevels>::FromItem(config.LevelSets.Add(std::move(levels)));
    event.BoardInfo = VantRef<BoardInfo>::FromItem(board);
    return config.BoardEvents.Add(std::move(event));
}

} // namespace

PlayerModel& SetUp(TestGame& game) {
    const std::vector<ItemType> items = AddItems(game.Config());
    const std::vector<HotspotId> hotspots = AddHotspots(game.Config());
    const BoardEventInfo& event = AddEvent(game.Config(), FullBoardOf(items));
    // Has to come before game.Player(), which would otherwise lay out an empty garage while
    // finishing the config.
    game.SetGarage(FullBoardOf(items));

    PlayerModel& player = game.Player();
    player.ProgressState->SetItemDiscovered(items);
    for (const HotspotId id : hotspots) {
        player.ProgressState->AddCompletedHotspot(id);
        player.ProgressState->MarkHotspotFinalized(id);
    }
    player.BoardEvents->ForceStartActivation(event, player);
    // Assigned after the event has started, so the garage ends up as the active board whatever the
    // start does to it.
    player.ActiveMergeBoardId = MergeBoardId::Garage;
    game.Advance(VantDuration::FromMinutes(1));
    return player;
}

} // namespace GameLogic::MidGame
