/*
 * Shows a merge goal from the snapshot in its menu state and carries out its button.
 * PopulateContent writes the texts and fills two fixed sets of cells, one for requirements and one
 * for rewards, hiding those left over. What the player owns is read from the current model, while
 * whether the goal can be completed comes from the snapshot. The button follows that flag: it
 * either completes the goal and lets the rewards fly, or leads to the missing currency or to the
 * board.
 */
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"

#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/popups/item_info_openers.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/director.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/type_name.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

/// How much of the cost the player lacks. Only coins and diamonds are counted; any other currency gives 0.
int64_t MissingAmount(const GameCurrencyCost& cost, const PlayerModel& player) {
    // A cost of 50 diamonds with 30 in the wallet gives 20. The result is positive only for a cost
    // that is not met, which is what PositiveActionButton passes.
    switch (cost.Currency()) {
        case Currencies::Diamonds: return cost.CurrencyAmount - player.Wallet->GetAmountOfDiamonds();
        case Currencies::Coins: return cost.CurrencyAmount - player.Wallet->GetAmountOfCoins();
        default: return 0;
    }
}

/// The first game currency cost among the cost requirements that the player does not meet.
const GameCurrencyCost* FirstUnmetCurrencyCost(const RequirementList& requirements, const PlayerModel& player) {
    // The order of the requirements decides: if coins come before diamonds and both are lacking,
    // the coins are returned. Unmet costs of another kind are passed over and the search goes on.
    for (const auto& requirement : requirements) {
        const auto* cost = dynamic_cast<const CostRequirement*>(requirement.Get());
        if (!cost || cost->Matches(player)) continue;
        if (const auto* currency = dynamic_cast<const GameCurrencyCost*>(cost->RequiredCost.Get())) return currency;
    }
    return nullptr;
}

} // namespace

void MergeGoalsPopup::PopulateContent() {
    const MergeGoalsPopupMenuState& state = MenuState();
    const PlayerModel& player = *VantorClient::PlayerModel();

    _titleText->SetText(LocMan::Get(state.TitleId));
    _descriptionText->SetText(LocMan::GetHotspotDescription(state.HotspotId));
    _rewardText->SetText(LocMan::Get(state.Rewards.size() == 1 ? "MergeGoal_RewardText" : "MergeGoal_RewardsText"));
    // The label depends on the same flag as PositiveActionButton, so the text and the effect of
    // the button agree.
    _buttonLabelText->SetText(LocMan::Get(state.CanBeCompleted ? "MergeGoal_Complete" : "Button_Text_Play"));
    ShowRequirements(player);
    ShowRewards(player);
    // Comes last, when the texts and cells are already in place.
    Director::NotifyAboutChange();
}

void MergeGoalsPopup::ShowRequirements(const PlayerModel& player) {
    const RequirementList& requirements = MenuState().Requirements;
    const auto boards = player.GetMergeBoards(/*includeBoardEvents=*/true);
    // std::ref is needed because bind_front would otherwise store a copy of the menu controller.
    const auto showInfo = std::bind_front(ShowItemInfoPopupMenu, std::ref(Menus()));
    // Runs over the cells and not the requirements. With three cells and two requirements the
    // third cell is hidden; a fourth requirement would get no cell, though it still counts for
    // CanBeCompleted.
    for (size_t index = 0; index < _requirements.size(); ++index) {
        SkeletonInfoItemIndicator* cell = _requirements[index];
        if (index >= requirements.size()) {
            SetActive(cell, false);
            continue;
        }

        const PlayerRequirement& requirement = *requirements[index];
        if (const auto* items = dynamic_cast<const PlayerItemRequirement*>(&requirement)) {
            // Cells are reused between showings, so one that was hidden earlier has to be switched
            // on again.
            SetActive(cell, true);
            const ItemType type = items->ItemRef.Key();
            cell->SetIndicator(player.Config().Items[type], MasterFunctions::CountVisibleItemTypes(boards, type),
                               items->Requirement, showInfo);
            continue;
        }
        const auto* cost = dynamic_cast<const CostRequirement*>(&requirement);
        const auto* currency = cost ? dynamic_cast<const CurrencyCost*>(cost->RequiredCost.Get()) : nullptr;
        if (currency) {
            SetActive(cell, true);
            cell->SetIndicator(DefaultIconLibrary().GetCurrencyIcon(currency->Currency()), u"",
                               static_cast<int>(player.Wallet->GetCurrencyAmount(currency->Currency())),
                               static_cast<int>(currency->CurrencyAmount), /*showName=*/false);
            continue;
        }
        // The cell is hidden but not given to the next requirement, so a gap can remain between
        // the shown ones.
        Vantor::CLog::Warning("{0} is not supported by visualization!", Vantor::CppTypeName(typeid(requirement)));
        SetActive(cell, false);
    }
}

