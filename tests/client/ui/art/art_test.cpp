#include "client/events/event_currency_library.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/popup/shop_theming.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/event_points_image.h"
#include "client/ui/art/styling.h"
#include "engine/assets/assets.h"
#include "logic/board/item_type.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/in_app_product_info.h"
#include "tests/support/client/view_test.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using ArtTest = ViewTest;

constexpr CurrencySource Source = CurrencySource::TestCase;

TEST_F(ArtTest, EachBandIncludesItsBoundAndHasAPicture) {
    using Currencies::Coins, Currencies::Diamonds, Currencies::Experience, Currencies::Energy;
    using enum ItemType;
    const std::tuple<Currencies, int64_t, std::string, int, ItemType> cases[] = {
        {Coins, 2'500, "Coins1", 3, BronzeCoin_01},     {Coins, 2'501, "Coins2", 5, BronzeCoin_02},
        {Coins, 14'250, "Coins3", 7, BronzeCoin_03},    {Coins, 14'251, "Coins4", 9, BronzeCoin_04},
        {Coins, 85'000, "Coins5", 11, BronzeCoin_05},   {Coins, 85'001, "Coins6", 13, BronzeCoin_06},
        {Diamonds, 100, "Diamonds1", 3, Diamond_01},    {Diamonds, 101, "Diamonds2", 5, Diamond_02},
        {Diamonds, 570, "Diamonds3", 7, Diamond_03},    {Diamonds, 571, "Diamonds4", 9, Diamond_04},
        {Diamonds, 3'400, "Diamonds5", 11, Diamond_04}, {Diamonds, 3'401, "Diamonds6", 13, Diamond_04},
        {Experience, 1, "1", 1, Experience_05},         {Experience, 2, "2", 1, Experience_05},
        {Experience, 21, "5", 1, Experience_05},        {Energy, 50, "Energy1", 1, Energy_05},
        {Energy, 51, "Energy2", 1, Energy_05},
    };
    for (const auto& [currency, amount, skin, chunks, item] : cases) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(Styling::GetSkin(currency, amount), skin);
        EXPECT_EQ(Styling::CurrencyVisualChunks(currency, amount), chunks);
        EXPECT_EQ(Styling::CurrencyItemType(currency, amount), item);
        EXPECT_TRUE(Assets::Locate(RewardVisuals().TryGetSprite(skin).value(), {"svg"}));
        // An amount looks as the shop's pack of its band looks.
        if (currency != Experience) EXPECT_EQ(RewardVisuals().TryGetSprite(skin), UiArt().CurrencyPackIcon(skin));
    }
}

TEST_F(ArtTest, ScrewsHaveNoLook) {
    EXPECT_EQ(Styling::GetSkin(Currencies::Screws, 7), "");
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("[Styling] Unable to find skin for [currency=Screws][amount=7]")));
    EXPECT_EQ(DefaultIconLibrary().GetCurrencyIcon(Currencies::Screws), "");
}

// An amount of a currency that the styling rules have never heard of.
class RewardOfANewCurrency final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override { return Currencies::EventCurrency; }
    void Consume(PlayerModel&, const AnalyticsContext*) const override {}
};

TEST_F(ArtTest, OnlyTheFourStyledCurrenciesAreRewardsWithALook) {
    const auto refusedArgument = [](const auto& call) -> std::string {
        try {
            call();
        } catch (const ArgumentOutOfRangeException& error) {
            return error.ParamName();
        }
        return "nothing refused";
    };
    const RewardScrews screws(7, Source);
    const RewardOfANewCurrency newCurrency(7, Source);
    for (const CurrencyReward* reward : std::initializer_list<const CurrencyReward*>{&screws, &newCurrency}) {
        SCOPED_TRACE(reward->ToString());
        EXPECT_EQ(refusedArgument([&] { Styling::GetSkin(*reward); }), "reward");
        EXPECT_EQ(refusedArgument([&] { Styling::CurrencyItemType(*reward); }), "playerReward");
    }
    EXPECT_THAT(LogWarnings(), testing::Not(Contains(HasSubstr("Unable to find skin"))));
}

TEST_F(ArtTest, ProductsGetTheSkinOfTheirSeries) {
    const std::pair<const char*, const char*> cases[] = {
        {"coinbag_03", "Coins3"},         {"gembag_06", "Diamonds6"},     {"starterpack_04", "StarterPack4"},
        {"gardenpack_02", "GardenTheme"}, {"gembag_07", "BoostersTheme"}, {"lantern", "BoostersTheme"},
    };
    for (const auto& [id, skin] : cases) {
        InAppProductInfo product;
        product.ProductId = InAppProductId::FromString(id);
        EXPECT_EQ(Styling::GetSkin(product), skin);
    }
}

TEST_F(ArtTest, RewardsHaveIconsButItemsDoNot) {
    const IconLibrary icons = DefaultIconLibrary();
    EXPECT_EQ(icons.GetRewardIcon(RewardExperience(1, Source)), "icons/star");
    EXPECT_EQ(icons.GetRewardIcon(RewardEventPoints()), UiArt().EventPoints());
    EXPECT_THAT([&] { icons.GetRewardIcon(RewardItem()); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("Unhandled type [type=GameLogic.RewardItem")));
}

