/*
 * Runs the clean-up's player actions and opens its popups. An opening builds a state with the menu
 * controller, the reward flights and the source. The state's `Try` operations each build one
 * action and pass it through `TryExecute`, so an action whose dry run fails is not executed and
 * gives false.
 */
#include "client/events/cleanup/garage_cleanup_openers.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/cleanup/garage_cleanup_event_menu.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr int32_t Width = GarageCleanupEventInfo::BoardSize.Width;

// The dry run reads the action before it is moved away, so the two calls can't change places. True
// means that the dry run passed and the action was handed on for execution.
template <class TAction>
bool TryExecute(TAction action) {
    StaticActionExecutor& actions = StaticActionExecutor::Instance();
    if (!actions.DryExecuteAction(action).IsSuccess()) return false;

    actions.ExecuteAction(std::move(action));
    return true;
}

} // namespace

// Slots are numbered row by row, and the action takes the quotient and the remainder: with a width
// of 5, slot 7 becomes 7 / 5 = 1 and 7 % 5 = 2.
bool GarageCleanupEventMenuState::TryFillBoardSlot(const GarageCleanupEventModel& event, int32_t slotIndex) const {
    return TryExecute(
        FillGarageCleanupBoardSlotAction(event.ActivableId, event.Level, slotIndex / Width, slotIndex % Width));
}

bool GarageCleanupEventMenuState::TryStartNextLevel(const GarageCleanupEventModel& event) const {
    return TryExecute(BuyNextGarageCleanupLevelAction(event.ActivableId));
}

bool GarageCleanupEventMenuState::TryStartEvent(const GarageCleanupEventModel& event) const {
    return TryExecute(StartGarageCleanupLevelAction(event.ActivableId));
}

bool GarageCleanupEventMenuState::TryClaimSpawnerItem(const GarageCleanupEventModel& event) const {
    return TryExecute(ClaimGarageCleanupSpawnerItemAction(event.ActivableId));
}

// Without a player or an active clean-up nothing is sent, and the result of the attempt is
// dropped.
void GarageCleanupEventMenuState::SendVisitedEvent() const {
    const Vantor::Ptr<PlayerModel> player = MainStateManager::Instance()->PlayerModel();
    if (!player) return;
    const auto active = player->GarageCleanupEvents->GetActiveStates(*player);
    if (active.empty()) return;

    TryExecute(GarageCleanupEventVisited(active.front()->ActivableId, Source));
}

GarageCleanupEventMenu* ShowAndGetGarageCleanupEventPopup(MenuController& menus, std::string_view source) {
    // The cast gives null for a missing menu as well as for one of another type, so one test
    // covers both.
    auto* popup = dynamic_cast<GarageCleanupEventMenu*>(menus.FindMenuWithTag(MenuTags::garageCleanupEventPopup));
    if (!popup) return nullptr;

    // The source is copied into a string of the state's own, because the caller's view need not
    // live as long as the popup.
    menus.PushAndShow(*popup, CurrentPopup::HidesFirst,
                      GarageCleanupEventMenuState{.Menus = &menus,
                                                  .RewardsAnimations = RewardAnimationController::Instance(),
                                                  .Source = std::string(source)});
    return popup;
}

void ShowGarageCleanupEventPopup(MenuController& menus, std::string_view source) {
    ShowAndGetGarageCleanupEventPopup(menus, source);
}

void ShowGarageCleanupInfoPopup(MenuController& menus) {
    menus.Open(MenuTags::garageCleanupInfoPopup, GarageCleanupInfoMenuState{.Menus = &menus}, CurrentPopup::HidesFirst);
}

} // namespace Client
