/*
 * Offers the items that the running event's board still lacks. Both the value estimate and the
 * draw rebuild the list of open slots from the event and the config, so they follow the board as
 * it is at the call. Drawing shuffles that list and hands out its first entries. Nothing here
 * marks a slot as filled, so an item can come up again while its slot stays open.
 */
#include <algorithm>

#include "logic/board/items/item_definition.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/producers.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/garage_cleanup/garage_cleanup_board_info.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(GarageCleanupEventProducer, "GameLogic.Player.Items",
    Base(IItemSpawner),
    TypeCode(ItemProducerTypes::GarageCleanupEvent),
    AllowNoMembers);

namespace {

using Definitions = std::vector<Ptr<const ItemDefinition>>;

constexpr F64 ValueWithNothingLeftToFind = F64::FromInt(1000);

/// Row by row.
Definitions ItemsOfOpenSlots(const GarageCleanupEventModel& event, const SharedGameConfig& config) {
    // An item wanted by two open slots is listed twice, and so counts twice in the average and in
    // the shuffle.
    Definitions items;
    const auto& rowIds = *event.Info()->Boards->at(event.Level).Rows;
    for (int32_t row = 0; row < std::ssize(rowIds); ++row) {
        const auto& wanted = *config.GarageCleanupBoardRows[rowIds[row]].Items;
        for (int32_t slot = 0; slot < std::ssize(wanted); ++slot) {
            if (!event.BoardModel->SlotAt(row, slot).IsFilled) items.emplace_back(&wanted[slot].Ref());
        }
    }
    return items;
}

// The list is taken by value because the coroutine outlives the caller's local. It ends early when
// fewer than `count` items are open.
ProductSequence FirstOf(Definitions items, int32_t count) {
    for (int32_t i = 0; i < count && i < std::ssize(items); ++i) co_yield items[i];
}

} // namespace

F64 GarageCleanupEventProducer::AverageItemValue(const IGenerationContext& context) const {
    const Ptr<const GarageCleanupEventModel> event = context.GarageCleanupEventModel();
    if (!event) return F64::Zero;

    const Definitions items = ItemsOfOpenSlots(*event, context.GameConfig());
    // The early return also keeps the division below from a zero divisor. Open items costing 2, 4
    // and 6 give 12 / 3 = 4.
    if (items.empty()) return ValueWithNothingLeftToFind;

    F64 sum;
    for (const Ptr<const ItemDefinition> item : items) sum += item->CostInDiamonds;
    return sum / static_cast<int32_t>(items.size());
}

ProductSequence GarageCleanupEventProducer::Draw(IGenerationContext& context, int32_t quantity) const {
    const Ptr<const GarageCleanupEventModel> event = context.GarageCleanupEventModel();
    if (!event || event->IsFilled()) return {};

    Definitions items = ItemsOfOpenSlots(*event, context.GameConfig());
    context.Random().ShuffleInPlace(items);
    return FirstOf(std::move(items), quantity);
}

} // namespace GameLogic