void MergeGoalsPopup::ShowRewards(const PlayerModel& player) {
    const RewardList& rewards = MenuState().Rewards;
    for (size_t index = 0; index < _rewards.size(); ++index) {
        SkeletonRewardItemIndicator* cell = _rewards[index];
        // The second test guards the access to rewards[index]; cells past the end of the list are
        // only hidden.
        SetActive(cell, index < rewards.size());
        if (index < rewards.size()) cell->SetIndicator(rewards[index], player, Menus(), DefaultIconLibrary());
    }
}

// Each accepted click ends with this popup leaving, whichever way it takes.
void MergeGoalsPopup::PositiveActionButton() {
    if (!AcceptClick()) return;

    if (MenuState().CanBeCompleted) {
        CompleteGoal();
    } else {
        const PlayerModel& player = *VantorClient::PlayerModel();
        // Checked against the wallet of this moment. If the currency was earned since the opening,
        // nothing is unmet here and the click leads to the board, although the flag still says
        // that the goal cannot be completed.
        const GameCurrencyCost* cost = FirstUnmetCurrencyCost(MenuState().Requirements, player);
        // Also reached when only items are missing. The popup is popped before the move to the
        // board, and the return keeps NegativeActionDone from closing a second time.
        if (!cost) {
            Menus().PopMenuAndShowPrevious();
            FindInScene<INavigationController>()->TransitionToMergeBoard(*VantorClient::PlayerModel(),
                                                                         MergeBoardId::Garage, false);
            return;
        }
        ShowNotEnoughSomethingPopupMenu(Menus(), *cost, MissingAmount(*cost, player));
    }
    // The stack is in the transition just begun, and refuses this with a line in the log: the popup goes once.
    NegativeActionDone();
}

void MergeGoalsPopup::CompleteGoal() {
    // Read before the popup goes: the rewards fly from their cells.
    std::vector<IRewardsAnimations::PlacedReward> flights;
    const RewardList& rewards = MenuState().Rewards;
    // Bounded by both lists, since a reward without a cell has no place to start from: four
    // rewards over three cells give three flights.
    for (size_t index = 0; index < rewards.size() && index < _rewards.size(); ++index) {
        flights.emplace_back(WorldPosition(_rewards[index]->VisualsGroup()), rewards[index]);
    }

    // Without a controller the goal counts as not completed.
    HotspotController* hotspots = HotspotController::Instance();
    // The state was decided at the opening; what the action answers now is what counts.
    const bool completed = hotspots && hotspots->TryToCompleteHotspot(MenuState().HotspotId);
    // The popup closes even when the completion was refused; in that case no reward flies.
    Menus().PopMenuAndShowPrevious();
    if (!completed) return;
    // Uses only the local list, as the menu state and the cells belong to a popup that has already
    // been popped.
    for (const auto& [from, reward] : flights) {
        RewardAnimationController::Instance()->AnimateRewardsCollection(from, {reward}, std::nullopt, {});
    }
}

} // namespace Client
