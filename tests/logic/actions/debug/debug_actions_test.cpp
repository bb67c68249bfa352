/*
 * Checks the actions that change a player's state directly for development: the board, time,
 * currencies, progress and mails. The tests define the few items or config rows they need, run an
 * action and read the result from the model, the wallet or a checksum of the state. Several tests
 * build on the state that their earlier steps left behind, such as a full board or an inbox whose
 * mails have been consumed. Refusals are checked along with successes, since bad input must not
 * get through here either.
 */
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/mail_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/placements/placement.h"
#include "logic/config/game_feature_setting.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_extensions.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/features/mail/player_mail_item.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using DebugActions = ActionTest;

constexpr Coordinate Here{2, 3};
constexpr Coordinate OffTheBoard{7, 0};
const MergeBoardId Nowhere = MergeBoardId::FromString("Nowhere");

TEST_F(DebugActions, ItemsAreAddedAndRemovedOnlyOnTheBoard) {
    Define(Lamp_01);
    // Leaves only the board, the cell and the type to vary. The item is visible and in no bubble.
    const auto add = [](MergeBoardId board, Coordinate cell, ItemType type) {
        return AddItemToBoardDebug(board, cell, type, Visible, false);
    };
    EXPECT_TRUE(Refuses(add(Nowhere, Here, Lamp_01), VantActionResult::UnknownError));
    EXPECT_TRUE(Refuses(add(Garage, OffTheBoard, Lamp_01), ActionResult::InvalidCoordinate));
    // Only Lamp_01 has been defined, so the config does not know this type.
    EXPECT_TRUE(Refuses(add(Garage, Here, Lamp_02), ActionResult::InvalidItemType));
    EXPECT_TRUE(Refuses(RemoveItemFromBoardDebug(Nowhere, Here), VantActionResult::UnknownError));
    EXPECT_TRUE(Refuses(RemoveItemFromBoardDebug(Garage, OffTheBoard), ActionResult::InvalidCoordinate));
    // Unlike adding and removing, a reset of an unknown board succeeds and does nothing.
    EXPECT_TRUE(SucceedsIdly(ResetBoardDebug(Nowhere)));
    // Bytes that hold no board and a missing byte array get the same answer.
    for (Nullable<std::vector<uint8_t>> bytes :
         {Nullable<std::vector<uint8_t>>({1, 2, 3}), Nullable<std::vector<uint8_t>>()}) {
        const RestoreGarageBoardFromExisting garbled({std::move(bytes), VantSerializationFlags::IncludeAll});
        EXPECT_TRUE(Refuses(garbled, VantActionResult::UnknownError));
    }

    EXPECT_TRUE(Succeeds(add(Garage, Here, Lamp_01)));
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Lamp_01));
    // The board is serialized while Lamp_01 stands on it. One snapshot serves both rounds of the
    // loop, so it has to be taken before the first removal.
    const RestoreGarageBoardFromExisting restore({Board(), VantSerializationFlags::IncludeAll, nullptr});
    // The two removals are actions of different types, so the list holds them through pointers to
    // their base.
    for (const Shared<PlayerAction>& removal : std::initializer_list<Shared<PlayerAction>>{
             MakeShared<RemoveItemFromBoardDebug>(Garage, Here), MakeShared<ResetBoardDebug>(Garage)}) {
        EXPECT_TRUE(Succeeds(*removal));
        EXPECT_EQ(TypeAt(Here), None);
        EXPECT_TRUE(Succeeds(restore));
        EXPECT_EQ(TypeAt(Here), Lamp_01);
    }
}

TEST_F(DebugActions, ItemsWithATagAreReplaced) {
    Define(Lamp_01).Tags = std::vector<std::string>{"Old"};
    Define(Lamp_02);
    Define(Lamp_03);
    Place(Here, Lamp_01);
    Place({0, 0}, Lamp_02);

    EXPECT_TRUE(Refuses(Development::ReplaceItemsOnBoard(Nowhere, "Old", Definition(Lamp_03)),
                        ActionResult::InvalidMergeBoardId));
    EXPECT_TRUE(Succeeds(Development::ReplaceItemsOnBoard(Garage, "Old", Definition(Lamp_03))));
    EXPECT_EQ(TypeAt(Here), Lamp_03);
    // Lamp_02 was defined without tags, so it keeps its place.
    EXPECT_EQ(TypeAt({0, 0}), Lamp_02);
}

