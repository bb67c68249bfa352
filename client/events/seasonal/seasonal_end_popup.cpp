/*
 * Fills the popups that end a timed event and acts on their buttons. Both confirm handlers copy
 * the menu state, close the popup, and only then look the event up by its id, to open the board
 * event's claim popup or to resolve the shop event. The chest popup rebuilds its reward cells at
 * each filling and drops them when its content is disposed of.
 */
#include "client/events/seasonal/seasonal_end_popup.h"

#include <ranges>

#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/events/popup_cells.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/reward_values.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/exceptions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void SeasonalBoardEventEndPopup::PopulateContent() {
    // One flag picks both texts, and ConfirmButtonClicked follows the same flag, so the button's
    // label matches what it does.
    const bool resolvable = MenuState().LeadsToRewards;
    _description->SetText(
        QString::fromStdString(LocMan::Get(resolvable ? "Seasonal_Event_SpringEvent_End_Popup_Description"
                                                      : "Seasonal_Event_SpringEvent_End_Popup_NoRewards_Description")));
    _actionButtonLabel->SetText(
        QString::fromStdString(LocMan::Get(resolvable ? "EventProgress_Claim" : "Button_Text_Ok")));
    if (_chestAnimator) _chestAnimator->Play("Chest_Wait");
}

void SeasonalBoardEventEndPopup::ConfirmButtonClicked() {
    // A copy, because the event's id is still needed after the popup has closed.
    const SeasonalBoardEventEndMenuState state = MenuState();
    // The popup is asked to close first in either case; the flag only decides whether anything
    // follows. A refused close stops here, so the claim popup is not opened on top of this one.
    if (!Menus().NavigateBack(this) || !state.LeadsToRewards) return;

    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const BoardEventModel* event = player ? player->BoardEvents->TryGetState(state.EventId) : nullptr;
    if (event) ShowBoardEventRewardClaimPopup(Menus(), *event);
}

// Gives the bare amount, so 250 coins become "250", and an empty text for no reward.
// PopulateContent relies on it, so an end reward of another kind would make the filling throw.
std::string SeasonalShopEventEndPopup::GetRewardText(const PlayerReward* reward) {
    if (!reward) return {};
    if (const auto* coins = dynamic_cast<const RewardCoins*>(reward)) return std::to_string(coins->Amount);
    if (const auto* diamonds = dynamic_cast<const RewardDiamonds*>(reward)) return std::to_string(diamonds->Amount);
    throw Vantor::ArgumentOutOfRangeException("playerReward");
}

void SeasonalShopEventEndPopup::PopulateContent() {
    const PlayerReward* reward = MenuState().EndReward.Get();
    SetActive(_currencyElement, reward != nullptr);
    if (!reward) return;

    _currencyIcon->SetSource(DefaultIconLibrary().GetRewardIcon(*reward));
    _currencyLabel->SetText(QString::fromStdString(GetRewardText(reward)));
}

void SeasonalShopEventEndPopup::EndConfirmButtonClicked() {
    const SeasonalShopEventEndMenuState state = MenuState();
    // Closing comes before the action, and a refused close leaves the event unresolved.
    if (!Menus().NavigateBack(this) || !state.CanCollect) return;

    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const ShopEventInfo* info = player ? player->Config().ShopEvents.TryGetValue(state.EventId) : nullptr;
    if (info) StaticActionExecutor::Instance().ExecuteAction(ResolveShopEvent(*info));
}

void SeasonalEventChestInfoPopup::PopulateContent() {
    ClearRewards();
    const RewardList& rewards = MenuState().Rewards;
    // An empty chest says so in words, with no empty list above them.
    SetActive(_chestEmptyText, rewards.empty());
    SetActive(_rewardsScrollRect, !rewards.empty());

    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;
    // The highest levels first.
    const RewardList combined = GameLogicExtensions::CombineSimilarRewards(rewards);
    // The reversed view refers to the combined list, which therefore has to stay a named local
    // through the loop.
    for (const auto& reward : std::views::reverse(combined)) {
        auto* cell = Instantiate<SkeletonRewardItemIndicator>(_rewardTemplate.Get(), _rewardsParent);
        cell->SetIndicator(reward, *player, Menus(), DefaultIconLibrary());
        // ClearRewards finds the cells through this list; one left out of it would stay beside
        // those of the next filling.
        _instantiatedItems.emplace_back(cell);
    }
}

void SeasonalEventChestInfoPopup::ClearRewards() {
    PopupCells::Clear(_instantiatedItems);
}

} // namespace Client
