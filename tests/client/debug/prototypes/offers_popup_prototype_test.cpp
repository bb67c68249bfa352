#include "client/debug/prototypes/offers_popup_prototype.h"

#include <gmock/gmock.h>

#include "client/shop/offers/offer_pane.h"
#include "client/shop/popup/shop_popups.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "sdk/core/exceptions.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class OffersPopupPrototypeTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // The config is read from the player, so the game has to be started first. If no group has
        // two offers the assertion ends the test before its body, so the helpers can use _group
        // and its first offer unchecked.
        for (const QuilloryOfferGroupInfo& group : Player().Config().OfferGroups.Values()) {
            if (group.Offers.OrEmpty().size() >= 2) {
                _group = &group;
                break;
            }
        }
        ASSERT_NE(_group, nullptr);
    }

    // The offer id goes into activeOffers and, unless withOverride is false, into a look as well;
    // without the look the offer has no override to be found.
    OffersPopupPrototype* Prototype(const QString& group, const QString& offer, bool withOverride = true) {
        const QString looks = withOverride ? QString(
                                                 "offersVisualsOverride: [OfferLook { offerId: '%1'; "
                                                 "titleLocalizationId: 'Default' }]")
                                                 .arg(offer)
                                           : QString();
        return RequireComponent<OffersPopupPrototype>(
            Make(QString("Item { OffersPopupPrototype { offersGroup: '%1'; activeOffers: ['%2']; "
                         "groupVisualsOverride: OfferGroupLook { buttonId: 'Default' }\n %3 } }")
                     .arg(group, offer, looks)));
    }

    QString FirstOffer() const { return QString::fromStdString(_group->Offers->front().Key().ToString()); }
    QString GroupId() const { return QString::fromStdString(_group->GroupId.ToString()); }

    const QuilloryOfferGroupInfo* _group = nullptr;
};

TEST_F(OffersPopupPrototypeTest, TheGroupsPopupOpensWithTheChosenOffersSoldByTheStandIn) {
    OffersPopupPrototype* prototype = Prototype(GroupId(), FirstOffer());
    prototype->Show();
    Advance(1);
    MenuController& menus = *MenuController::Instance();
    ASSERT_EQ(menus.OpenMenuTag(), "dynamic:Offers:" + _group->GroupId.ToString());
    // The group holds two offers or more but activeOffers names one, so a single pane shows that
    // the rest are left out.
    const auto panes = FindAllInScene<OfferPane>();
    ASSERT_EQ(panes.size(), 1u);
    ScreenshotEachShape("offers_popup_prototype");

    // The stand-in sells for a cent, with the override's "Default" left to the config.
    const ActiveOfferGroups groups =
        prototype->Offers()->GetActiveOffers([](Vantor::OfferPlacementId) { return true; });
    const ActiveOfferPtr offer = groups.front()->Offers().front();
    EXPECT_EQ(offer->PurchasePrice().StoreText, "$0.01");
    EXPECT_EQ(offer->Visuals().TitleLocalizationId(), offer->Info().TitleLocalizationId());

    // A purchase completes at once and, as for a player, the game says what the money bought; once that is collected
    // the popup shows the refreshed group, which still sells the offer.
    Click(Engine::FindChild(panes.front()->Object(), "Buy"));
    ASSERT_TRUE(StepUntil([&] { return menus.OpenMenuTag() == MenuTags::purchaseRewardsPopupTag; }, 10))
        << menus.OpenMenuTag().value_or("");
    // The button may be in the scene before it can be pressed, so both are waited for.
    ASSERT_TRUE(StepUntil(
        [] {
            QQuickItem* collect = FindObject("ClaimContinue");
            return collect && IsActive(collect);
        },
        5));
    Click("ClaimContinue");
    ASSERT_TRUE(StepUntil([&] { return menus.OpenMenuTag() != MenuTags::purchaseRewardsPopupTag; }, 5));
    // Leaving the rewards popup is not yet the return of the shop popup; the extra second covers
    // the change between them.
    Advance(1);
    EXPECT_EQ(menus.OpenMenuTag(), "dynamic:Offers:" + _group->GroupId.ToString());
    EXPECT_EQ(FindAllInScene<OfferPane>().size(), 1u);

    prototype->Hide();
    Advance(1);
    EXPECT_FALSE(menus.HasMenuOpen());
}

TEST_F(OffersPopupPrototypeTest, ThePopupDrawsItsRewardsWithTheStandInPoolsAndFliesThemWithTheStandIn) {
    // The RewardSprite pool makes the picture element and other tags get the default one; both
    // carry a StubVisualElement, so either is found by the search below.
    QQuickItem* bench = Make(QString(R"(
        Item {
            PoolStub {
                id: pools
                existingPools: [StubPool { tag: "RewardSprite"; element: Picture { id: icon
                    ObjectPoolElement {} StubVisualElement {} RewardSprite { rewardIcon: icon } } }]
                defaultElement: Item { SkeletonAwareObjectPoolElement {} StubVisualElement {} }
            }
            RewardsAnimationStub { id: flights; pretendAnimationDelay: 1 }
            OffersPopupPrototype {
                poolManager: pools; rewardsAnimationStub: flights
                offersGroup: '%1'; activeOffers: ['%2']
                groupVisualsOverride: OfferGroupLook {}
                offersVisualsOverride: [OfferLook { offerId: '%2' }]
            }
        })")
                                 .arg(GroupId(), FirstOffer()));
    auto* prototype = RequireComponent<OffersPopupPrototype>(bench);
    EXPECT_EQ(prototype->UiServices().Pools, RequireComponent<PoolStub>(bench));
    EXPECT_EQ(prototype->UiServices().Config, prototype->LocalConfig());

    prototype->Show();
    Advance(1);
    const auto panes = FindAllInScene<OfferPane>();
    ASSERT_EQ(panes.size(), 1u);
    // Every reward of the pane is a placeholder of the stand-in, labelled with the pool it was asked for.
    std::vector<StubVisualElement*> placeholders;
    for (StubVisualElement* placeholder : FindAllInScene<StubVisualElement>()) {
        if (Engine::IsChildOf(placeholder->Object(), panes.front()->Object())) placeholders.push_back(placeholder);
    }
    // Without this check the loop after it would pass on an empty list.
    ASSERT_FALSE(placeholders.empty());
    for (const StubVisualElement* placeholder : placeholders) EXPECT_FALSE(placeholder->LabelText().empty());

    // The purchase completes at once; the stand-in's flight holds the popup for its delay before it is rebuilt.
    const QPointer<QQuickItem> bought = panes.front()->Object();
    Click(Engine::FindChild(bought, "Buy"));
    Advance(0.5);
    EXPECT_FALSE(bought.isNull());
    Advance(1);
    EXPECT_TRUE(bought.isNull());
    EXPECT_EQ(FindAllInScene<OfferPane>().size(), 1u);
}

TEST_F(OffersPopupPrototypeTest, AnUnknownGroupShowsNothingAndAnOfferWithoutAnOverrideFails) {
    // An unknown group must be passed over without an exception, while in the second case the
    // exception has to come out of Show itself.
    Prototype("NoSuchGroup", FirstOffer())->Show();
    Advance(1);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());

    EXPECT_THROW(Prototype(GroupId(), FirstOffer(), false)->Show(), Vantor::KeyNotFoundException);
}

} // namespace
} // namespace Client
