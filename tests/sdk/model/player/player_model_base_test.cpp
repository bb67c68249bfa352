/*
 * Covers what a player model does on its own, outside a journal, and how its records are stored.
 * The fixture makes a new player for each test, and its helpers fill the pending purchases and
 * subscriptions that the tests then move to the histories. The record tests work on bytes: some
 * serialize a value and compare, others write the wire format by hand to see what reading accepts
 * and refuses.
 */
#include <gmock/gmock.h>

#include "sdk/features/analytics/purchase_events.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/actions/account_actions.h"
#include "sdk/model/entity_id_remapper.h"
#include "sdk/model/model_util.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_writer.h"
#include "tests/support/model/test_player_model.h"
#include "tests/support/sdk/round_trip.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using namespace testing;

VANT_USE_TYPES(RegisterTestModelTypes);

class PlayerModelBaseTest : public Test {
protected:
    int64_t MillisecondsOld(VantTime time) const { return (time - TestPlayerModel::CreationTime).Milliseconds; }

    // The returned purchase is the very object in the player's pending list, so a caller may go on
    // changing it, as the duplicate below does. The transaction id is also the key in that list.
    InAppPurchaseEvent& AddPending(const std::string& transactionId, InAppPurchaseStatus status, int32_t price = 1) {
        const auto purchase = InAppPurchaseEvent::ForApple(transactionId, gems, "store.gems", "receipt").Clone();
        purchase->Status = status;
        purchase->ReferencePrice = F64::FromInt(price);
        player->PendingInAppPurchases.Add(transactionId, purchase);
        return *purchase;
    }

    // The same query result goes into the purchase and into the player's subscriptions, since the
    // spend depends on both. A null state stands for a subscription whose periods are not known.
    void Subscribe(const std::string& id, int32_t price, const Nullable<SubscriptionInstanceState>& state) {
        const SubscriptionQueryResult query{id, {}, state};
        AddPending(id, InAppPurchaseStatus::ValidReceipt, price).SubscriptionQueryResult = query;
        player->IAPSubscriptions->SetSubscriptionInstanceState(gems, query, true);
    }

    const InAppProductId gems = InAppProductId::FromString("Gems");
    Shared<TestPlayerModel> player = TestPlayerModel::Create();
};

TEST_F(PlayerModelBaseTest, ANewPlayerStartsNowInTheDefaultLanguage) {
    EXPECT_EQ(player->CurrentTime(), TestPlayerModel::CreationTime);
    EXPECT_EQ(player->Stats.CreatedAt, TestPlayerModel::CreationTime);
    EXPECT_EQ(player->Language->DisplayName, "English");
    EXPECT_TRUE(PlayerModelUtil::IsPlayerModelClass(player->Type()));
    // The interface itself does not count as a player model class, only a concrete model does.
    EXPECT_FALSE(PlayerModelUtil::IsPlayerModelClass(TypeOf<IPlayerModelBase>()));
}

