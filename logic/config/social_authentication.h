// Which ways of signing in the game offers, and the one-time reward for each.
#pragma once

#include "logic/player/wallet/currencies.h"
#include "logic/vocabulary.h"
#include "sdk/model/player/authentication.h"

namespace GameLogic {

struct SocialAuthenticationConfig : IGameConfigData<AuthenticationPlatform> {
    Vantor::AuthenticationPlatform AuthenticationPlatform{};
    bool IsEnabled = false;

    Vantor::AuthenticationPlatform ConfigKey() const { return AuthenticationPlatform; }
};
VANT_DECLARE(SocialAuthenticationConfig);

struct SocialAuthenticationReward : IGameConfigData<AuthenticationPlatform> {
    AuthenticationPlatform ConfigKey{};
    ItemType ItemReward{};
    /// Counts only without an item.
    Currencies CurrencyReward = Currencies::None;
    int64_t CurrencyAmount = 0;

    bool IsItemReward() const;
    void AddRewardToWallet(Wallet& wallet) const;
};
VANT_DECLARE(SocialAuthenticationReward);

} // namespace GameLogic
