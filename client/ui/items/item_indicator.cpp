/*
 * Chooses the indicator's icon from the currency of a reward, and shows or hides the indicator to
 * match.
 */
#include "client/ui/items/item_indicator.h"

#include "client/ui/art/art_libraries.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

using namespace GameLogic;

namespace {

IndicatorType IndicatorOf(const PlayerReward* reward) {
    // The cast gives null both for a null reward and for one that is not a `CurrencyReward`. Both
    // then count as `Currencies::None` and fall to the default, the generic icon.
    const auto* amount = dynamic_cast<const CurrencyReward*>(reward);
    switch (amount ? amount->Currency() : Currencies::None) {
        case Currencies::Diamonds: return IndicatorType::Diamonds;
        case Currencies::Coins: return IndicatorType::Coins;
        case Currencies::Energy: return IndicatorType::Energy;
        case Currencies::Experience: return IndicatorType::Experience;
        default: return IndicatorType::GenericReward;
    }
}

} // namespace

void ItemIndicator::SetItem(IndicatorType type) {
    _icon->SetSource(UiArt().IndicatorIcon(type));
    // Runs for every type, so an indicator hidden by `None` comes back with the next real one.
    SetActive(type != IndicatorType::None);
}

void ItemIndicator::SetRewardItem(const PlayerReward* reward) {
    SetItem(IndicatorOf(reward));
}

} // namespace Client