TEST_F(PlayerModelBaseTest, TheClockMovesAfterTheGamesTickAndTruncatesTowardZero) {
    player->Tick(NullChecksumEvaluator::Context());
    // The game's part of the tick still sees the old time; the clock moves on after it.
    EXPECT_EQ(MillisecondsOld(player->LastTickedAt), 0);
    // At 15 ticks a second one tick lasts 66.67 ms, cut to 66.
    EXPECT_EQ(MillisecondsOld(player->CurrentTime()), 66);

    // 999 ms hold 14 whole ticks; with the one above that makes tick 15, exactly 1000 ms after the
    // start. Going back 1000 ms then returns to tick 0.
    player->FastForwardTime(VantDuration::FromMilliseconds(999));
    EXPECT_EQ(MillisecondsOld(player->CurrentTime()), 1000);
    player->FastForwardTime(VantDuration::FromMilliseconds(-1000));
    EXPECT_EQ(player->CurrentTick, 0);
    // The milliseconds go far beyond 32 bits, so the product has to be computed in 64.
    EXPECT_EQ(MillisecondsOld(player->GetTimeOnTick(2'000'000'000)), 133'333'333'333);

    const VantTime start = TestPlayerModel::CreationTime;
    // One millisecond before the start is a small negative fraction of a tick, which becomes 0;
    // rounding down would give -1.
    EXPECT_EQ(ModelUtil::TotalNumTicksElapsedAt(start - VantDuration::FromMilliseconds(1), start, 15), 0);
    // A rate of zero gives the start time and does not divide.
    EXPECT_EQ(ModelUtil::TimeAtTick(5, start, 0), start);
}

TEST_F(PlayerModelBaseTest, ACompletedPurchaseGoesToTheHistoryOfItsVerdict) {
    AddPending("waiting", InAppPurchaseStatus::PendingValidation);
    // A purchase without a verdict cannot be cataloged. It also has to stay pending, as the list
    // of keys below shows.
    EXPECT_THROW(player->RemoveAndCatalogCompletedPendingInAppPurchase("waiting"), InvalidOperationException);

    AddPending("valid", InAppPurchaseStatus::ValidReceipt, 5);
    player->RemoveAndCatalogCompletedPendingInAppPurchase("valid");
    // Even numbers fail for missing content and odd ones for an invalid receipt; both kinds go to
    // the same history of failures.
    for (int32_t i = 0; i < 11; ++i) {
        AddPending(std::to_string(i),
                   i % 2 ? InAppPurchaseStatus::InvalidReceipt : InAppPurchaseStatus::MissingContent);
        player->RemoveAndCatalogCompletedPendingInAppPurchase(std::to_string(i));
    }

    EXPECT_THAT(player->PendingInAppPurchases.Keys().ToVector(), ElementsAre("waiting"));
    // Cataloging drops the receipt and stamps the time of the claim.
    EXPECT_EQ(player->InAppPurchaseHistory.at(0)->Receipt, nullptr);
    EXPECT_EQ(player->InAppPurchaseHistory.at(0)->ClaimTime, player->CurrentTime());
    EXPECT_EQ(player->TotalIapSpend, F64::FromInt(5));
    EXPECT_EQ(player->NumFailedInAppPurchases, 11);
    // The history keeps the latest 10 failures while the counter goes on to 11, so purchase 0 is
    // gone and 1 is the oldest left.
    ASSERT_THAT(player->FailedInAppPurchaseHistory, SizeIs(10));
    EXPECT_EQ(player->FailedInAppPurchaseHistory.front()->TransactionId, "1");
}

TEST_F(PlayerModelBaseTest, TheTotalSpendCountsWhatThePlayerPaidAndSurvivesStorageAndResets) {
    AddPending("paid", InAppPurchaseStatus::ValidReceipt, 1);
    AddPending("duplicate", InAppPurchaseStatus::ValidReceipt, 5000).IsDuplicateTransaction = true;
    // Counts 3 periods at 10 each.
    Subscribe("three periods", 10, SubscriptionInstanceState{.NumPeriods = 3});
    // Without a known state the price counts once.
    Subscribe("unknown state", 100, nullptr);
    Subscribe("family", 6000, SubscriptionInstanceState{.IsAcquiredViaFamilySharing = true, .NumPeriods = 1});
    Subscribe("reused", 7000, SubscriptionInstanceState{.NumPeriods = 1});
    // Disabling the subscription because of reuse keeps its 7000 out of the total, as family
    // sharing does for the 6000 above.
    player->IAPSubscriptions->TryFindSubscriptionInstance("reused")->SetDisablementDueToReuse(true, {});
    // Loops over a copy of the keys, because each call removes an entry from the dictionary.
    for (const std::string& id : player->PendingInAppPurchases.Keys().ToVector()) {
        player->RemoveAndCatalogCompletedPendingInAppPurchase(id);
    }

    const auto fresh = TestPlayerModel::Create();
    fresh->ImportAfterReset(*player);
    // 1 paid, 3 times 10 for the periods and 100 for the unknown state make 131.
    EXPECT_EQ(player->TotalIapSpend, F64::FromInt(131));
    EXPECT_EQ(fresh->TotalIapSpend, F64::FromInt(131));
    // The copy is made through serialization, so the total has to come through stored members.
    EXPECT_EQ(VantSerializationUtil::CloneModel(*player, player->GetDataResolver())->TotalIapSpend, F64::FromInt(131));
}

TEST_F(PlayerModelBaseTest, DynamicContentIsSetOnlyForAnIdleDynamicProduct) {
    struct NoContent : DynamicPurchaseContent {
        Nullable<std::vector<Shared<const VantPlayerRewardBase>>> PurchaseRewards() const override { return nullptr; }
    };
    struct : IPlayerModelServerListenerCore {
        void DynamicInAppPurchaseRequested(InAppProductId productId) override { Requested = productId; }
        InAppProductId Requested;
    } server;
    std::vector<std::string> events;
    player->ServerListenerCore = &server;
    player->AnalyticsEventHandler = PlayerAnalyticsEventHandler(
        [&](const IPlayerModelBase&, const PlayerEventBase& event) { events.push_back(event.EventDescription()); });
    DefaultInAppProductInfo product;
    product.ProductId = gems;
    // Kept in a lambda because the same call is refused, accepted and refused again as the product
    // and the pending purchases change.
    const auto prepare = [&] {
        player->SetPendingDynamicInAppPurchase(product, MakeShared<NoContent>(), "offer", nullptr);
    };

    EXPECT_THAT(prepare, ThrowsMessage<InvalidOperationException>(HasSubstr("Gems with HasDynamicContent==false")));
    product.HasDynamicContent = true;
    prepare();
    // A pending purchase of the same product blocks new content, which could otherwise replace
    // what that purchase is to deliver.
    AddPending("first", InAppPurchaseStatus::PendingValidation);
    EXPECT_THAT(prepare, ThrowsMessage<InvalidOperationException>(HasSubstr("purchase of same product is pending")));

    EXPECT_EQ(player->PendingDynamicPurchaseContents[gems].Status,
              PendingDynamicPurchaseContentStatus::RequestedByClient);
    EXPECT_EQ(server.Requested, gems);
    // Just one event from three calls: a refused one must not reach the analytics.
    EXPECT_THAT(events, ElementsAre("Gems: offer ()"));
}

TEST_F(PlayerModelBaseTest, RemappingGivesThePlayerItsNewId) {
    struct : IModelEntityIdRemapper {
        Task<EntityId> RemapEntityIdAsync(EntityId id) override {
            co_return EntityId::Create(id.Kind(), id.Value() + 1);
        }
    } remapper;
    // Result waits for the coroutine, so the id has been replaced before the next line reads it.
    player->RemapEntityIdsAsync(remapper).Result();
    EXPECT_EQ(player->PlayerId.Value(), 2);
}

TEST(PlayerRecordsTest, HaveTheirStoredBytesAndTexts) {
    const PlayerLoginEvent login{.AuthenticationKey = AuthenticationKey{AuthenticationPlatform::GooglePlay, "x"}};
    const std::vector<uint8_t> keyMember{0x0F, 0x0E, 0x02, 0x02, 0x02, 0x04, 0x0C, 0x04, 0x02, 0x78, 0x11};
    const auto bytes = VantSerialization::SerializeTagged(login, VantSerializationFlags::Persisted);

    // Looks for the member's bytes anywhere in the record, so other members of the event do not
    // matter here.
    EXPECT_FALSE(std::ranges::search(bytes, keyMember).empty());
    EXPECT_EQ(login.AuthenticationKey->ToString(), "GooglePlay/x");
    EXPECT_EQ(SessionToken{0xAB}.ToString(), "SessionToken(00000000000000AB)");
    // An offset beyond 18 hours is cut to that limit and keeps its sign.
    EXPECT_EQ(PlayerTimeZoneInfo{VantDuration::FromHours(-40)}.GetCorrected().CurrentUtcOffset,
              VantDuration::FromHours(-18));
}

/// The bytes of a value of wire type `wireType`, as another program may have written them.
template <class Write>
std::vector<uint8_t> Written(WireDataType wireType, const Write& write) {
    FlatIOBuffer buffer;
    IOWriter writer(buffer);
    writer.WriteByte(static_cast<uint8_t>(wireType));
    write(writer);
    // The writer has to be finished with the buffer before the bytes are copied out.
    writer.Dispose();
    return buffer.ToArray();
}

// Writes only the head of a member, wire type before tag; the caller must write the value next.
void WriteTag(IOWriter& writer, WireDataType wireType, int32_t tag) {
    writer.WriteByte(static_cast<uint8_t>(wireType));
    writer.WriteVarInt(tag);
}

TEST(PlayerRecordsTest, AreReadAsTheyStandAndRefuseWhatCannotBe) {
    using VantSerialization::DeserializeTagged;
    constexpr auto EndStruct = static_cast<uint8_t>(WireDataType::EndStruct);

    const auto stats = Written(WireDataType::NullableStruct, [&](IOWriter& writer) {
        writer.WriteVarInt(1);
        // No member has tag 5 any more, yet its value must be read past correctly for tag 3 to be
        // found after it.
        WriteTag(writer, WireDataType::VarInt, 5);
        writer.WriteVarInt(99);
        WriteTag(writer, WireDataType::VarInt, 3);
        writer.WriteVarInt(4);
        writer.WriteByte(EndStruct);
    });
    EXPECT_EQ(DeserializeTagged<PlayerStatisticsCore>(stats)->TotalLogins, 4) << "the unused tag 5 is skipped";

    // The type code alone is enough: reading stops at a code that no derived type has, so the
    // struct needs no members or end.
    const auto statsOfCodeTwo = Written(WireDataType::AbstractStruct, [](IOWriter& writer) { writer.WriteVarInt(2); });
    EXPECT_THAT(
        [&] { DeserializeTagged<PlayerStatisticsBase>(statsOfCodeTwo); },
        ThrowsMessage<VantSerializationException>(HasSubstr("Unknown derived type of PlayerStatisticsBase: 2;")));

    using Devices = OrderedDictionary<std::string, PlayerAttachedDevice>;
    // Writes the count and the two wire types but no entries, so a count above the limit has to be
    // refused before any entry is read.
    const auto devicesOfCount = [](int32_t count) {
        return Written(WireDataType::KeyValueCollection, [&](IOWriter& writer) {
            writer.WriteVarInt(count);
            writer.WriteByte(static_cast<uint8_t>(WireDataType::String));
            writer.WriteByte(static_cast<uint8_t>(WireDataType::NullableStruct));
        });
    };
    EXPECT_THAT([&] { DeserializeTagged<Devices>(devicesOfCount(16385)); },
                ThrowsMessage<Exception>(HasSubstr("Invalid value collection size 16385 (maximum allowed is 16384)")));
    // A count of -1 is a null dictionary and 0 an empty one; reading keeps the two apart.
    EXPECT_FALSE(DeserializeTagged<Nullable<Devices>>(devicesOfCount(-1)).HasValue());
    const Nullable<Devices> none = DeserializeTagged<Nullable<Devices>>(devicesOfCount(0));
    EXPECT_TRUE(none.HasValue() && none->Count() == 0);

    const auto deletion = Written(WireDataType::NullableStruct, [&](IOWriter& writer) {
        writer.WriteVarInt(1);
        WriteTag(writer, WireDataType::VarInt, 2);
        writer.WriteVarInt(3);
        writer.WriteByte(EndStruct);
    });
    EXPECT_EQ(static_cast<int32_t>(
                  DeserializeTagged<PlayerSetIsScheduledForDeletionAt>(deletion)->ScheduledForDeletionStatus),
              3)
        << "an enumeration is not range-checked";

    EXPECT_THAT(VantSerialization::SerializeTagged(CountryId(), VantSerializationFlags::Persisted),
                ElementsAre(0x10, 0x0C, 0x02, 0x01, EndStruct))
        << "a null text is the length -1";
}

// The check also takes in types that other test files register, UnrulyModel among them. A test
// type that cannot be read back unchanged has to be named here.
TEST(PlayerRecordsTest, AllTypesRoundTrip) {
    // The log migrates itself when it is read, and UnrulyModel exists to misread.
    ExpectAllTypesRoundTrip({"PlayerEventLog", "UnrulyModel", "DefaultPlayerVantOfferGroupsModel"});
}

} // namespace
} // namespace Vantor
