/*
 * Takes a player's offer groups through time, purchases and config changes, and checks what is on
 * sale after each step. A test first adds offers and groups to Config and then calls Begin. From
 * there RefreshAt moves the clock and runs the refresh action, and OnSale renders the result as
 * text. Buy reports a purchase straight to the model, while the action that prepares a purchase
 * has a test of its own. The last two tests fix the stored form of the state.
 */
#include "sdk/features/offers/offer_actions.h"
#include "sdk/features/offers/offer_precursor_conditions.h"
#include "sdk/features/offers/offer_purchase_content.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/sdk/features/activables/fair_game.h"

namespace Vantor::Fairs {
namespace {

using testing::ElementsAre;
using Offer = DefaultVantOfferInfo;
using Group = DefaultVantOfferGroupInfo;

class Offers : public FairGameTest {
protected:
    DefaultInAppProductInfo& AddProduct() {
        DefaultInAppProductInfo product;
        product.ProductId = InAppProductId::FromString("Bundle");
        // Without this flag, preparing a purchase of an offer fails with
        // CannotSetPendingDynamicPurchase.
        product.HasDynamicContent = true;
        return Config->InAppProducts.Add(product);
    }

    Offer& AddOffer(std::string_view id) {
        Offer offer;
        offer.OfferId = VantOfferId::FromString(id);
        offer.InAppProduct = VantRef<InAppProductInfoBase>::FromItem(Product);
        offer.Rewards.Emplace();
        return Config->Offers.Add(offer);
    }

    /// It lasts two hours and then rests for ten.
    Group& AddGroup(std::string_view id, std::string_view placement, std::initializer_list<const Offer*> offers) {
        Group group;
        group.GroupId = VantOfferGroupId::FromString(id);
        group.Placement = OfferPlacementId::FromString(placement);
        // A group that starts at hour 0 ends at 2 and can return at 12. One that sells out earlier
        // starts its rest at that moment.
        group.ActivableParams = VantActivableParams{.Lifetime = Lasting(2), .Cooldown = Resting(10)};
        for (const Offer* offer : offers)
            group.Offers.GetOrCreate().push_back(VantRef<VantOfferInfoBase>::FromItem(*offer));
        return Config->OfferGroups.Add(group);
    }

    DefaultPlayerVantOfferGroupsModel& Groups() { return *Player->VantOfferGroups; }

    /// Also checks that the model knew beforehand whether there was anything to do.
    std::string RefreshAt(int32_t hour) {
        GoTo(Hour(hour));
        const uint32_t before = ChecksumOf(*Player);
        // Asked before the action runs, since the refresh itself changes the answer.
        const bool wasDue = Player->HasVantOffersToRefresh();
        PlayerRefreshVantOffers().Execute(*Player, true);
        // Fails in both directions: when a due refresh changes nothing, and when a refresh that
        // wasn't due changes something.
        EXPECT_EQ(wasDue, ChecksumOf(*Player) != before);
        return OnSale();
    }

    /// "Group: Offer Offer; Group: Offer".
    std::string OnSale() {
        std::vector<std::string> groups;
        for (const VantOfferGroupModelBase* state : Groups().GetActiveStates(*Player)) {
            // An active group with nothing to sell would show up as a bare "Cafe:", which tells it
            // apart from a group that has ended. The reference stays valid because nothing else is
            // added to the vector during this pass.
            std::string& text = groups.emplace_back(state->ActivableId.ToString() + ":");
            for (const VantOfferStatus& status : Groups().GetOffersInGroup(*state->ActivableInfo, *Player)) {
                if (Groups().OfferIsPurchasable(status)) text += " " + status.Info->OfferId.ToString();
            }
        }
        return Join("; ", groups);
    }

    // Makes no check that the offer is on sale, which the tests of late purchases rely on.
    void Buy(const Group& group, const Offer& offer) { Groups().OnPurchasedOffer(group, offer, *Player); }

