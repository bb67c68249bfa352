// Finding and counting. None of this changes the board.
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/producers.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/boards/board_info.h"
#include "logic/player/requirements/cost.h"
#include "sdk/core/collections/sequences.h"

namespace GameLogic {
namespace {

using namespace MergeBoardFinder;

// Answers questions about the board by scanning its cells afresh on each call, so no result has to
// be kept in step with the grid. Most methods build a test and hand it, with a view of the grid,
// to a finder that counts, collects or stops at a match. The finder passes a null pointer for an
// empty cell; the test for empty cells looks for that null, while the item tests are wrapped so
// that they never see it. FindItems walks the board lazily instead, and SellPrice reads the config
// rather than the grid.
constexpr auto EmptyCells = [](Ptr<const MergeItem> item) { return !item; };

/// Makes a test of cells out of a test of items.
template <class Predicate>
auto ItemsWhere(Predicate predicate) {
    // The null test comes first, so the predicate can take a reference. `std::invoke` also lets a
    // member function such as `&MergeItem::IsItemVisible` serve as the predicate.
    return [predicate](Ptr<const MergeItem> item) { return item && std::invoke(predicate, *item); };
}

auto ItemsOfType(ItemType itemType) {
    return ItemsWhere([itemType](const MergeItem& item) { return item.ItemType() == itemType; });
}

// The visibility must match exactly: asking for Visible does not find partially visible items.
auto ItemsOfType(ItemType itemType, ItemVisibility visibility, bool areBubbleItemsAllowed) {
    return ItemsWhere([=](const MergeItem& item) {
        return item.ItemType() == itemType && item.GetVisibility() == visibility &&
               (areBubbleItemsAllowed || !item.Bubble().IsInsideBubble());
    });
}

// Looks at the producer in the definition, which may be null or an EmptyProducer; neither counts.
// Beyond visibility and bubble, the item's current state is not tested.
bool IsUsableProducer(const MergeItem& item) {
    const auto& producer = item.Definition().ActivationFeatures->ActivationSpawn;
    return item.IsItemVisible() && !item.Bubble().IsInsideBubble() && producer && !producer.As<EmptyProducer>();
}

} // namespace

bool MergeBoard::HasEmptySpace() const {
    return CheckIfExists(GetBoardItems(), EmptyCells);
}

Coordinate MergeBoard::FindFirstEmptySlot() const {
    return FindFirst(GetBoardItems(), EmptyCells);
}

std::vector<Coordinate> MergeBoard::GetAllEmptySlots() const {
    return FindAll(GetBoardItems(), EmptyCells);
}

int32_t MergeBoard::CountVisibleItemsOfType(ItemType itemType, bool areBubbleItemsAllowed) const {
    return CountAllMatching(GetBoardItems(), ItemsOfType(itemType, ItemVisibility::Visible, areBubbleItemsAllowed));
}

bool MergeBoard::HasAtLeastOneVisibleItem(ItemType itemType, bool areBubbleItemsAllowed) const {
    return CheckIfExists(GetBoardItems(), ItemsOfType(itemType, ItemVisibility::Visible, areBubbleItemsAllowed));
}

bool MergeBoard::HasAtLeastOnePartiallyVisibleItem(ItemType itemType, bool areBubbleItemsAllowed) const {
    return CheckIfExists(GetBoardItems(),
                         ItemsOfType(itemType, ItemVisibility::PartiallyVisible, areBubbleItemsAllowed));
}

// Bubbles are not filtered out. With two visible items of a type, one of them in a bubble, this
// gives 2 for a list of Visible, while CountVisibleItemsOfType without bubbles gives 1.
int32_t MergeBoard::CountItemsOfType(ItemType itemType, const std::vector<ItemVisibility>& visibilities) const {
    const auto matches = [&](const MergeItem& item) {
        return item.ItemType() == itemType && (visibilities.empty() || Contains(visibilities, item.GetVisibility()));
    };
    return CountAllMatching(GetBoardItems(), ItemsWhere(matches));
}

int32_t MergeBoard::CountAllVisibleItems() const {
    return CountAllMatching(GetBoardItems(), ItemsWhere(&MergeItem::IsItemVisible));
}

int32_t MergeBoard::CountAllItemsInBubbles() const {
    return CountAllMatching(GetBoardItems(),
                            ItemsWhere([](const MergeItem& item) { return item.Bubble().IsInsideBubble(); }));
}

Coordinate MergeBoard::FindFirstItemOfCertainType(ItemType itemType) const {
    return FindFirst(GetBoardItems(), ItemsOfType(itemType));
}

// Bubbled items count as well. The matches come in scan order, and the first that does not compare
// below `start` is the answer, so `start` itself can be returned.
Coordinate MergeBoard::FindFirstItemOfCertainType(ItemType itemType, ItemVisibility visibility,
                                                  Coordinate start) const {
    const auto matches = ItemsOfType(itemType, visibility, /*areBubbleItemsAllowed=*/true);
    for (const Coordinate cell : FindAll(GetBoardItems(), matches)) {
        if (cell >= start) return cell;
    }
    return Coordinate::Invalid;
}

std::vector<Coordinate> MergeBoard::FindAllCoordinatesOfCertainItemType(ItemType itemType) const {
    return FindAll(GetBoardItems(), ItemsOfType(itemType));
}

// An empty list finds nothing, and a type listed twice does not report its cells twice.
std::vector<Coordinate> MergeBoard::FindAllItemsOfCertainTypes(const std::vector<ItemType>& itemTypes) const {
    const auto matches = [&](const MergeItem& item) { return Contains(itemTypes, item.ItemType()); };
    return FindAll(GetBoardItems(), ItemsWhere(matches));
}

std::vector<Coordinate> MergeBoard::FindAllBoosterItems() const {
    return FindAll(GetBoardItems(), ItemsWhere([](const MergeItem& item) { return item.Booster().IsBooster(); }));
}

std::vector<Coordinate> MergeBoard::FindAllActivableAndVisibleItems() const {
    return FindAll(GetBoardItems(), ItemsWhere(&IsUsableProducer));
}

std::vector<Shared<MergeItem>> MergeBoard::GetAllMergeItems() const {
    return NonNulls(_boardItems);
}

std::vector<Shared<MergeItem>> MergeBoard::GetAllVisibleMergeItemsOfChain(const ItemDefinition& definition) const {
    const Ptr<const MergeChainDefinition> chain = definition.MergeChain();
    if (!chain) return {};

    const auto matches = [&](const MergeItem& item) {
        // An item may have no chain, so that is tested before its key is read. Chains are compared
        // by key, and bubbled items are included if they are visible.
        return item.IsItemVisible() && item.MergeChain() && item.MergeChain()->ConfigKey == chain->ConfigKey;
    };
    return FindAllMergeItems(GetBoardItems(), ItemsWhere(matches));
}

// The predicate is taken by value because the coroutine outlives the call; a reference to a
// temporary would dangle by the first step. The generator also reads this board as it goes, so the
// board must neither be destroyed nor moved before it is finished.
Generator<PlacedItem> MergeBoard::FindItems(ItemPredicate predicate) const {
    for (const PlacedItem& placed : Items()) {
        if (predicate(*placed.Item)) co_yield placed;
    }
}

// The answer depends on the time passed in, so the same board can give another one later.
bool MergeBoard::IsOpeningChest(VantTime currentTime) const {
    const auto isOpening = [=](const MergeItem& item) {
        return item.Chest().IsChest() && item.Chest().IsOpening(currentTime);
    };
    return CheckIfExists(GetBoardItems(), ItemsWhere(isOpening));
}

std::pair<Currencies, int64_t> MergeBoard::SellPrice(const MergeItem& item, const SharedGameConfig& gameConfig) const {
    const BoardInfo* info = gameConfig.Boards.TryGetValue(_boardId);
    const GameCurrencyCost* price = info ? info->ItemSellCost.As<GameCurrencyCost>() : nullptr;
    // Without an entry for this board, or with a cost that is not in game currency, the item's own
    // profit applies. Otherwise the board's price holds for whatever item is sold, and the item is
    // not looked at.
    if (!price) return item.GetSellProfit();
    return price->ToPair();
}

} // namespace GameLogic
