/*
 * Turns currencies, rewards, costs and offers into display names. Rewards and costs are told apart
 * by their runtime type, one test after another; some lead to a fixed text key, while decorations
 * and event currencies take theirs from a row of the player's config. A config row or title key
 * that is absent gives an empty string, whereas a kind that no branch knows ends in an exception.
 */
#include "client/ui/texts/localization_extensions.h"

#include "client/ui/texts/loc_man.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_currency_info.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/offers/offer_visuals.h"

namespace Client {

using namespace GameLogic;

namespace {

// The pointer form of the cast gives null for another kind instead of throwing, and a class
// derived from `Kind` matches too.
template <class Kind>
bool Is(const auto& object) {
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

/// Empty for a row that the config lacks.
std::string NameOf(const auto& row) {
    return row ? Localized(row->NameLocId) : "";
}

// Never returns, so the functions that end in it need no value after it.
[[noreturn]] void ThrowNameless(const char* argument) {
    throw ArgumentOutOfRangeException("There is no name for this kind.", argument);
}

} // namespace

// Only a null key takes the default; a key without a text still goes to the lookup, which gives
// back the key.
std::string Localized(const Nullable<std::string>& key, std::string defaultValue) {
    return key ? LocMan::Get(*key) : defaultValue;
}

std::string GetLocalizedName(Currencies currency) {
    switch (currency) {
        case Currencies::Coins: return LocMan::Get("CurrencyName_Coins");
        case Currencies::Diamonds: return LocMan::Get("CurrencyName_Diamonds");
        case Currencies::Energy: return LocMan::Get("CurrencyName_Energy");
        // `Experience` ends here as well, so callers that may hold it must pick its text
        // themselves.
        default: ThrowNameless("currencies");
    }
}

std::string GetLocalizedName(const PlayerReward& reward, const PlayerModel& player) {
    if (Is<RewardCoins>(reward) || Is<RewardEventCurrency>(reward)) return GetLocalizedName(Currencies::Coins);
    if (Is<RewardDiamonds>(reward)) return GetLocalizedName(Currencies::Diamonds);
    if (Is<RewardEnergy>(reward)) return GetLocalizedName(Currencies::Energy);
    if (Is<RewardExperience>(reward)) return LocMan::Get("CurrencyName_Experience");
    if (Is<RewardEventPoints>(reward)) return LocMan::Get("EventPoints");
    if (Is<EmptyReward>(reward)) return "";
    if (Is<RewardIAP>(reward))
        throw NotImplementedException("Implementation is missing in GetLocalizedName for rewardIAP");
    if (const auto* decoration = dynamic_cast<const RewardDecoration*>(&reward)) {
        return NameOf(player.Config().Decorations.TryGetValue(decoration->DecorationId));
    }
    // Throws too when the name of the item's type is not a chain, an underscore and a level.
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) return LocMan::GetItemName(item->Item().ConfigKey);
    ThrowNameless("playerReward");
}

std::string LocMan::GetCostLocalized(const ICost& cost, const PlayerModel& player) {
    if (const auto* event = dynamic_cast<const EventCurrencyCost*>(&cost)) {
        return NameOf(player.Config().EventCurrencies.TryGetValue(event->EventCurrencyId));
    }
    if (const auto* game = dynamic_cast<const GameCurrencyCost*>(&cost)) {
        return game->Type == Currencies::Experience ? Get("CurrencyName_Experience") : GetLocalizedName(game->Type);
    }
    if (Is<NoCost>(cost)) return Get("Free");
    ThrowNameless("cost");
}

std::string LocMan::GetOfferTitle(const IOfferVisuals& offer) {
    return Localized(offer.TitleLocalizationId());
}

} // namespace Client
