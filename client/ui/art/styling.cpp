/*
 * Turns amounts, rewards and shop products into skins, piece counts, board items and ready icons.
 * An amount is first placed in a band by a table of upper limits, and the band's index then picks
 * the skin number, the number of pieces or the item, so these change at the same limits. Rewards
 * are told apart by their dynamic type: styled amounts follow the bands, while items go by their
 * level. The offer icon builds on the skin rules and returns the pooled object together with the
 * reward that it shows.
 */
#include "client/ui/art/styling.h"

#include <algorithm>
#include <span>

#include "client/app/pools/reward_sprite.h"
#include "client/ui/art/art_libraries.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client::Styling {

using namespace GameLogic;

namespace {

// The largest amount of each band. One more band lies above the last.
constexpr int64_t CoinBands[] = {2'500, 6'500, 14'250, 31'250, 85'000};
// Must stay in ascending order, because the band is found by binary search. Five limits make six
// bands, as many as the tables of pieces and items have entries, so a further limit needs a
// further entry in both.
constexpr int64_t DiamondBands[] = {100, 260, 570, 1'250, 3'400};
constexpr int64_t ExperienceBands[] = {1, 3, 8, 20};
// A single limit makes two looks: 50 still gives `Energy1`, and 51 gives `Energy2`.
constexpr int64_t EnergyBands[] = {50};

// Indexed by band for coins and diamonds alike: 7'000 coins lie in band 2 and fly as 7 pieces.
constexpr int ChunksOfBand[] = {3, 5, 7, 9, 11, 13};

using enum ItemType;
constexpr ItemType CoinItemOfBand[] = {BronzeCoin_01, BronzeCoin_02, BronzeCoin_03,
                                       BronzeCoin_04, BronzeCoin_05, BronzeCoin_06};
// The three highest bands share one item, though they still differ in skin and in pieces.
constexpr ItemType DiamondItemOfBand[] = {Diamond_01, Diamond_02, Diamond_03, Diamond_04, Diamond_04, Diamond_04};

/// Products whose ids are the stem and a number from 01 up. `Skin` is a pattern for that number.
struct ProductSeries {
    std::string_view Stem;
    int Count;
    std::string_view Skin;
};

// A pattern without `{0}` gives every product of its series the same skin.
constexpr ProductSeries ProductSkins[] = {
    {"gembag", 6, "Diamonds{0}"},         {"coinbag", 6, "Coins{0}"},       {"starterpack", 4, "StarterPack{0}"},
    {"cleaningpack", 2, "CleaningTheme"}, {"gardenpack", 2, "GardenTheme"}, {"toolspack", 2, "ToolsTheme"},
    {"boosterpack", 4, "BoostersTheme"},
};

/// Counts from 0.
std::ptrdiff_t BandOf(int64_t amount, std::span<const int64_t> bands) {
    // The first limit that is not below the amount marks the band, so a limit belongs to the band
    // that it closes: 2'500 coins give 0, and 2'501 give 1. Zero and negative amounts fall into
    // band 0. Anything above the last limit gives the number of limits, which is why a table
    // indexed by band needs one entry more than there are limits.
    return std::ranges::lower_bound(bands, amount) - bands.begin();
}

/// Only these amounts have a look; any other currency is no styled amount, even one added later.
constexpr Currencies StyledCurrencies[] = {Currencies::Coins, Currencies::Diamonds, Currencies::Experience,
                                           Currencies::Energy};

// Null for an item as well as for an unlisted currency. The result points into the reward and must
// not outlive it.
const CurrencyReward* AsStyledAmount(const PlayerReward& reward) {
    const auto* amount = dynamic_cast<const CurrencyReward*>(&reward);
    if (!amount || std::ranges::find(StyledCurrencies, amount->Currency()) == std::end(StyledCurrencies))
        return nullptr;
    return amount;
}

// Shares ownership of the reward, so that the reference from `Reward` stays valid for as long as
// the loan exists, even if the caller has let go of its own share.
class LoanedReward final : public ILoanedReward {
public:
    LoanedReward(std::unique_ptr<ILoanedGameObject> loanedObject, Shared<const PlayerReward> reward)
        : _loanedObject(std::move(loanedObject)), _reward(std::move(reward)) {}

    QQuickItem* AttachTo(Engine::ObjectArg parent) override { return _loanedObject->AttachTo(parent); }
    void Dispose() override { _loanedObject->Dispose(); }
    const PlayerReward& Reward() const override { return *_reward; }

private:
    std::unique_ptr<ILoanedGameObject> _loanedObject;
    Shared<const PlayerReward> _reward;
};

} // namespace

std::string GetSkin(Currencies currency, int64_t amount) {
    switch (currency) {
        case Currencies::Coins: return Format("Coins{0}", BandOf(amount, CoinBands) + 1);
        // A bare number, unlike the other skins: 9 points lie in band 3 and give "4".
        case Currencies::Experience: return Format("{0}", BandOf(amount, ExperienceBands) + 1);
        case Currencies::Diamonds: return Format("Diamonds{0}", BandOf(amount, DiamondBands) + 1);
        case Currencies::Energy: return Format("Energy{0}", BandOf(amount, EnergyBands) + 1);
        default:
            EngineLog::Write(EngineLogType::Warning,
                             Format("[Styling] Unable to find skin for [currency={0}][amount={1}]", currency, amount));
    }
    return {};
}

// An unlisted currency fails the first test and ends in the exception, so it never reaches the
// warning of the other overload.
std::string GetSkin(const PlayerReward& reward) {
    if (const CurrencyReward* amount = AsStyledAmount(reward)) return GetSkin(amount->Currency(), amount->Amount);
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) return GetSkeletonSkin(item->Item());
    throw ArgumentOutOfRangeException(Format("{0} has no skin", reward), "reward");
}

