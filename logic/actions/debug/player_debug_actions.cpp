/*
 * Changes a player's progress, collections and currencies directly for development builds. Most
 * actions pass their fields straight to ProgressState and succeed whatever the id or level; the
 * feature unlock and the two currency actions check their input first and return UnknownError,
 * also without commit. Currency changes go through the wallet, and the last action touches only
 * the player's random numbers.
 */
#include "logic/actions/debug/player_debug_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/board/item_type.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

// Tells whether the pair picks out one balance in the wallet. EventCurrency stands for many
// balances and needs an id to choose one: with a null id it is refused. Other currencies ignore
// the id, so Coins with a null id passes. IsDefined turns away a number that matches no
// enumerator, which an enum field can hold.
bool NamesABalance(Currencies currency, EventCurrencyId eventCurrency) {
    if (currency == Currencies::EventCurrency) return eventCurrency != nullptr;
    return IsDefined(currency) && currency != Currencies::None;
}

} // namespace

VANT_CLASS(MakeHotspotVisibleDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::MakeHotspotVisibleDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, HotspotId));

// The id is not looked up first, so the result is Success whatever it names.
VantActionResult MakeHotspotVisibleDebug::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->AddVisibleHotspot(HotspotId);
    return ActionResult::Success;
}

VANT_CLASS(ForceCompleteCompleteHotspotDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ForceCompleteCompleteHotspotDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, HotspotId));

VantActionResult ForceCompleteCompleteHotspotDebug::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Recorded as completed before it leaves the visible ones, so between the two calls the
    // hotspot is in both sets and not in neither. It need not have been visible before.
    player.ProgressState->AddCompletedHotspot(HotspotId);
    player.ProgressState->RemoveVisibleHotspot(HotspotId);
    return ActionResult::Success;
}

VANT_CLASS(ChangePlayerLevelTo, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ChangePlayerLevelTo),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, NewPlayerLevel));

// Sets the level outright, up or down, with no steps through the levels between.
VantActionResult ChangePlayerLevelTo::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->SetCurrentPlayerLevel(NewPlayerLevel);
    return ActionResult::Success;
}

VANT_CLASS(ForceCompleteGameFeatureUnlocks, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::ForceCompleteGameFeatureUnlocks),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, GameFeatureId));

// The setting is shared config and is only read; completing the requirements changes the player
// passed to it. An unknown feature fails before commit is looked at.
VantActionResult ForceCompleteGameFeatureUnlocks::Execute(PlayerModel& player, bool commit) const {
    const GameFeatureSetting* feature = player.Config().GameFeatures.TryGetValue(GameFeatureId);
    if (!feature) return VantActionResult::UnknownError;
    if (commit) feature->CompleteAllRequirements(player);
    return ActionResult::Success;
}

VANT_CLASS(AddAllHalloweenDecorations, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddAllHalloweenDecorations),
    Attribute(DevelopmentOnlyAction{}));

VantActionResult AddAllHalloweenDecorations::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Goes through the whole decoration table of the config without a filter, so decorations of
    // other themes are added too.
    for (const DecorationInfo& decoration : player.Config().Decorations.Values()) {
        player.ProgressState->AddNewDecoration(decoration.DecorationId);
    }
    return ActionResult::Success;
}

VANT_CLASS(DiscoverAllItems, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DiscoverAllItems),
    Attribute(DevelopmentOnlyAction{}));

// Takes the item types from the enum and not from the config, so a type without an item definition
// is marked as well.
VantActionResult DiscoverAllItems::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->SetItemDiscovered(EnumValues<ItemType>());
    return ActionResult::Success;
}

VANT_CLASS(UndiscoverAllItems, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::UndiscoverAllItems),
    Attribute(DevelopmentOnlyAction{}));

// Hands over the same full list as DiscoverAllItems, so it also covers items that were discovered
// in normal play. Reward claims have an action of their own, DeclaimItemDiscoveryRewards.
VantActionResult UndiscoverAllItems::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->SetItemNotDiscovered(EnumValues<ItemType>());
    return ActionResult::Success;
}

VANT_CLASS(DeclaimItemDiscoveryRewards, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::DeclaimItemDiscoveryRewards),
    Attribute(DevelopmentOnlyAction{}));

// Clears the record of claimed rewards and makes no call that changes which items are discovered.
VantActionResult DeclaimItemDiscoveryRewards::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->ClearItemDiscoveryRewardClaims();
    return ActionResult::Success;
}

VANT_CLASS(AddCurrencyDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::AddCurrencyDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, Currency),
    Member(2, Amount),
    Member(3, EventCurrencyId));

VantActionResult AddCurrencyDebug::Execute(PlayerModel& player, bool commit) const {
    // An amount of 0 passes, a negative one does not; taking currency away is left to
    // RemoveAllCurrencyDebug. For example, 50 of EventCurrency without an event currency id is
    // refused, while 50 Coins without one is added.
    if (Amount < 0 || !NamesABalance(Currency, EventCurrencyId)) return VantActionResult::UnknownError;
    if (commit)
        player.Wallet->AddCurrency(Currency, Amount, CurrencySource::DebugMenu, ItemType::None, EventCurrencyId);
    return ActionResult::Success;
}

VANT_CLASS(RemoveAllCurrencyDebug, "GameLogic.Player.Actions.Development",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::RemoveAllCurrencyDebug),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, Currency),
    Member(2, EventCurrencyId));

VantActionResult RemoveAllCurrencyDebug::Execute(PlayerModel& player, bool commit) const {
    // None is let through here, although NamesABalance refuses it and AddCurrencyDebug therefore
    // does too.
    if (Currency != Currencies::None && !NamesABalance(Currency, EventCurrencyId))
        return VantActionResult::UnknownError;
    if (!commit) return ActionResult::Success;

    Wallet& wallet = *player.Wallet;
    // Spends exactly what the wallet reports, so a balance of 340 is used with 340 and ends at 0.
    // The same currency and event currency id must go to both calls, or the amount would belong to
    // another balance. The return value of TryToUse does not affect the result.
    wallet.TryToUse(Currency, wallet.GetCurrencyAmount(Currency, EventCurrencyId), CurrencySink::None, ItemType::None,
                    EventCurrencyId);
    return ActionResult::Success;
}

VANT_CLASS(PlayerForceSyncFailure, "GameLogic.Player.Actions.Server",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Debug::PlayerForceSyncFailure),
    Attribute(DevelopmentOnlyAction{}));

// Draws one number and drops it, which moves the player's random sequence on by a step. Later
// draws, such as the one for a garage clean-up slot, then differ from those of a copy of the
// player that did not take this step.
VantActionResult PlayerForceSyncFailure::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.Random->NextUInt();
    return ActionResult::Success;
}

} // namespace GameLogic
