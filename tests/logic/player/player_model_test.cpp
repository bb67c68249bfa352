/*
 * Exercises the player model as a whole: what a new player looks like, how time reaches boards,
 * mails and energy, how purchases and boards are looked up, and how a player is stored, restored
 * and migrated. Small tests lay out a garage of their own, while those that need a rich state
 * start from MidGame::SetUp. StoreAndRestore replaces the fixture's player, so Player() and
 * Discovered() then speak of the restored copy. Several tests depend on this, as they prepare the
 * old model, restore it and look at what came out.
 */
#include "logic/player/player_model.h"

#include <gmock/gmock.h>

#include <fstream>

#include "logic/analytics/board_analytics.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/producers.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/mail/legacy_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_migrations.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/dynamic_purchase_definition.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/in_app_product_rewards.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/features/mail/player_mail_item.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/model/journal/state_checksum.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/mid_game.h"
#include "tests/support/logic/test_items.h"
#include "tests/support/sdk/allocations.h"
#include "tests/support/sdk/captured_log.h"

namespace GameLogic {
namespace {

using enum ItemType;
using enum ItemVisibility;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr VantDuration Hour = VantDuration::FromHours(1);

// Notes one board id per reported step, so a test can tell both which boards ran and how often
// they had something to report.
struct BoardListener : IPlayerModelClientListener {
    void AutomaticBoardStepRun(MergeBoardId boardId, const std::vector<MergeBoardAct>&) override {
        SteppedBoards.push_back(boardId);
    }

