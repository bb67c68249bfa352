#include <gmock/gmock.h>

#include "client/debug/prototypes/fallback_visuals.h"
#include "client/debug/prototypes/offer_visual_overrides.h"
#include "client/debug/prototypes/offers_manager_stub.h"
#include "logic/config/shared_game_config.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/sample_game.h"

namespace Client {
namespace {

using namespace GameLogic;
using namespace Vantor;
using testing::ElementsAre;

class OfferStubsTest : public testing::Test {
protected:
    // Group and Offers hold plain pointers into Config, which is a member of the fixture and so is
    // filled before this body runs and lives as long as they do.
    OfferStubsTest() {
        for (const QuilloryOfferGroupInfo& group : Config->OfferGroups.Values()) {
            if (group.Offers.OrEmpty().size() < 2) continue;
            Group = &group;
            break;
        }
        for (const auto& offer : Group->Offers.OrEmpty()) Offers.push_back(&Config->Offers[offer.Key()]);
    }

    // The 10 is a duration in minutes, as the EndAt check shows, and the clock is frozen at Now,
    // so deadlines can be compared exactly.
    OffersManagerStub Manager(OffersManagerStub::GroupOverrides groups, OffersManagerStub::OfferOverrides offers) {
        return OffersManagerStub({Group}, Offers, 10, std::move(groups), std::move(offers), [] { return Now; });
    }