    // The order of these members matters: AddOffer refers to Product, so it must be initialized
    // before Tea and Cake.
    DefaultInAppProductInfo& Product = AddProduct();
    Offer& Tea = AddOffer("Tea");
    Offer& Cake = AddOffer("Cake");
};

TEST_F(Offers, EachPlacementShowsItsMostImportantGroupThatHasSomethingToSell) {
    Offer& never = AddOffer("Never");
    // With no activations allowed, this offer can't fill a group, so Empty never takes the Shop
    // and First offers just Tea.
    never.MaxActivationsPerPlayer = 0;
    AddGroup("Later", "Shop", {&Cake}).Priority = 2;
    // The lower number wins: priority 1 goes before 2, although Later was added first.
    AddGroup("First", "Shop", {&never, &Tea}).Priority = 1;
    AddGroup("Empty", "Shop", {&never});
    AddGroup("Aside", "Popup", {&Cake});
    Begin();

    EXPECT_EQ(RefreshAt(0), "First: Tea; Aside: Cake");
    EXPECT_THAT(Heard, ElementsAre("started OfferGroup/First", "offered Tea in First", "started OfferGroup/Aside",
                                   "offered Cake in Aside"));
    EXPECT_EQ(RefreshAt(1), "First: Tea; Aside: Cake");
    // First ended at hour 2 and is resting, which leaves the Shop to Later. Aside is resting as
    // well, and Popup has no other group.
    EXPECT_EQ(RefreshAt(3), "Later: Cake");
    // The activation ends when its group's time ran out, not at hour 3, when the refresh noticed
    // it.
    EXPECT_EQ(Groups().TryGetOfferPerPlayerState(Tea.OfferId)->LatestActivation->EndedAt, Hour(2));
    // Counted across groups: once in Aside at hour 0 and once in Later at hour 3.
    EXPECT_EQ(Groups().GetOfferNumActivatedByPlayer(Cake.OfferId), 2);
}

TEST_F(Offers, OffersJoinAndLeaveOneAtATimeUnlessSticky) {
    Offer& jam = AddOffer("Jam");
    Cake.AdditionalConditions = jam.AdditionalConditions = OnlyWithCoins();
    jam.IsSticky = false;
    const Group& group = AddGroup("Cafe", "Shop", {&Tea, &Cake, &jam});
    Begin();
    EXPECT_EQ(RefreshAt(0), "Cafe: Tea");

    Player->Coins = 1;
    EXPECT_EQ(RefreshAt(0), "Cafe: Tea Cake");
    // Both offers became available with the coin, but each refresh adds just one, so Jam needs a
    // second refresh within the same hour.
    EXPECT_EQ(RefreshAt(0), "Cafe: Tea Cake Jam");
    Buy(group, jam);
    Player->Coins = 0;
    // Cake is sticky and stays although its condition no longer holds. Jam isn't and leaves.
    EXPECT_EQ(RefreshAt(0), "Cafe: Tea Cake");
    Player->Coins = 1;
    EXPECT_EQ(RefreshAt(0), "Cafe: Tea Cake Jam");

    const VantOfferStatus status = Groups().GetOfferStatus(group, jam, *Player);
    // Jam's return continues its earlier activation: the purchase made before it left still
    // counts, and the number of activations stays at one.
    EXPECT_EQ(status.NumPurchasedDuringActivation, 1);
    EXPECT_EQ(status.NumActivatedInGroup, 1);
}

TEST_F(Offers, LimitsCountWithinTheirOwnScopes) {
    Tea.MaxPurchasesPerActivation = 2;
    Tea.MaxPurchasesPerOfferGroup = 3;
    const Group& group = AddGroup("Cafe", "Shop", {&Tea});
    Begin();
    const auto remaining = [&] {
        return Groups().GetOfferStatus(group, Tea, *Player).PurchasesRemainingInThisActivation();
    };

    RefreshAt(0);
    EXPECT_EQ(remaining(), 2);
    Buy(group, Tea);
    EXPECT_EQ(OnSale(), "Cafe: Tea");
    Buy(group, Tea);
    EXPECT_EQ(OnSale(), "");

    // The group sold out at hour 0, so its ten hours of rest are over at 10 and not at 12.
    EXPECT_EQ(RefreshAt(10), "Cafe: Tea");
    // The tighter limit applies: the new activation would allow 2, but the group has 3 - 2 = 1
    // left.
    EXPECT_EQ(remaining(), 1);
    Buy(group, Tea);
    // The third purchase used up the limit for the group, which no amount of rest restores.
    EXPECT_EQ(RefreshAt(50), "");
    // Cake has no purchase limits, which is reported as null and not as a number.
    EXPECT_EQ(Groups().GetOfferStatus(group, Cake, *Player).PurchasesRemainingInThisActivation(), nullptr);
}

TEST_F(Offers, AnOfferThatSellsOutEndsEveryGroupWithNothingElse) {
    Tea.MaxPurchasesPerPlayer = 1;
    const Group& cafe = AddGroup("Cafe", "Shop", {&Tea});
    AddGroup("Stall", "Popup", {&Tea});
    const Group& bakery = AddGroup("Bakery", "Banner", {&Tea, &Cake});
    Begin();
    RefreshAt(0);

    Buy(cafe, Tea);
    // The limit is per player, so the purchase in Cafe also ends Stall. Bakery goes on because it
    // still has Cake.
    EXPECT_EQ(OnSale(), "Bakery: Cake");
    EXPECT_EQ(RefreshAt(20), "Bakery: Cake");
    // Being active and being purchasable are separate: Tea is sold out here but still active in
    // the group.
    EXPECT_TRUE(Groups().GetOfferStatus(bakery, Tea, *Player).IsActive);
}

TEST_F(Offers, ALatePurchaseIsStillCounted) {
    const Group& cafe = AddGroup("Cafe", "Shop", {&Tea});
    Begin();
    // No refresh has run yet, so the group has no state to book this on. It is logged as an error
    // but still counts for the player.
    Buy(cafe, Tea);
    EXPECT_THAT(Log.Errors(), ElementsAre("Offer Tea purchased, but Cafe has no state"));

    RefreshAt(0);
    RefreshAt(3);
    Buy(cafe, Tea);
    // The group ran from hour 0 to 2, so a purchase at hour 3 comes one hour late.
    EXPECT_TRUE(Log.Contains("Tea was purchased but Cafe is not active (ended 1h 0m"));
    const VantOfferStatus status = Groups().GetOfferStatus(cafe, Tea, *Player);
    // Both purchases count for the player, but just the second one for the group, which had a
    // state by then.
    EXPECT_EQ(status.NumPurchasedByPlayer, 2);
    EXPECT_EQ(status.NumPurchasedInGroup, 1);
    EXPECT_EQ(Groups().TryGetState(cafe)->TotalNumConsumed, 1);
}

TEST_F(Offers, PrecursorsHoldFromTheEndPlusTheDelay) {
    const Group& cafe = AddGroup("Cafe", "Shop", {&Tea, &Cake});
    Begin();
    // The flag chooses between an activation that ended with a purchase (true) and one that ended
    // without (false). The delay runs from that end.
    const VantOfferPrecursorCondition boughtTea(Tea.OfferId, true, Hours(1)), leftTea(Tea.OfferId, false, Hours(1)),
        leftCake(Cake.OfferId, false, Hours(0));
    const VantOfferGroupPrecursorCondition usedCafe(cafe.GroupId, true, Hours(1)),
        leftCafe(cafe.GroupId, false, Hours(1));
    const auto matches = [&] {
        std::string text;
        // The position of each letter in the result follows this list, so "--Y--" means that only
        // leftCake matches.
        for (const auto* condition :
             std::array<const PlayerCondition*, 5>{&boughtTea, &leftTea, &leftCake, &usedCafe, &leftCafe}) {
            text += condition->MatchesPlayer(*Player) ? 'Y' : '-';
        }
        return text;
    };

    EXPECT_EQ(matches(), "-----");
    RefreshAt(0);
    Buy(cafe, Tea);
    GoTo(Hour(2));
    // The time is up, but no refresh has closed the activation yet, so even the condition without
    // a delay must wait.
    EXPECT_EQ(matches(), "-----");
    RefreshAt(2);
    EXPECT_EQ(matches(), "--Y--");
    GoTo(Hour(3));
    // One hour after the end at 2, the conditions with a delay join in, but just those that fit
    // the purchase of Tea.
    EXPECT_EQ(matches(), "Y-YY-");
    RefreshAt(12);
    // A new activation has begun, and while it runs none of the conditions holds.
    EXPECT_EQ(matches(), "-----");
    RefreshAt(15);
    // The second activation ran from 12 to 14 without a purchase. At 15 the delay has passed, and
    // the latest activation decides: the earlier purchase no longer matches.
    EXPECT_EQ(matches(), "-YY-Y");
}

TEST_F(Offers, PreparingChecksTheOfferAndThePurchaseCountsIt) {
    Tea.MaxPurchasesPerPlayer = 1;
    Offer& jam = AddOffer("Jam");
    const Group& cafe = AddGroup("Cafe", "Shop", {&Tea, &jam});
    Begin();
    const auto prepare = [&](const Offer& offer, bool commit = true) {
        return PlayerPreparePurchaseVantOffer(cafe, offer).Execute(*Player, commit);
    };

    EXPECT_EQ(prepare(Tea), VantActionResult::VantOfferGroupHasNoState);
    RefreshAt(0);
    const uint32_t checksum = ChecksumOf(*Player);
    EXPECT_EQ(prepare(Cake), VantActionResult::VantOfferNotInGroup);
    // The player uses these same config objects, so changes made through the references take
    // effect at once.
    jam.InAppProduct = nullptr;
    EXPECT_EQ(prepare(jam), VantActionResult::VantOfferDoesNotHaveInAppProduct);
    Product.HasDynamicContent = false;
    EXPECT_EQ(prepare(Tea), VantActionResult::CannotSetPendingDynamicPurchase);
    Product.HasDynamicContent = true;
    EXPECT_EQ(prepare(Tea, false), VantActionResult::Success);
    // Neither the refusals nor the successful run without commit may have changed the player.
    EXPECT_EQ(ChecksumOf(*Player), checksum);

    EXPECT_EQ(prepare(Tea), VantActionResult::Success);
    Reload(Config);
    // Preparing alone sells nothing: Tea stays available although its limit is one.
    EXPECT_EQ(OnSale(), "Cafe: Tea Jam");
    // This is the step that counts the purchase, through the content that was set aside before the
    // reload. It uses up Tea's limit, so preparing it again is refused.
    Player->PendingDynamicPurchaseContents[Product.ProductId].Content->OnPurchased(*Player);
    EXPECT_EQ(Heard.back(), "bought Tea in Cafe");
    EXPECT_EQ(prepare(Tea), VantActionResult::VantOfferNotPurchasable);
}

TEST_F(Offers, ARestoredPlayerFollowsTheNewConfigAndASessionStartRefreshes) {
    Group& cafe = AddGroup("Cafe", "Shop", {&Tea});
    AddGroup("Bakery", "Shop", {&Cake}).Priority = 1;
    Begin();
    Player->OnSessionStarted();
    EXPECT_EQ(OnSale(), "Cafe: Tea");

    cafe.ActivableParams->IsEnabled = false;
    // A leftover tick count would push the clock past the restore time, so the check of
    // CurrentTime below needs a value other than zero here.
    Player->CurrentTick = 7;
    Reload(Config);
    Player->OnRestoredFromPersistedState(Hour(1), Hours(1));
    EXPECT_EQ(Player->CurrentTime(), Hour(1));
    // The group was disabled while active, so the restore cuts its two hours short at the time of
    // restoring.
    EXPECT_EQ(Groups().TryGetState(cafe)->LatestActivation->EndAt, Hour(1));

    Player->OnSessionStarted();
    EXPECT_EQ(OnSale(), "Bakery: Cake");
    // The restore only moved the end. It is the refresh at session start that closes the
    // activation and gives the Shop to Bakery.
    EXPECT_EQ(Groups().TryGetState(cafe)->NumFinalized, 1);
}

TEST_F(Offers, APlayersCountsAreStoredWithThePurchasesFirst) {
    DefaultVantOfferPerPlayerState state;
    state.NumActivatedByPlayer = 5;
    state.NumPurchasedByPlayer = 3;
    state.LatestActivation.Emplace();

    // Numbers are zigzag varints. Code 100 becomes 200, which needs two bytes: the low seven bits
    // with the continuation bit, 0xC8, and then 0x01. The counts 3 and 5 become 0x06 and 0x0A.
    const std::vector<uint8_t> expected{0x0E, 0xC8, 0x01,       // type code 100
                                        0x02, 0xC8, 0x01, 0x06, // 100: purchases
                                        0x02, 0xCA, 0x01, 0x0A, // 101: activations
                                        0x0F, 0xCC, 0x01, 0x02, 0x02, 0x06,
                                        0x00, 0x0F, 0x08, 0x00, 0x11, // 102: an activation without an end
                                        0x11};
    EXPECT_EQ(VantSerialization::SerializeTagged<VantOfferPerPlayerStateBase>(state, VantSerializationFlags::Persisted),
              expected);
}

TEST_F(Offers, TheModelReadsOnlyItsOwnTypeCode) {
    using Base = PlayerVantOfferGroupsModelBase<Group>;
    const auto flags = VantSerializationFlags::IncludeAll;
    std::vector<uint8_t> bytes = VantSerialization::SerializeTagged<Base>(DefaultPlayerVantOfferGroupsModel(), flags);
    // The caller names just the base type, so the concrete model has to be found from the type
    // code in the bytes.
    EXPECT_NE(VantSerialization::DeserializeTagged<Base>(bytes).As<DefaultPlayerVantOfferGroupsModel>(), nullptr);

    bytes = {14, 4}; // an abstract value of type code 2
    EXPECT_THAT([&] { VantSerialization::DeserializeTagged<Base>(bytes); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr(
                    "Unknown derived type of PlayerVantOfferGroupsModelBase<DefaultVantOfferGroupInfo>: 2;")));
}

} // namespace
} // namespace Vantor::Fairs