    std::vector<MergeBoardId> SteppedBoards;
};

class PlayerModelTest : public LogicTest {
protected:
    // Each lamp has its own place in the test of visibility: only Lamp_04 and Lamp_01 are fully
    // visible. Lamp_03 is on the chain but not on the board, which the migration test makes use
    // of.
    void LayOutLamps() {
        AddChain(Config(), "Lamps", {Lamp_01, Lamp_02, Lamp_03, Lamp_04, Lamp_05});
        SetGarage(
            {{Lamp_04, Visible}, {Lamp_02, PartiallyVisible}, {Lamp_05, HiddenWithVisibleInside}, {Lamp_01, Visible}});
    }
    std::vector<ItemType> Discovered() { return Player().ProgressState->GetDiscoveredItemTypes().ToVector(); }
};

TEST_F(PlayerModelTest, ANewPlayerKnowsTheVisibleItemsOfTheGarage) {
    LayOutLamps();
    // Items that are partially visible or hidden are not discovered, and the order is that of the
    // board.
    EXPECT_THAT(Discovered(), ElementsAre(Lamp_04, Lamp_01));
    // A new player has an event board object even while no event runs, so code may ask for its
    // identifier without a null check.
    EXPECT_EQ(Player().EventMergeBoard->GetBoardIdentifier(), MergeBoardId::None);
    EXPECT_THAT(Player().PlayerIdentity->GetAssociationIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THROW(Player().SetPlayerLevel(2), NotSupportedException);
}

// Stored players and the server depend on these bytes. A difference is a change of format, not a file to refresh.
TEST_F(PlayerModelTest, TheBytesOfANewPlayerNeverChange) {
    LayOutLamps();
    // Written through the base interface with all members included, at the player's own logic
    // version, so a change to any of these changes the bytes.
    const auto bytes = VantSerialization::SerializeTagged<IPlayerModelBase>(
        Player(), VantSerializationFlags::IncludeAll, Player().LogicVersion);

    std::ifstream file(VELLMOOR_SOURCE_DIR "/tests/logic/player/new_player.hex");
    std::string golden;
    // Reading word by word drops the line breaks, so the file may be wrapped at any width. If it
    // cannot be opened the text stays empty and the comparison fails.
    for (std::string line; file >> line;) golden += line;
    EXPECT_EQ(ToHexString(bytes), golden) << TaggedWireSerializer::ToString(bytes);
}

// The group depends on the identifier alone. Another hash would move existing players into other
// groups, so the expected values are fixed numbers and not computed here.
TEST(PlayerIdentity, TheAssociationGroupIsAFixedHashOfTheIdentifier) {
    for (const auto& [identifier, group] :
         {std::pair{"", 1}, {"a", 0}, {"ab", 2}, {"0123456789abcdef0123456789abcdef", 1}, {"c0ffee12", 2}}) {
        EXPECT_EQ(PlayerIdentity(identifier).GetAssociationIdHashCodeMod(), group) << identifier;
    }
}

TEST_F(PlayerModelTest, OnlyTheActiveBoardTicks) {
    AddItem(Config(), Moth_02);
    // Moth_01 turns into one Moth_02 ten seconds after it starts to decay, and that is the only
    // change this board can report.
    AddItem(
        Config(), Moth_01,
        {.Decay = MakeShared<DecayFeatures>(DecayFeatures::Decaying(
             VantDuration::FromSeconds(10), MakeShared<ConstantProducer>(Moth_02, 1), DecayMergeMode::Reset, false))});
    SetGarage({{Moth_01, Visible}});
    BoardListener listener;
    Player().ClientListener = &listener;

    // An hour is far beyond the ten seconds, but no board is active, so the decay is overdue and
    // has not happened.
    Advance(Hour);
    EXPECT_THAT(Discovered(), ElementsAre(Moth_01));

    Player().ActiveMergeBoardId = MergeBoardId::Garage;
    Tick(2);
    EXPECT_THAT(Discovered(), ElementsAre(Moth_01, Moth_02));
    // Two ticks ran and one step was reported, so a tick in which the board does nothing stays
    // silent.
    EXPECT_THAT(listener.SteppedBoards, ElementsAre(MergeBoardId::Garage));
}

TEST_F(PlayerModelTest, ABubbleThatBurstsInATickIsReportedWithItsPrice) {
    BubbleFeatures bubble = BubbleFeatures::Placeholder();
    bubble.BubbleDuration = Hour;
    // This quantity is what the analytics event later gives as the price in diamonds.
    bubble.OpenQuantity = 7;
    const ItemDefinition& moth = AddItem(Config(), Moth_01, {.Bubble = MakeShared<BubbleFeatures>(bubble)});
    // The garage is first filled with a plain moth. The item at its place is then overwritten with
    // one inside a bubble, since the cells of SetGarage carry only a type and a visibility.
    SetGarage({{Moth_01, Visible}});
    *Player().GarageMergeBoard->GetItemAtPosition({0, 0}) = MergeItem(moth, StartTime, Visible, /*insideBubble=*/true);
    Player().ActiveMergeBoardId = MergeBoardId::Garage;
    Player().IsOnline = true;
    std::vector<std::pair<ItemType, int32_t>> reported;
    Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler([&](auto&, const PlayerEventBase& event) {
        // The handler receives events of every kind, and the cast lets only burst bubbles through.
        // Type and price are copied because the event is only lent for the call.
        const auto* expired = dynamic_cast<const AnalyticsEventBubbleExpired*>(&event);
        if (expired) reported.emplace_back(expired->ItemInBubble, expired->BubbleCostInDiamonds);
    });

    // The bubble lasts one hour, so it bursts within these two, and it must be reported once, not
    // again on later ticks.
    Advance(Hour * 2);

    EXPECT_THAT(reported, ElementsAre(std::pair{Moth_01, 7}));
}

TEST_F(PlayerModelTest, AClaimedProductIsPaidOutAndItsContentRecorded) {
    DynamicPurchaseDefinition contents;
    contents.ItemId = ShopItemId::RealMoney_GemsBag_01;
    contents.Rewards = RewardList{MakeShared<RewardDiamonds>(80, CurrencySource::IAPPurchase)};
    const auto bag = InAppProductId::FromString("Bag");
    InAppProductInfo product;
    product.ProductId = bag;
    // The key is read from the contents here, before they are moved into the config on the next
    // line.
    product.PurchaseDefinition = VantRef<DynamicPurchaseDefinition>::FromKey(contents.ItemId);
    Config().DynamicPurchaseProducts.Add(std::move(contents));
    Config().InAppProducts.Add(std::move(product));

    const auto content = Player().OnClaimedInAppProduct(InAppPurchaseEvent(), Config().InAppProducts[bag]);

    // The total is 80 and not 180: the 100 diamonds of a new player are not hard diamonds, while
    // bought ones are.
    EXPECT_EQ(Player().Wallet->GetAmountOfHardDiamonds(), 80);
    const auto& gained = *Cast<ResolvedPurchaseGameContent>(*content).GainedCurrencies;
    ASSERT_EQ(gained.size(), 1U);
    EXPECT_EQ(gained[0]->CurrencyType, Currencies::Diamonds);
    EXPECT_EQ(gained[0]->Amount, 80);
}

TEST_F(PlayerModelTest, ALoginRestartsTheTicksAndDropsSurveysByTheWallClock) {
    // One survey has already ended at StartTime and the other ends an hour later.
    for (const VantDuration remaining : {-Hour, Hour}) {
        const auto survey = MakeShared<SurveyInGameMail>();
        survey->ExpireAt = StartTime + remaining;
        Player().AddMailToInbox(survey);
    }
    // These ticks move the clock a little, so that the login has something to restart: the time
    // below must be the login time itself, with no ticks added to it.
    Tick(3);
    Player().ActiveMergeBoardId = MergeBoardId::Garage;

    Player().OnPlayerLogin(StartTime + Hour * 2, "1.2.3");

    EXPECT_EQ(Player().CurrentTime(), StartTime + Hour * 2);
    EXPECT_EQ(Player().ActiveMergeBoardId, nullptr);
    EXPECT_EQ(Player().Stats.LastClientVersion, "1.2.3");
    ASSERT_EQ(Player().MailInbox.size(), 1U);
    // This survey ends before the login time given above and is still kept. Surveys are measured
    // against the wall clock, not against the time passed to OnPlayerLogin.
    EXPECT_EQ(Cast<SurveyInGameMail>(*Player().MailInbox[0]->Contents).ExpireAt, StartTime + Hour);
}

TEST_F(PlayerModelTest, InfiniteEnergyAddsUpAndSurvivesTheTickInWhichItEnds) {
    using namespace PlayerExtensions;
    AddInfiniteEnergy(Player(), Hour);
    Advance(VantDuration::FromMinutes(30));
    // Half an hour of the first hour is left. The two new hours are added to its end, not to the
    // present: 1 + 2 = 3 hours after the start, where counting from now would give 2.5.
    AddInfiniteEnergy(Player(), Hour * 2);
    EXPECT_EQ(GetEstimatedInfiniteEnergyEndTime(StoreAndRestore()), StartTime + Hour * 3);

    // 30 + 150 minutes reach the end to the millisecond. The energy still holds at that moment and
    // is gone one tick later.
    Advance(VantDuration::FromMinutes(150));
    EXPECT_TRUE(HasInfiniteEnergy(Player()));
    Tick();
    EXPECT_FALSE(HasInfiniteEnergy(Player()));
}

TEST_F(PlayerModelTest, BoardsAreFoundByTheirIds) {
    PlayerModel& player = MidGame::SetUp(*this);
    BoardEventModel* event = player.BoardEvents->TryGetState(MidGame::RunningEvent);
    const auto find = [&](MergeBoardId id) {
        // Both flags start as true, so a false in the result proves that the lookup wrote it, even
        // when it found no board.
        bool isLegacyEvent = true, isBoardEvent = true;
        const MergeBoard* board = player.TryGetMergeBoard(id, isLegacyEvent, isBoardEvent).Get();
        return std::tuple(board, isLegacyEvent, isBoardEvent);
    };
    using testing::FieldsAre;

    EXPECT_THAT(find(MergeBoardId::Garage), FieldsAre(player.GarageMergeBoard.Get(), false, false));
    EXPECT_THAT(find(MergeBoardId::LegacyEventCassimer), FieldsAre(player.EventMergeBoard.Get(), true, false));
    EXPECT_THAT(find(MidGame::RunningEventBoard), FieldsAre(event->MergeBoard.Get(), false, true));
    // No id at all is a valid question with the answer of no board.
    EXPECT_THAT(find(nullptr), FieldsAre(nullptr, false, false));
    EXPECT_EQ(player.GetMergeBoards(/*includeBoardEvents=*/true).size(), 3);
    // Items for an event board go into the pocket of the event, not into that of the wallet.
    player.Wallet->AddItemToPocket(Lamp_01, MidGame::RunningEventBoard, event);
    EXPECT_THAT(event->PocketItems, ElementsAre(Lamp_01));

    player.BoardEvents->ForceEndActivation(MidGame::RunningEvent, player);
    // Once the event has ended its board id finds nothing, just like an id that was never given.
    EXPECT_THAT(find(MidGame::RunningEventBoard), FieldsAre(nullptr, false, false));
    EXPECT_FALSE(player.IsCertainEventBoardOnForPlayer(MidGame::RunningEvent));
}

TEST_F(PlayerModelTest, AMidGamePlayerComesBackFromStorageUnchanged) {
    MidGame::SetUp(*this);
    const std::vector<uint8_t> stored = Store();
    // Equal bytes alone would not show it if storing left the progress out both times, so the
    // counts are compared with known numbers as well.
    EXPECT_EQ(StoreAndRestore().ProgressState->CountCompletedHotspots(), MidGame::NumCompletedHotspots);
    EXPECT_EQ(Discovered().size(), MidGame::NumDiscoveredItems);
    EXPECT_EQ(Store(), stored);
}

TEST_F(PlayerModelTest, TheChecksumOfAMidGamePlayerAllocatesNothing) {
    const PlayerModel& player = MidGame::SetUp(*this);
    FlatIOBuffer buffer;
    const auto computeChecksum = [&] { JournalUtil::ComputeChecksum(buffer, player); };
    // The first run lets the buffer grow to its full size. Only the second is counted, since the
    // checksum is meant to reuse that memory.
    computeChecksum();
    // Where allocations cannot be counted, the missing value is taken as 0 and the test passes.
    EXPECT_EQ(CountAllocations(computeChecksum).ValueOr(0), 0);
}

TEST_F(PlayerModelTest, RestoringRepairsWhatHasGoneStale) {
    PlayerModel& before = MidGame::SetUp(*this);
    const CapturedLog log;
    before.Log = log.Channel();
    // An id without a definition in the config, as if the hotspot had been removed since the
    // player was stored.
    const HotspotId gone{999'999};
    before.ProgressState->AddCompletedHotspot(gone);
    before.ProgressState->AddVisibleHotspot(gone);
    // The player returns after two hours, between these two ends, so one survey is dropped and one
    // stays.
    for (const VantDuration remaining : {Hour, Hour * 3}) {
        const auto survey = MakeShared<Traits12SurveyInGameMail>();
        survey->EndDate = StartTime + remaining;
        before.AddMailToInbox(survey);
    }
    const Shared<MergeItem> producer = before.GarageMergeBoard->GetItemAtPosition({1, 0});
    while (producer->Activation().CanBeActivated()) producer->Activation().Activate(before.CurrentTime());
    // A producer that was simply used up has a normal timer and must not be taken for a broken
    // one.
    EXPECT_EQ(before.TryGetBrokenItemTimer(), nullptr);
    // Pushing the fill time a whole day ahead is what makes the timer count as broken.
    producer->Activation().ManualIncreaseOfNextEstimatedActivationStorageFillTime(Hour * 24);
    EXPECT_EQ(before.TryGetBrokenItemTimer()->Item.Get(), producer.Get());

    const PlayerModel& player = StoreAndRestore(Hour * 2);

    EXPECT_EQ(player.TryGetBrokenItemTimer(), nullptr);
    EXPECT_FALSE(player.ProgressState->HasHotspotBeenCompleted(gone));
    EXPECT_FALSE(player.ProgressState->IsHotspotVisible(gone));
    EXPECT_EQ(player.MailInbox.size(), 1);
    // One warning for each kind of repair and in this order. The survey that ran out is dropped
    // without one.
    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("Broken item timer"), HasSubstr("completed hotspot [hotspot=999999]"),
                            HasSubstr("visible hotspot [hotspot=999999]")));
}

TEST_F(PlayerModelTest, ListenersPassOnlyToTheCopyThatBecomesLive) {
    BoardListener listener;
    Player().ClientListener = &listener;
    int32_t numGains = 0;
    const Subscription view = Player().Wallet->Events->CurrencyAdded.Subscribe([&] { ++numGains; });
    // Taken before the restore, because Player() then stands for the copy, which has no listeners
    // yet.
    const auto runtimeData = Player().GetRuntimeData();

    PlayerModel& copy = StoreAndRestore();
    copy.Wallet->AddCoins(1, CurrencySource::TestCase);
    // The copy starts silent, so a model that is restored only for comparison cannot trigger
    // effects in the game.
    EXPECT_EQ(numGains, 0);

    runtimeData->CopySideEffectListenersTo(copy);
    copy.Wallet->AddCoins(1, CurrencySource::TestCase);
    // Two coins were added but only the second is counted, after the listeners were handed over.
    EXPECT_EQ(numGains, 1);
    EXPECT_EQ(copy.ClientListener.Get(), &listener);
}

TEST_F(PlayerModelTest, TheOldestPlayerGoesThroughEveryMigration) {
    LayOutLamps();
    PlayerModel& old = Player();
    old.LegacyMailInbox = {MakeShared<DeprecatedMailType1>(), MakeShared<LegacyQuilloryInGameMail>()};
    for (const ItemType type : {Lamp_01, Lamp_02}) {
        // Fills the old list of items, not the Entries in use today. There are two items but only
        // one timestamp below, so the second has to get its time from somewhere else.
        old.GarageBoardInventory->Items.push_back(MakeShared<MergeItem>(Config().Items[type], StartTime));
    }
    old.GarageBoardInventory->StoreTimestamps = {StartTime};
    old.ProgressState->SetDirectorEventGroupCompleted(DCGroupId::GrannysHouse);

    PlayerModel& player = StoreAndRestore(Hour);
    PlayerMigrations::Migrate(player, PlayerMigrations::OldestSchemaVersion);

    // Two old mails went in and one came out, so one kind is converted and the other dropped.
    EXPECT_EQ(player.MailInbox.size(), 1);
    EXPECT_TRUE(player.LegacyMailInbox.empty());
    ASSERT_EQ(player.GarageBoardInventory->ItemCount(), 2);
    // The item without a stored timestamp gets the time of the return.
    EXPECT_EQ(player.GarageBoardInventory->Entries[1].Timestamp, StartTime + Hour);
    // The old list keeps its items after they have been copied to Entries, which makes the check
    // after TakeItemOut necessary.
    EXPECT_EQ(player.GarageBoardInventory->Items.size(), 2);
    EXPECT_TRUE(player.ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::FirstBoot));
    // Lamp_02 and Lamp_03 are filled in as the steps below Lamp_04 and come last. Lamp_05 lies
    // above it and stays unknown.
    EXPECT_THAT(Discovered(), ElementsAre(Lamp_04, Lamp_01, Lamp_02, Lamp_03));

    player.GarageBoardInventory->TakeItemOut(0);
    // At the current version the old list must not be read again, or the item just taken out would
    // come back.
    PlayerMigrations::Migrate(player, PlayerMigrations::CurrentSchemaVersion);
    EXPECT_EQ(player.GarageBoardInventory->ItemCount(), 1);
    // Data from a newer schema is refused, not loaded as well as possible.
    EXPECT_THROW(PlayerMigrations::Migrate(player, PlayerMigrations::CurrentSchemaVersion + 1), InvalidDataException);
}

} // namespace
} // namespace GameLogic
