/*
 * Numbers the members of the sign-in settings and rewards for serialization, and pays a reward
 * into a wallet as an item or as currency, not both.
 */
#include "logic/config/social_authentication.h"

#include "logic/board/item_type.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(SocialAuthenticationConfig, "GameLogic.Social",
    Member(1, AuthenticationPlatform),
    Member(2, IsEnabled));

VANT_CLASS(SocialAuthenticationReward, "GameLogic.Social",
    Member(1, ConfigKey),
    Member(2, ItemReward),
    Member(3, CurrencyReward),
    Member(4, CurrencyAmount));

bool SocialAuthenticationReward::IsItemReward() const {
    return ItemReward != ItemType::None;
}

void SocialAuthenticationReward::AddRewardToWallet(Wallet& wallet) const {
    if (IsItemReward()) {
        // The item wins: if a currency is filled in beside it, that amount is not paid.
        wallet.AddItemToPocket(ItemReward, MergeBoardId::Garage);
    } else {
        wallet.AddCurrency(CurrencyReward, CurrencyAmount, CurrencySource::SocialLoginReward);
    }
}

} // namespace GameLogic
