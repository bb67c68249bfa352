/*
 * Shows one requirement in a cell that can be filled again and again. Show picks the item or the
 * currency form by the requirement's concrete type, and each form switches the other's view off.
 * An event's check mark is a copy owned by the cell, so each path that changes or hides the cell
 * disposes of it first.
 */
#include "client/tasks_inbox/todo/todo_requirement_cell.h"

#include "client/board/controller/engine_board_controller.h"
#include "client/events/hud/board_event_checkmark_item.h"
#include "client/ui/art/art_libraries.h"
#include "engine/scene/type_name.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void ToDoRequirementCell::ShowItem(const ItemDefinition& item, int required, const PlayerModel& player,
                                   bool isBoardEvent) {
    SetActive(this, true);
    SetActive(_currencyView, false);
    SetActive(_itemView, true);
    _itemFrame->SetItem(item);
    // Drops the copy left by an earlier requirement before the new count decides whether one is
    // due.
    DisposeCheckmark();
    const int onBoards = MasterFunctions::CountVisibleItemTypes(player.GetMergeBoards(true), item.ConfigKey);
    _itemFrame->SetAmount(onBoards, required);
    // With 3 required, 2 on the boards leave the standard mark in place, and 3 or more bring the
    // event's.
    if (isBoardEvent && onBoards >= required)
        ShowEventCheckmark(EngineBoardController::GetTaskItemCheckmark(item.ConfigKey));
}

void ToDoRequirementCell::ShowEventCheckmark(const EventPrefab* eventCheckmark) {
    if (!eventCheckmark || !_checkmark || !_checkmarkParent) return;

    _instantiatedCheckmark =
        BoardEventCheckmarkItem::InstantiateInPlaceOf(*eventCheckmark, *_checkmark, _checkmarkParent);
    // Hidden only once the copy exists, so a failed instantiation leaves the standard mark.
    if (_instantiatedCheckmark) SetActive(_checkmark, false);
}

void ToDoRequirementCell::DisposeCheckmark() {
    // The member is emptied before the copy is destroyed, so a second call, as from Hide and then
    // OnDisable, finds nothing to destroy.
    if (QQuickItem* copy = std::exchange(_instantiatedCheckmark, nullptr)) DestroyObject(copy);
    if (_checkmark) SetActive(_checkmark, true);
}

void ToDoRequirementCell::ShowCurrency(const Sprite& icon, int64_t owned, int64_t required) {
    SetActive(this, true);
    DisposeCheckmark();
    SetActive(_itemView, false);
    SetActive(_currencyView, true);
    _currencyIcon->SetSource(icon);
    // Owned comes first: 40 in the wallet against a cost of 100 reads "40/100".
    _currencyAmount->SetText(QString("%1/%2").arg(owned).arg(required));
}

bool ToDoRequirementCell::Show(const PlayerRequirement& requirement, const PlayerModel& player, bool isBoardEvent) {
    if (const auto* item = dynamic_cast<const PlayerItemRequirement*>(&requirement)) {
        ShowItem(item->Item(), item->Requirement, player, isBoardEvent);
        return true;
    }
    // A cost that is not a currency cost passes through here to the warning, and the cell is
    // hidden.
    if (const auto* cost = dynamic_cast<const CostRequirement*>(&requirement)) {
        if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost->RequiredCost.Get())) {
            ShowCurrency(DefaultIconLibrary().GetCurrencyIcon(currency->Currency()),
                         player.Wallet->GetCurrencyAmount(currency->Currency()), currency->CurrencyAmount);
            return true;
        }
    }
    Vantor::CLog::Warning("{0} is not supported by visualization!", ShortTypeName(typeid(requirement)));
    Hide();
    return false;
}

void ToDoRequirementCell::Hide() {
    DisposeCheckmark();
    _itemFrame->ReleaseItem();
    SetActive(this, false);
}

} // namespace Client
