/*
 * Builds the state of the popup that names a missing currency, opens the popup with it, and
 * handles its button. Each opener starts from a StateFor overload, which supplies the texts and
 * the icon, and then adds the button's text and action. For a game currency the action can lead to
 * the shop; for an event shop it leads to a merge board. The popup itself only displays the state
 * and runs its action, so a new way out needs a new state, not a change to the popup.
 */
#include "client/board/popups/not_enough_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/board/board_links.h"
#include "client/board/popups/board_popups.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/screen_art.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/texts/loc_man.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"

namespace Client {

using namespace GameLogic;

namespace {

NotEnoughSomethingState StateFor(Currencies currency, int64_t missingAmount) {
    // No action is set here. A caller that adds none gets a button that only goes back.
    return {.TitleText = LocMan::Get("NotEnoughPopup_Title"),
            .DescriptionText = LocMan::GetYouAreMissingWantToBuy(currency, static_cast<int32_t>(missingAmount)),
            .ButtonText = LocMan::Get("ShopWarningOrError_Ok"),
            .CurrencyIcon = UiArt().CurrencyIcon(currency)};
}

/// Leads to the shop's section that sells the currency.
NotEnoughSomethingState ToTheShop(Currencies currency, int64_t missingAmount) {
    NotEnoughSomethingState state = StateFor(currency, missingAmount);
    state.ButtonText = LocMan::Get("NotEnoughPopup_Shop");
    // Runs when the button is pressed, long after this function has returned, so it captures the
    // currency by value and looks up the menu controller only then.
    state.PositiveAction = [currency] {
        ShopFromBoard::PopMenuAndShowShopSelling(*MenuController::Instance(), currency);
    };
    return state;
}

// Handles two kinds of cost and throws for others, so a new kind of cost needs a branch here
// before it can reach the popup. The button's text stays empty for an event currency, because
// ShowNotEnoughCurrencyPopup sets it in either case.
NotEnoughSomethingState StateFor(const ICost& cost, int64_t missingAmount, const PlayerModel& player) {
    if (const auto* game = dynamic_cast<const GameCurrencyCost*>(&cost)) return StateFor(game->Type, missingAmount);

    const auto* event = dynamic_cast<const EventCurrencyCost*>(&cost);
    if (!event) throw NotImplementedException(cost.ToString());

    const std::string spriteName = EventsFromBoard::CurrencyFontSpriteName(event->EventCurrencyId, player);
    return {
        .TitleText = LocMan::Get("NotEnoughEventCurrency_Title"),
        .DescriptionText = LocMan::GetMissingEventCurrencyDescription(static_cast<int32_t>(missingAmount), spriteName),
        .ButtonText = {},
        .CurrencyIcon = ScreenArt::EventCurrencySprite(event->EventCurrencyId, player)};
}

MergeBoardId BoardThatPays(Ptr<const ShopEventModel> shopEvent, const PlayerModel& player) {
    // The hinted event counts only if it is active and the player has access to its board.
    // Otherwise, as without a shop event, the way leads to the garage.
    const BoardEventModel* hinted = shopEvent ? shopEvent->TryGetHintedBoardEventActive(player) : nullptr;
    return hinted && hinted->HasItemAccessToBoard(player) ? hinted->GetBoardIdentifier() : MergeBoardId::Garage;
}

} // namespace

void ShowNotEnoughSomethingPopupMenu(MenuController& menus, Currencies currency, int64_t missingAmount,
                                     CurrentPopup current) {
    menus.Open(MenuTags::notEnoughSomethingPopupMenuTag, ToTheShop(currency, missingAmount), current);
}

void ShowNotEnoughSomethingPopupMenu(MenuController& menus, const ICost& cost, int64_t missingAmount) {
    const auto* currencyCost = dynamic_cast<const CurrencyCost*>(&cost);
    // Thrown before anything is opened, so the current popup stays as it is.
    if (!currencyCost) throw NotImplementedException(cost.ToString());

    ShowNotEnoughSomethingPopupMenu(menus, currencyCost->Currency(), missingAmount, CurrentPopup::HidesFirst);
}

void ShowNotEnoughCurrencyPopup(MenuController& menus, const ICost& cost, int64_t missingAmount,
                                Ptr<const ShopEventModel> shopEvent) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    NotEnoughSomethingState state = StateFor(cost, missingAmount, player);
    state.ButtonText =
        LocMan::Get(dynamic_cast<const EventCurrencyCost*>(&cost) ? "Button_Text_Play" : "NotEnoughPopup_Shop");
    // The board is chosen now and kept by value, while the player model is fetched again at the
    // press. The reference to player above must not be captured in its place, as the action
    // outlives this function.
    state.PositiveAction = [board = BoardThatPays(shopEvent, player)] {
        Engine::FindInScene<INavigationController>()->TransitionToMergeBoard(*VantorClient::PlayerModel(), board,
                                                                             /*forceVisualRebuild=*/true);
    };
    menus.Open(MenuTags::notEnoughSomethingPopupMenuTag, std::move(state), CurrentPopup::HidesFirst);
}

void NotEnoughPopup::PopulateContent() {
    const NotEnoughSomethingState& state = MenuState();
    _headerLabel->SetText(state.TitleText);
    _currencyIcon->SetSource(state.CurrencyIcon);
    _descriptionText->SetText(state.DescriptionText);
    _buttonLabel->SetText(state.ButtonText);
}

void NotEnoughPopup::PositiveActionButton() {
    if (!AcceptClick()) return;

    // The action is copied out of the state before it runs, so it stays whole even if it closes
    // this popup and the state goes with it.
    if (const auto action = MenuState().PositiveAction) return action();
    NegativeActionDone();
}

} // namespace Client