TEST_F(DebugActions, AnActivationSaysWhyItGivesNothing) {
    ActivationFeatures activation;
    activation.ActivationSpawn = ActivationFeatures::CreateProducer(Lamp_01);
    activation.Placement = MakeShared<SpiralPlacement>();
    activation.ActivationCycle = MakeShared<ActivationCycle>(60'000, 1, 1, 0, 60'000, CycleTiming::Unlimited);
    activation.StorageMax = 1;
    Define(Drawer_01, {.Activation = MakeShared<ActivationFeatures>(activation)});
    Define(Lamp_01);
    Place(Here, Drawer_01);
    Place({0, 0}, Lamp_01);
    // The drawer gains its activation in a tick, and ticks reach only the active board.
    Player().ActiveMergeBoardId = Garage;

    // The cells go from bad to nearly good: outside the board, empty, an item without activation,
    // and at last the drawer, which has nothing stored yet.
    EXPECT_TRUE(Refuses(ActivateItem(Nowhere, Here), ActionResult::InvalidMergeBoardId));
    EXPECT_TRUE(RefusesOnCommit(ActivateItem(Garage, OffTheBoard), ActionResult::InvalidCoordinate));
    EXPECT_TRUE(RefusesOnCommit(ActivateItem(Garage, {1, 1}), ActionResult::CoordinateDoesNotContainItem));
    EXPECT_TRUE(RefusesOnCommit(ActivateItem(Garage, {0, 0}), ActionResult::CoordinateDoesNotContainWantedItem));
    EXPECT_TRUE(RefusesOnCommit(ActivateItem(Garage, Here), ActionResult::ItemCantBeActivated));

    // A skip of no time at all is refused.
    EXPECT_TRUE(Refuses(SkipGameTimeDebug(Millis(0)), VantActionResult::UnknownError));
    EXPECT_TRUE(Succeeds(SkipGameTimeDebug(Minutes(2))));
    Tick();
    const auto acts = MakeReturnList<MergeBoardAct>();
    EXPECT_TRUE(Succeeds(ActivateItem(Garage, Here, acts)));
    EXPECT_EQ(acts->size(), 1U);
    EXPECT_EQ(Wallet().GetAmountOfEnergy(), StartupValues::EnergyAtStart - 1);

    // The full board is refused while there is energy left. Once the energy is gone, the same full
    // board gives NotEnoughCurrency, so the energy is checked before the space.
    FillEmptyCells(Lamp_01);
    EXPECT_TRUE(Refuses(ActivateItem(Garage, Here), ActionResult::NoFreeSpaceOnBoard));
    SpendAll(Currencies::Energy);
    EXPECT_TRUE(Refuses(ActivateItem(Garage, Here), ActionResult::NotEnoughCurrency));
}

TEST_F(DebugActions, CurrenciesAndChestsComeFromNowhere) {
    EXPECT_TRUE(Succeeds(AddCurrencyDebug(Currencies::Coins, 50, nullptr)));
    EXPECT_TRUE(Refuses(AddCurrencyDebug(Currencies::Coins, -1, nullptr), VantActionResult::UnknownError));
    EXPECT_EQ(Wallet().GetAmountOfCoins(), StartupValues::CoinsAtStart + 50);
    // Coins from a purchase are removed along with the others, so the balance ends at exactly 0.
    Wallet().AddCoins(10, CurrencySource::IAPPurchase);
    EXPECT_TRUE(Succeeds(RemoveAllCurrencyDebug(Currencies::Coins, nullptr)));
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 0);
    // Neither the event currency nor a value made from -1 can be added or removed this way.
    for (const Currencies currency : {Currencies::EventCurrency, Currencies{-1}}) {
        EXPECT_TRUE(Refuses(AddCurrencyDebug(currency, 1, nullptr), VantActionResult::UnknownError));
        EXPECT_TRUE(Refuses(RemoveAllCurrencyDebug(currency, nullptr), VantActionResult::UnknownError));
    }

    EXPECT_TRUE(Succeeds(AddChestsToPocket()));
    // Each kind of chest arrives twice, and the pairs keep this order.
    EXPECT_THAT(Pocket(), ElementsAre(BlueChest_01, BlueChest_01, FancyBlueChest_01, FancyBlueChest_01, BrownChest_01,
                                      BrownChest_01, FancyBrownChest_01, FancyBrownChest_01));
}

