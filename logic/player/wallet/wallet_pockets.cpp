// The wallet's pockets, and what else it has to know about timed events.
#include <utility>

#include "logic/board/item_type.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic {

using enum PlayerPocketChangeEventType;

// An event without a currency of its own adds no entries.
void Wallet::IntroduceEventCurrencies(const ShopEventModel& shopEvent) {
    if (const auto& currency = shopEvent.Info()->EventCurrencyInfo) MakeEventCurrencyEntries(currency.Key());
}

// Chooses the pocket by board id: the garage and legacy event ids lead to the wallet's own lists,
// and every other id to the list inside the given board event. The id is not compared with that
// event, so the caller has to pass the matching one. The result is null when such an id comes
// without an event, and the callers treat that as having no pocket.
const std::vector<ItemType>* Wallet::FindPocket(MergeBoardId boardId, const BoardEventModel* boardEvent) const {
    if (boardId == MergeBoardId::Garage) return &_pocketItems;
    if (boardId.IsLegacyEvent()) return &_eventPocketItems;
    return boardEvent ? &boardEvent->PocketItems : nullptr;
}

// Casting const away is sound because this method needs a mutable wallet and a mutable event, so
// the list it finds is mutable too. The choice of pocket thus stays in `FindPocket` alone.
std::vector<ItemType>* Wallet::EditPocket(MergeBoardId boardId, BoardEventModel* boardEvent) {
    return const_cast<std::vector<ItemType>*>(FindPocket(boardId, boardEvent));
}

// An unset board id means the garage here, as it does in `HasPocket`; the other methods pass the
// id on as it is. An empty item or a missing pocket ends the call with no change and no report.
void Wallet::InsertIntoPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent, bool atFront) {
    if (item == ItemType::None) return;
    if (!boardId) boardId = MergeBoardId::Garage;
    std::vector<ItemType>* pocket = EditPocket(boardId, boardEvent);
    if (!pocket) return;

    pocket->insert(atFront ? pocket->begin() : pocket->end(), item);
    Report(PocketChange{item, boardId, 1, Added});
}

void Wallet::AddItemToPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent) {
    InsertIntoPocket(item, boardId, boardEvent, /*atFront=*/false);
}

void Wallet::AddItemToFirstSlotInPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent) {
    InsertIntoPocket(item, boardId, boardEvent, /*atFront=*/true);
}

// Tells whether the pocket exists, which is also true of an empty one.
bool Wallet::HasPocket(MergeBoardId boardId, const BoardEventModel* boardEvent) const {
    return FindPocket(boardId ? boardId : MergeBoardId::Garage, boardEvent);
}

// `None` stands for a missing pocket as well as for an empty one.
ItemType Wallet::GetFirstItemInPocket(MergeBoardId boardId, const BoardEventModel* boardEvent) const {
    const std::vector<ItemType>* pocket = FindPocket(boardId, boardEvent);
    return pocket && !pocket->empty() ? pocket->front() : ItemType::None;
}

// Returns a copy, so the caller may change the pocket while going through the result.
std::vector<ItemType> Wallet::GetAllItemsInPocket(MergeBoardId boardId, const BoardEventModel* boardEvent) const {
    const std::vector<ItemType>* pocket = FindPocket(boardId, boardEvent);
    return pocket ? *pocket : std::vector<ItemType>();
}

ItemType Wallet::RemoveFirstItemFromPocket(MergeBoardId boardId, BoardEventModel* boardEvent) {
    std::vector<ItemType>* pocket = EditPocket(boardId, boardEvent);
    if (!pocket || pocket->empty()) return ItemType::None;

    // The item is copied out first, since erasing would leave a reference to the front pointing at
    // the next item.
    const ItemType item = pocket->front();
    pocket->erase(pocket->begin());
    Report(PocketChange{item, boardId, 1, Removed});
    return item;
}

void Wallet::FindAndRemoveAllItemTypesFromPocket(MergeBoardId boardId, BoardEventModel* boardEvent, ItemType item) {
    std::vector<ItemType>* pocket = EditPocket(boardId, boardEvent);
    if (!pocket) return;

    // All matches share one report: removing A from A, B, A leaves B and reports a count of 2.
    // Without a match nothing is reported.
    const auto count = static_cast<int32_t>(std::erase(*pocket, item));
    if (count > 0) Report(PocketChange{item, boardId, count, Removed});
}

void Wallet::ReplaceItemsInPocket(MergeBoardId boardId, BoardEventModel* boardEvent,
                                  const OrderedDictionary<ItemType, ItemType>& replacements) {
    std::vector<ItemType>* pocket = EditPocket(boardId, boardEvent);
    if (!pocket) return;

    // Each slot is looked up once and keeps its position. With A to B and B to C, a pocket of A, B
    // becomes B, C: the new B is not replaced again.
    for (ItemType& item : *pocket) {
        const ItemType* replacement = replacements.TryGetValue(item);
        if (!replacement) continue;

        item = *replacement;
        // Not `Added`, which the event log would record as a gift.
        Report(PocketChange{item, boardId, 1, Removed});
    }
}

void Wallet::ClearWallet(MergeBoardId boardId, BoardEventModel* boardEvent) {
    std::vector<ItemType>* pocket = EditPocket(boardId, boardEvent);
    if (!pocket) return;

    // Adds up the items by type, so that A, B, A gives two reports, A with 2 and B with 1, and not
    // three.
    OrderedDictionary<ItemType, int32_t> counts;
    for (const ItemType item : *pocket) ++counts.GetOrAdd(item);
    for (const auto& [item, count] : counts) Report(PocketChange{item, boardId, count, Removed});
    pocket->clear();
}

} // namespace GameLogic