std::string GetSkin(const InAppProductInfo& product) {
    const std::string id = product.ConfigKey().ToString();
    for (const ProductSeries& series : ProductSkins) {
        for (int number = 1; number <= series.Count; ++number) {
            // The number has two digits in the id but no padding in the skin: `gembag_03` gives
            // `Diamonds3`. A number beyond the count, such as `gembag_07`, falls through to the
            // default skin.
            if (id == Format("{0}_{1:D2}", series.Stem, number)) return Format(series.Skin, number);
        }
    }
    return std::string(DefaultIapSkin);
}

std::string GetSkeletonSkin(const ItemDefinition& item) {
    return std::to_string(item.LevelNumber);
}

int CurrencyVisualChunks(Currencies currency, int64_t amount) {
    switch (currency) {
        case Currencies::Coins: return ChunksOfBand[BandOf(amount, CoinBands)];
        case Currencies::Diamonds: return ChunksOfBand[BandOf(amount, DiamondBands)];
        default: return 1;
    }
}

ItemType CurrencyItemType(Currencies currency, int64_t amount) {
    switch (currency) {
        case Currencies::Coins: return CoinItemOfBand[BandOf(amount, CoinBands)];
        case Currencies::Diamonds: return DiamondItemOfBand[BandOf(amount, DiamondBands)];
        // Experience and energy keep one item whatever the amount is.
        case Currencies::Experience: return Experience_05;
        case Currencies::Energy: return Energy_05;
        default: return ItemType::None;
    }
}

// Throws where the overload for a plain currency would answer `None`, since the filter lets
// through only currencies that its switch names.
ItemType CurrencyItemType(const PlayerReward& playerReward) {
    const CurrencyReward* amount = AsStyledAmount(playerReward);
    if (!amount) throw ArgumentOutOfRangeException(Format("No item stands for {0}", playerReward), "playerReward");
    return CurrencyItemType(amount->Currency(), amount->Amount);
}

std::unique_ptr<ILoanedReward> GetOfferIcon(const IPoolsManager* pools, const StaticRewardVisuals& rewardVisuals,
                                            Shared<const PlayerReward> reward) {
    if (const auto* item = dynamic_cast<const RewardItem*>(&*reward)) {
        return std::make_unique<LoanedReward>(ObjectPoolExtensions::Get(pools, item->Item()), reward);
    }

    // An amount without a look and a sprite that the visuals lack both end as an empty optional,
    // and so in the same exception. Asking `AsStyledAmount` first keeps `GetSkin` from throwing
    // its own.
    const auto sprite = AsStyledAmount(*reward) ? rewardVisuals.TryGetSprite(GetSkin(*reward)) : std::nullopt;
    // Comes before a container is borrowed, so that this failure leaves nothing to give back.
    if (!sprite) throw InvalidOperationException(Format("Unable to visualize [reward={0}]", *reward));

    auto [container, rewardSprite] = ObjectPoolExtensions::GetSpriteContainer(pools);
    rewardSprite->SetSprite(*sprite);
    return std::make_unique<LoanedReward>(std::move(container), std::move(reward));
}

} // namespace Client::Styling