TEST_F(ArtTest, AnEventCurrencyWithoutAPictureGetsTheFallback) {
    SampleGame game;
    const Sprite sprite = EventCurrencyLibrary().GetSprite(EventCurrencyId::FromString("Shells"), game.Player());
    EXPECT_TRUE(Assets::Locate(sprite, {"svg"}));
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("[Fallback] [eventCurrencyId=Shells][assetPackId=], using")));
}

TEST_F(ArtTest, EventPointsImagesAreNotReused) {
    const auto pool = UiArt().EventPointsPool();
    const Engine::Ref<ObjectPoolElement> image = pool->Get();
    EXPECT_TRUE(Engine::GetComponent<EventPointsImage>(image.Get()));
    pool->Return(image);
    Step();
    EXPECT_FALSE(image);
}

TEST_F(ArtTest, ARepeatedKeyIsAFaultOfTheFile) {
    AddAsset("twice.json", R"({"rewardSpriteMapping": [{"spriteId": "A"}, {"spriteId": "A"}]})");
    EXPECT_THAT([] { StaticRewardVisuals visuals("twice"); },
                ThrowsMessage<InvalidDataException>(HasSubstr("rewardSpriteMapping repeats the key 'A'")));
}

TEST_F(ArtTest, ABoardWithoutAThemeGetsTheShopOfTheGarage) {
    AddAsset("themes.json", R"({"shopThemes": [{"mergeBoardID": "Garage", "header": "Card", "title": "Ribbon"},
                                               {"mergeBoardID": "Test", "header": "Well", "title": "Badge"}]})");
    auto* theming = RequireComponent<ThemingUtility>(Make(R"(Item { ThemingUtility { shopThemes: "themes" } })"));

    EXPECT_EQ(theming->GetShopHeaderPrefab(MergeBoardId::Test), FindTemplate("Well"));
    EXPECT_EQ(theming->GetShopTitlePrefab(MergeBoardId::None), FindTemplate("Ribbon"));
    EXPECT_THAT(LogWarnings(),
                ElementsAre(HasSubstr("Missing THEMING asset for: Shop: Title, using FALLBACK asset: Garage")));
}

/// Asks for the same id wherever it can, except for a right character.
struct Look : IOfferVisuals, IOfferGroupVisuals {
    using Id = Nullable<std::string>;

    explicit Look(Id id) : Wanted(std::move(id)) {}

    Id OfferPaneId() const override { return Wanted; }
    Id BackgroundId() const override { return Wanted; }
    Id LeftCharacterId() const override { return Wanted; }
    Id OfferTitleId() const override { return Wanted; }
    Id ButtonId() const override { return Wanted; }
    Id ContainerId() const override { return Wanted; }
    Id RightCharacterId() const override { return {}; }
    Id TitleLocalizationId() const override { return {}; }
    Id SaleBadgeLocalizationId() const override { return {}; }
    Id TitleColorHex() const override { return {}; }
    Id BackgroundColorHex() const override { return {}; }
    Id BackgroundGradientHex() const override { return {}; }
    Id GroupTitleLocId() const override { return {}; }

    Id Wanted;
};

TEST_F(ArtTest, OffersGetTheLookOfTheirIdsOrTheDefaults) {
    AddAsset("offer_looks.json", R"({
        "defaults": {"container": "Panel", "offerButton": "Button", "defaultOfferBackground": "plain"},
        "containers": [{"containerId": "B", "containerTemplate": "Card"}],
        "buttons": [{"buttonId": "B", "offerButton": "Tab"}, {"buttonId": "A", "offerButton": "Switch"}],
        "offerBackgrounds": [{"offerBackgroundId": "B", "backgroundSprite": "meadow", "tint": "#ff0000",
                              "itemsAlignment": "AlignLeft|AlignBottom"}],
        "characterMappings": [{"characterBackgroundId": "B", "backgroundSprite": "gardener"}]})");
    const StaticOfferPopupsLibrary library("offer_looks");

    const Look listed("B");
    EXPECT_EQ(library.GetContainer(listed), FindTemplate("Card"));
    EXPECT_EQ(library.GetGroupButton(listed), FindTemplate("Tab"));
    EXPECT_EQ(library.GetOfferBackground(listed),
              (OfferBackground{"meadow", Qt::red, Qt::AlignLeft | Qt::AlignBottom}));
    EXPECT_EQ(library.GetOfferCharactersBackground(listed).Left, "gardener");
    EXPECT_EQ(library.GetOfferCharactersBackground(listed).Right, "");

    for (const Look& other : {Look("C"), Look(nullptr)}) {
        EXPECT_EQ(library.GetContainer(other), FindTemplate("Panel"));
        EXPECT_EQ(library.GetOfferBackground(other), (OfferBackground{"plain", Qt::white, Qt::AlignCenter}));
    }
    EXPECT_THAT(library.ButtonIds(), ElementsAre("Default", "B", "A"));
}

} // namespace
} // namespace Client
