// The developers' ways to change a player's progress and currencies.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/config/game_feature_id.h"
#include "logic/events/event_ids.h"
#include "logic/player/wallet/currencies.h"

namespace GameLogic {

// Carries only the hotspot's id, so whatever else the change needs has to come from the player
// handed to Execute.
struct MakeHotspotVisibleDebug final : PlayerAction {
    // The field has the same name as its type, which is why the type is written with its
    // namespace: inside the struct the bare name means the field.
    GameLogic::HotspotId HotspotId{};

    MakeHotspotVisibleDebug() = default;
    explicit MakeHotspotVisibleDebug(GameLogic::HotspotId hotspotId) : HotspotId(hotspotId) {}
    // The event actions give this signature a fixed meaning: with `commit` false they check and
    // answer, with `commit` true they also change the player. The method is const, so an action
    // cannot alter its own fields while it runs.
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(MakeHotspotVisibleDebug);

/// Takes nothing, gives nothing and runs no director action.
struct ForceCompleteCompleteHotspotDebug final : PlayerAction {
    GameLogic::HotspotId HotspotId{};

    ForceCompleteCompleteHotspotDebug() = default;
    explicit ForceCompleteCompleteHotspotDebug(GameLogic::HotspotId hotspotId) : HotspotId(hotspotId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ForceCompleteCompleteHotspotDebug);

struct ChangePlayerLevelTo final : PlayerAction {
    // Neither constructor checks the number. A default-made action asks for level 0, and any limit
    // on the range has to be applied in Execute.
    int32_t NewPlayerLevel = 0;

    ChangePlayerLevelTo() = default;
    explicit ChangePlayerLevelTo(int32_t newPlayerLevel) : NewPlayerLevel(newPlayerLevel) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ChangePlayerLevelTo);

struct ForceCompleteGameFeatureUnlocks final : PlayerAction {
    GameLogic::GameFeatureId GameFeatureId{};

    ForceCompleteGameFeatureUnlocks() = default;
    explicit ForceCompleteGameFeatureUnlocks(GameLogic::GameFeatureId gameFeatureId) : GameFeatureId(gameFeatureId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ForceCompleteGameFeatureUnlocks);

/// Every decoration, of whatever season.
struct AddAllHalloweenDecorations final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddAllHalloweenDecorations);

// Has no fields, so two instances are interchangeable and the outcome depends on the player alone.
struct DiscoverAllItems final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DiscoverAllItems);

struct UndiscoverAllItems final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(UndiscoverAllItems);

/// The rewards for whole chains stay claimed.
struct DeclaimItemDiscoveryRewards final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(DeclaimItemDiscoveryRewards);

struct AddCurrencyDebug final : PlayerAction {
    Currencies Currency{};
    // Signed and taken unchecked: an amount of -5 reaches Execute as -5.
    int32_t Amount = 0;
    // The constructor asks for this id whatever `Currency` is, so a caller has to pass one in
    // every case.
    GameLogic::EventCurrencyId EventCurrencyId;

    AddCurrencyDebug() = default;
    AddCurrencyDebug(Currencies currency, int32_t amount, GameLogic::EventCurrencyId eventCurrencyId)
        : Currency(currency), Amount(amount), EventCurrencyId(eventCurrencyId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddCurrencyDebug);

// Unlike AddCurrencyDebug this carries no amount, so how much goes can only follow from the
// player's state when the action runs.
struct RemoveAllCurrencyDebug final : PlayerAction {
    Currencies Currency{};
    GameLogic::EventCurrencyId EventCurrencyId;

    RemoveAllCurrencyDebug() = default;
    RemoveAllCurrencyDebug(Currencies currency, GameLogic::EventCurrencyId eventCurrencyId)
        : Currency(currency), EventCurrencyId(eventCurrencyId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(RemoveAllCurrencyDebug);

/// Draws once from the player's generator: run on one side only, it makes the checksums differ.
struct PlayerForceSyncFailure final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(PlayerForceSyncFailure);

} // namespace GameLogic
