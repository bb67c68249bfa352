/*
 * Decides what happens when a merge goal is asked for: it opens the popup, completes the goal
 * directly or only logs an error. ShowMergeGoalsPopupMenu records the hotspot, looks up its
 * definition and lets MergeGoalsPopupMenuState::For take a snapshot of it for the popup. The
 * recorded id lives in a shared service, where GetCurrentlyShownHotspotId finds it later.
 * ConvertRequirements stands apart from this path and turns requirements into plain pairs of
 * required and available amounts.
 */
#include "client/app/session/vantor_client.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/story/director.h"
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/sound/audio_player.h"
#include "engine/app/service.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/game_state_flags.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/type_name.h"

namespace Client {

using namespace GameLogic;

namespace {

// A type of its own gives the remembered id its own entry among the services. Being local to this
// namespace, it can be reached from elsewhere only through the functions below.
struct ShownHotspot {
    HotspotId Id{};
};

} // namespace

MergeGoalsPopupMenuState MergeGoalsPopupMenuState::For(const HotspotDefinition& hotspot, const PlayerModel& player,
                                                       MenuController& menus) {
    MergeGoalsPopupMenuState state;
    state.HotspotId = hotspot.Id;
    state.TitleId = hotspot.TitleId.ValueOr("");
    state.Rewards = hotspot.Rewards.OrEmpty();
    state.Requirements = hotspot.Requirements.OrEmpty();
    // A hotspot without requirements counts as completable, since all_of is true for an empty
    // list.
    state.CanBeCompleted = std::ranges::all_of(state.Requirements, [&](const auto& r) { return r->Matches(player); });
    state.Menus = &menus;
    state.Audio = SharedAudioPlayer();
    return state;
}

// The result can be shorter than the input, because unknown requirements are skipped, so an index
// into one list does not fit the other.
std::vector<MergeGoalsPopupMenuState::Converted> MergeGoalsPopupMenuState::ConvertRequirements(
    const PlayerModel& player, const RequirementList& requirements) {
    std::vector<Converted> converted;
    const auto boards = player.GetMergeBoards(/*includeBoardEvents=*/false);
    for (const auto& requirement : requirements) {
        if (const auto* items = dynamic_cast<const PlayerItemRequirement*>(requirement.Get())) {
            // An item entry has no currency: three required items with two visible on the boards
            // give Currencies::None, 3 and 2.
            const ItemType type = items->ItemRef.Key();
            converted.push_back(
                {type, Currencies::None, items->Requirement, MasterFunctions::CountVisibleItemTypes(boards, type)});
            continue;
        }
        // Two casts are needed, because the currency sits in the cost that the requirement wraps.
        // A cost of another kind leaves the pointer null and falls through to the warning.
        const auto* cost = dynamic_cast<const CostRequirement*>(requirement.Get());
        const auto* currency = cost ? dynamic_cast<const CurrencyCost*>(cost->RequiredCost.Get()) : nullptr;
        if (currency) {
            converted.push_back({ItemType{}, currency->Currency(), currency->CurrencyAmount,
                                 player.Wallet->GetCurrencyAmount(currency->Currency())});
            continue;
        }
        // Bound to a reference first, so that typeid names the actual type of the requirement and
        // not that of the pointer which holds it.
        const PlayerRequirement& unknown = *requirement;
        Vantor::CLog::Warning("{0} cannot convert requirement of type: {1}", "MergeGoalsPopupMenuState",
                              Vantor::CppTypeName(typeid(unknown)));
    }
    return converted;
}

void ShowMergeGoalsPopupMenu(MenuController& menus, HotspotId hotspotId) {
    // Stored before any check, so the id also changes when the definition is missing or the goal
    // is completed without a popup.
    Engine::Service<ShownHotspot>().Id = hotspotId;
    const PlayerModel& player = *VantorClient::PlayerModel();
    const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(hotspotId);
    if (!hotspot) {
        Vantor::CLog::Error("Trying to open the merge goal of hotspot {0} that does not have definition!", hotspotId);
        return;
    }
    MergeGoalsPopupMenuState state = MergeGoalsPopupMenuState::For(*hotspot, player, menus);
    if (GameStateFlags::CompleteMergeGoalWithoutOpeningPopup && state.CanBeCompleted) {
        // The answer is not looked at: even if the completion is refused or there is no
        // controller, the popup stays closed and the director is notified.
        if (HotspotController* hotspots = HotspotController::Instance()) hotspots->TryToCompleteHotspot(hotspotId);
        Director::NotifyAboutChange();
        return;
    }
    menus.Open(MenuTags::mergeGoalsPopupMenuTag, std::move(state));
}

HotspotId GetCurrentlyShownHotspotId() {
    return Engine::Service<ShownHotspot>().Id;
}

} // namespace Client