TEST_F(DebugActions, ProgressIsSetDirectly) {
    constexpr HotspotId Hotspot = HotspotId::DrivewayStatueFixMissingCan;
    DecorationInfo gnome;
    gnome.DecorationId = DecorationId::FromString("Gnome");
    Config().Decorations.Add(gnome);
    GameFeatureSetting feature;
    feature.GameFeatureId = GameFeatureId::GameEvents;
    feature.IsEnabled = true;
    // The feature asks for level 9, but the player is only set to level 4 below. That it is
    // enabled afterwards therefore comes from the forced unlock.
    feature.UnlockRequirements = RequirementList{MakeShared<PlayerLevelRequirement>(9, nullptr)};
    Config().GameFeatures.Add(feature);

    EXPECT_TRUE(Succeeds(MakeHotspotVisibleDebug(Hotspot)) && Progress().IsHotspotVisible(Hotspot));
    EXPECT_TRUE(Succeeds(ForceCompleteCompleteHotspotDebug(Hotspot)) && Progress().HasHotspotBeenCompleted(Hotspot));
    // Completing a hotspot also takes it off the visible ones.
    EXPECT_FALSE(Progress().IsHotspotVisible(Hotspot));
    EXPECT_TRUE(Succeeds(AddAllHalloweenDecorations()) && Progress().DoesOwnDecoration(gnome.DecorationId));
    EXPECT_TRUE(Succeeds(ChangePlayerLevelTo(4)) && Player().PlayerLevel() == 4);
    // This feature has no row in the config, so there is nothing to unlock.
    EXPECT_TRUE(
        Refuses(ForceCompleteGameFeatureUnlocks(GameFeatureId::GarageCleanupEvents), VantActionResult::UnknownError));
    EXPECT_TRUE(Succeeds(ForceCompleteGameFeatureUnlocks(feature.GameFeatureId)));
    EXPECT_TRUE(PlayerExtensions::FeatureEnabled(Player(), feature.GameFeatureId));

    // Sets the mark by itself, without a discovery or a payout, so that the last action of this
    // group has something to clear.
    Progress().SetItemDiscoveryRewardClaimed(Lamp_01);
    EXPECT_TRUE(Succeeds(DiscoverAllItems()) && Progress().HasItemBeenDiscovered(Lamp_01));
    EXPECT_TRUE(Succeeds(UndiscoverAllItems()) && Progress().GetDiscoveredItemTypes().IsEmpty());
    EXPECT_TRUE(Succeeds(DeclaimItemDiscoveryRewards()) && !Progress().IsItemDiscoveryRewardClaimed(Lamp_01));

    // Works on a copy of the generator and draws once from it. The action has to leave the
    // player's generator in exactly that state, so the copy must be taken just before it runs.
    RandomPCG afterOneDraw = *Player().Random;
    afterOneDraw.NextUInt();
    EXPECT_TRUE(Succeeds(PlayerForceSyncFailure()) && *Player().Random == afterOneDraw);
}

TEST_F(DebugActions, TestMailsAreDistinctAndTheSameInAReplay) {
    Define(Pie_01);
    AddDebugPlayerMails mails;
    AddDebugRemoveResources penalty;
    // The two actions get different ids, and the mails they deliver must not share one either.
    mails.Id = 1;
    penalty.Id = 2;
    // Empties the inbox, runs both actions again and returns the checksum of the state that
    // results. Clearing first makes the two deliveries comparable.
    const auto deliver = [&] {
        Player().MailInbox.clear();
        EXPECT_TRUE(Succeeds(mails) && Succeeds(penalty));
        return Checksum();
    };
    const uint32_t first = deliver();
    // The clock moves on between the deliveries. Equal checksums show that neither the mail ids
    // nor the contents depend on it.
    Clock.Advance(Minutes(1));
    EXPECT_EQ(deliver(), first);

    OrderedSet<VantGuid> ids;
    // The set drops duplicates, so a count of 10 means ten distinct ids. It also lets the mails be
    // consumed without walking through the inbox at the same time.
    for (const auto& mail : Player().MailInbox) ids.Add(mail->Id());
    EXPECT_EQ(ids.Count(), 10);
    for (const VantGuid id : ids) EXPECT_TRUE(Succeeds(PlayerConsumeMail(id)));
    // The coins given by one mail and taken by the other cancel out, and both amounts are written
    // out to show that.
    EXPECT_EQ(Wallet().GetAmountOfCoins(), StartupValues::CoinsAtStart + 100 - 100);
    EXPECT_THAT(Pocket(), ElementsAre(Pie_01));

    EXPECT_TRUE(SucceedsIdly(AddSurveyMailAction()));
    EXPECT_TRUE(Succeeds(AddSurveyMailAction(MakeShared<SurveyInGameMail>())));
    // Consumed mails stay in the inbox, so the survey is the eleventh.
    EXPECT_EQ(Player().MailInbox.size(), 11U);
}

TEST_F(DebugActions, ASurveyMailSharesNoRewardWithItsAction) {
    const auto survey = MakeShared<SurveyInGameMail>();
    survey->PromisedReward = RewardList{MakeShared<NegativeReward>(Currencies::Coins, 1'000'000)};
    EXPECT_TRUE(Succeeds(AddSurveyMailAction(survey)));

    // With no coins left, consuming the reward cannot lower the balance. A changed checksum could
    // then only come from the reward in the inbox, which would mean that the mail and the action's
    // survey share it. The coins must be gone before the checksum is taken.
    SpendAll(Currencies::Coins);
    const uint32_t penniless = Checksum();
    survey->Rewards().front()->Consume(Player(), nullptr);
    EXPECT_EQ(Checksum(), penniless);
}

} // namespace
} // namespace GameLogic