    static constexpr VantTime Now = VantTime::FromMillisecondsSinceEpoch(1'800'000'000'000);
    Shared<SharedGameConfig> Config = SampleGame::ImportConfig();
    const QuilloryOfferGroupInfo* Group = nullptr;
    std::vector<const QuilloryOfferInfo*> Offers;
};

TEST_F(OfferStubsTest, EveryOfferIsForSaleForACentUntilTheDurationEnds) {
    ASSERT_NE(Group, nullptr);
    auto groupLook = std::make_shared<OfferGroupVisuals>();
    groupLook->groupTitleLocId = "Default";
    groupLook->buttonId = "GreenButton";
    OffersManagerStub::OfferOverrides offerLooks;
    // Each offer needs an entry, even an empty one, because a missing key makes GetActiveOffers
    // throw.
    for (const QuilloryOfferInfo* offer : Offers) offerLooks[offer->OfferId] = std::make_shared<OfferVisuals>();
    auto manager = Manager({{Group->GroupId, std::make_shared<OfferGroupVisuals>(groupLook->CleanCopy())}}, offerLooks);

    // Of these three calls only the last follows the filter: HasActiveOffers is true though each
    // placement is refused, and there is no deadline though each one is accepted.
    EXPECT_TRUE(manager.HasActiveOffers([](OfferPlacementId) { return false; }));
    EXPECT_FALSE(manager.NearestOfferDeadline([](OfferPlacementId) { return true; }).HasValue());
    EXPECT_TRUE(manager.GetActiveOffers([](OfferPlacementId) { return false; }).empty());

    const ActiveOfferGroups groups = manager.GetActiveOffers([](OfferPlacementId) { return true; });
    ASSERT_EQ(groups.size(), 1u);
    const IActiveOfferGroup& group = *groups.front();
    EXPECT_EQ(&group.Group(), Group);
    EXPECT_EQ(group.Placement(), Group->Placement);
    EXPECT_EQ(group.Activation()->EndAt, Now + VantDuration::FromMinutes(10));
    // "Default" and an empty text fall back to the config.
    EXPECT_EQ(group.Visuals().GroupTitleLocId(), Group->GroupTitleLocId());
    EXPECT_EQ(group.Visuals().ContainerId(), Group->ContainerId());
    EXPECT_EQ(group.Visuals().ButtonId(), "GreenButton");

    const std::vector<ActiveOfferPtr> offers = group.Offers();
    ASSERT_EQ(offers.size(), Offers.size());
    for (size_t index = 0; index < offers.size(); ++index) {
        // Addresses are compared, not values: the manager hands out the config's own records, in
        // the order they were given.
        EXPECT_EQ(&offers[index]->Info(), Offers[index]);
        EXPECT_EQ(&offers[index]->ParentGroup(), &group);
        EXPECT_EQ(offers[index]->PurchasePrice().StoreText, "$0.01");
        EXPECT_EQ(offers[index]->AvailablePurchases(), 1);
        EXPECT_TRUE(offers[index]->CanBePurchased());
        EXPECT_EQ(offers[index]->Visuals().OfferPaneId(), Offers[index]->OfferPaneId());
    }
}

TEST_F(OfferStubsTest, AnOfferWithoutAnOverrideFailsAndSoDoTheListsAPrototypeLacks) {
    // The group has its override here, so the first exception below comes from the missing one of
    // an offer.
    auto manager = Manager({{Group->GroupId, std::make_shared<OfferGroupVisuals>()}}, {});
    const auto all = [](OfferPlacementId) { return true; };
    EXPECT_THROW(manager.GetActiveOffers(all), KeyNotFoundException);
    EXPECT_THROW(manager.GetActiveAndUsedOffers(all), NotImplementedException);
    EXPECT_THROW(manager.GetItemsAtCooldown(all), NotImplementedException);
    EXPECT_THROW(Manager({}, {}).GetActiveOffers(all), KeyNotFoundException);
}

TEST_F(OfferStubsTest, APurchaseCompletesAtOnceAndARefreshTellsOfNoPurchase) {
    auto manager = Manager({}, {});
    std::vector<bool> updates;
    const Subscription subscription =
        manager.OffersSetUpdated.Subscribe([&](bool bought) { updates.push_back(bought); });
    manager.Refresh();
    EXPECT_THAT(updates, ElementsAre(false));

    const QuilloryOfferInfo* bought = nullptr;
    manager.PurchaseOffer(
        *Offers.front(), *Group,
        [&](const QuilloryOfferInfo& offer, const QuilloryOfferGroupInfo&) { bought = &offer; },
        [](const PurchaseResult&) { ADD_FAILURE() << "a stub purchase failed"; }, {});
    // Checked with no step in between: the success callback has to run before PurchaseOffer
    // returns.
    EXPECT_EQ(bought, Offers.front());
}

TEST(OfferVisualOverridesTest, ACleanCopyStripsDefaultsAndLeavesTheCharactersToTheConfig) {
    OfferVisuals look;
    look.offerId = "Default";
    look.titleLocalizationId = "Default";
    look.saleBadgeLocalizationId = "Badge_Sale";
    look.titleColor = QColor(255, 0, 0);
    look.leftCharacterId = "Grandma";
    const OfferVisuals copy = look.CleanCopy();
    // The offerId keeps the text Default while the title loses it; the left character is emptied
    // although it held a real value, and opaque red reads as RRGGBBAA.
    EXPECT_EQ(copy.offerId, "Default");
    EXPECT_EQ(copy.titleLocalizationId, "");
    EXPECT_EQ(copy.saleBadgeLocalizationId, "Badge_Sale");
    EXPECT_EQ(copy.TitleColorHex(), "FF0000FF");
    EXPECT_EQ(copy.leftCharacterId, "");

    QuilloryOfferInfo config;
    config.TitleLocId = "Offer_Title";
    // The aliasing constructor with an empty owner makes a shared_ptr that points at config
    // without owning it, so nothing tries to delete the stack object. config has to outlive shown,
    // and does, being declared first.
    const FallbackOfferVisuals shown(std::make_shared<OfferVisuals>(copy),
                                     std::shared_ptr<const IOfferVisuals>(std::shared_ptr<void>(), &config));
    EXPECT_EQ(shown.TitleLocalizationId(), "Offer_Title");
    EXPECT_EQ(shown.SaleBadgeLocalizationId(), "Badge_Sale");
    EXPECT_FALSE(shown.LeftCharacterId().HasValue());

    // The match is case-sensitive, and null becomes an empty text.
    EXPECT_EQ(StripDefault(nullptr), "");
    EXPECT_EQ(StripDefault(std::string("default")), "default");
}

TEST(OfferVisualOverridesTest, TheRecordsDescribeThemselvesFieldByField) {
    OfferGroupVisuals group;
    group.offerTitleId = "Title";
    group.containerId = "Box";
    EXPECT_EQ(group.ToString(), "OfferTitleId=Title,BackgroundId=,GroupTitleLocId=,ButtonId=,ContainerId=Box");

    OfferVisuals offer;
    offer.offerId = "Starter";
    // Channels are printed as fractions, 255 becoming 1.000. The alpha of 0 must survive, while
    // colours that were not set read as opaque black.
    offer.backgroundColor = QColor(0, 0, 255, 0);
    EXPECT_EQ(offer.ToString(),
              "offerId: Starter, titleLocalizationId: , saleBadgeLocalizationId: , offerPaneId: , backgroundId: , "
              "titleColor: RGBA(0.000, 0.000, 0.000, 1.000), backgroundColor: RGBA(0.000, 0.000, 1.000, 0.000), "
              "backgroundGradient: RGBA(0.000, 0.000, 0.000, 1.000), leftCharacterId: , rightCharacterId: ");
}

} // namespace
} // namespace Client
