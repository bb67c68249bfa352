// A small game for the tests of activables and offers: its events are fairs, which can be extended.
#pragma once

#include <gmock/gmock.h>

#include "sdk/config/default_shared_game_config.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/activables/extendable_event.h"
#include "sdk/features/offers/player_offer_groups.h"
#include "sdk/model/player/player_listeners.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/captured_log.h"

namespace Vantor::Fairs {

VANT_STRING_ID(FairId);

struct FairInfo final : VantActivableConfigData<FairId> {
    FairId Id;
    ExtendableEventParams Extension;

    FairId ConfigKey() const override { return Id; }
};
VANT_DECLARE(FairInfo);

struct FairState final : ExtendableEventState<FairId, FairInfo> {
    using TypedActivableState::TypedActivableState;

    const Vantor::ExtendableEventParams& ExtendableEventParams() const override { return ActivableInfo->Extension; }
};
VANT_DECLARE(FairState);

struct PlayerFairs final : ExtendableEventSet<FairId, FairInfo, FairState> {
    Owned<FairState> CreateActivableState(const FairInfo& info, IPlayerModelBase&) const override {
        return MakeOwned<FairState>(info);
    }
};
VANT_DECLARE(PlayerFairs);

struct FairConfig final : DefaultSharedGameConfigTemplate {
    VANT_DECLARE_GAME_CONFIG(FairConfig);

    GameConfigLibrary<FairId, FairInfo> Fairs;
};

struct FairPlayer final : TestPlayerModel {
    PlayerFairs Fairs;
    Owned<DefaultPlayerVantOfferGroupsModel> VantOfferGroups = MakeOwned<DefaultPlayerVantOfferGroupsModel>();

    IPlayerVantOfferGroups* OfferGroups() const override { return VantOfferGroups.Get(); }
};
VANT_DECLARE(FairPlayer);

struct HasCoins final : PlayerCondition {
    bool MatchesPlayer(const IPlayerModelBase& player) const override { return Cast<FairPlayer>(player).Coins > 0; }
};
VANT_DECLARE(HasCoins);

inline PlayerConditionList OnlyWithCoins() {
    return std::vector<Shared<const PlayerCondition>>{MakeShared<HasCoins>()};
}

inline constexpr auto Hours = VantDuration::FromHours;
/// Hours since the start of 2024, UTC.
VantTime Hour(int32_t hour);
Shared<const VantActivableLifetimeSpec> Lasting(int32_t hours);
Shared<const VantActivableCooldownSpec> Resting(int32_t hours);

/// Fill `Config`, then call `Begin`. Items may still be changed afterwards, which stands for a new config.
class FairGameTest : public testing::Test, private IPlayerModelServerListenerCore {
protected:
    FairGameTest();

    /// Finishes the config and makes the player, at hour 0.
    void Begin();
    void GoTo(VantTime time) { Player->TimeAtFirstTick = time; }
    /// Replaces the player with a stored copy that is read against `config`.
    void Reload(const Shared<FairConfig>& config);

    Shared<FairConfig> Config = MakeShared<FairConfig>();
    Shared<FairPlayer> Player;
    CapturedLog Log;
    /// What the server's listener has been told.
    std::vector<std::string> Heard;

private:
    void Attach();

    void ActivableActivationStarted(const VantActivableKey& key) override {
        Heard.push_back("started " + key.ToString());
    }
    void ActivableConsumed(const VantActivableKey& key) override { Heard.push_back("consumed " + key.ToString()); }
    void ActivableFinalized(const VantActivableKey& key) override { Heard.push_back("finalized " + key.ToString()); }
    void VantOfferActivationStarted(const VantOfferGroupId& group, const VantOfferId& offer) override {
        Heard.push_back(Format("offered {0} in {1}", offer, group));
    }
    void VantOfferPurchased(const VantOfferGroupId& group, const VantOfferId& offer) override {
        Heard.push_back(Format("bought {0} in {1}", offer, group));
    }
};

} // namespace Vantor::Fairs
