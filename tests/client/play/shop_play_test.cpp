// A shopper's visit, by pointer events alone: the shop from the coin counter and from the board, packs for game
// currency and for real money through the desktop store, coins for diamonds, a daily deal, new stock, a purchase that
// the store defers and one that it refuses, and one that a kill interrupts. The model is only read, to check what each
// tap did.
#include <set>

#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offers_popups.h"
#include "client/shop/popup/shop_popups.h"
#include "client/ui/popups/message_popups.h"
#include "engine/app/service.h"
#include "engine/platform/desktop_store.h"
#include "engine/scene/scenes.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/game_logic.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/store_status.h"
#include "sdk/connection/connection_types.h"
#include "tests/client/board/board_panels_test.h"
#include "tests/client/play/peer_play.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Engine::Purchasing::DesktopStore;
using Engine::Purchasing::PurchaseOutcome;

/// Validation waits for the client's next flush, which goes out within five seconds.
constexpr double ValidationSeconds = 40;
constexpr int64_t CoinsInTheFirstBag = 2000;
/// Of the levels to which the shop and the special offers are shown.
constexpr int32_t ShopOffersLevel = 3;

class ShopPlay : public BoardPanelsTest {
protected:
    /// On the garage, with the shop and the special offers open to the player. A player whom a server keeps is new,
    /// and is brought there by actions that the server replays.
    void Begin(bool onTheServer = false) {
        if (onTheServer) {
            StartGame();
            ASSERT_TRUE(Execute(ChangePlayerLevelTo(ShopOffersLevel)).IsSuccess());
            SeeTheStartsOfBeginningEvents();
            ASSERT_TRUE(Execute(DiscoverAllItems()).IsSuccess());
            ASSERT_TRUE(Execute(AddCurrencyDebug(Currencies::Diamonds, 300, nullptr)).IsSuccess());
            // The buttons that the level has opened come with the visit.
            EnterGarage();
        } else {
            // A player who has found some tools and flowers, of which the rotating stock is drawn.
            Play({}, [](PlayerModel& player) {
                player.ProgressState->SetCurrentPlayerLevel(ShopOffersLevel);
                player.Wallet->AddDiamonds(300, {});
                constexpr ItemType Found[] = {ItemType::Tools_02, ItemType::Flower_02, ItemType::Wood_02};
                player.ProgressState->SetItemDiscovered(Found);
            });
        }
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        // The level brings the events too, whose start popups are not what this play is about.
        Advance(1.5);
        while (CloseAPopup()) Advance(1);
    }

    static DesktopStore& Store() { return Service<DesktopStore>(); }
    static std::optional<std::string> OpenTag() { return Menus().OpenMenuTag(); }
    [[nodiscard]] bool AwaitPopup(std::string_view tag) {
        return StepUntil([tag] { return OpenTag() == tag && !Menus().IsInTransition(); }, ValidationSeconds);
    }
    int64_t Coins() const { return Player().Wallet->GetAmountOfCoins(); }
    int64_t Diamonds() const { return Player().Wallet->GetAmountOfDiamonds(); }
    int64_t CoinsShown() const { return std::stoll(TextOf("CoinAmount")); }

    QQuickItem* Cell(const char* section, const QString& kind, std::size_t index) const {
        const std::vector<QQuickItem*> cells = AllShown(Find(section), kind);
        return index < cells.size() ? cells[index] : nullptr;
    }

    /// Drags the shop's list until the whole of the item is in view.
    void ScrollIntoView(QQuickItem* item) {
        QQuickItem* view = Find("ShopScroll");
        for (int drag = 0; drag < 12; ++drag) {
            const Rect shown = WorldRect(view);
            const Rect wanted = WorldRect(item);
            if (wanted.Y >= shown.Y && wanted.Y + wanted.Height <= shown.Y + shown.Height) return;
            const float step = wanted.Y < shown.Y ? 300 : -300;
            Drag(shown.Center(), shown.Center() + Vector2(0, step), 12);
            Advance(1);
        }
        ADD_FAILURE() << "The list never showed " << item->objectName().toStdString();
    }

    /// What a purchase for real money brought, said once its rewards have flown home.
    void CollectWhatItBrought() {
        ASSERT_TRUE(AwaitPopup(MenuTags::purchaseRewardsPopupTag));
        ASSERT_TRUE(StepUntil([this] { return Shows("ClaimContinue"); }, 5));
        Push("ClaimContinue");
    }

    void Buy(QQuickItem* cell) {
        ASSERT_TRUE(cell);
        ScrollIntoView(cell);
        Push(AllShown(cell, "Buy").at(0));
    }

    /// Everything that the play buys, in one visit to each view.
    void ShopAround() {
        Push("Coins");
        ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

        // Energy, for diamonds.
        const int64_t diamonds = Diamonds();
        Buy(Cell("ShopEnergy", "ShopCurrencyCell", 0));
        EXPECT_LT(Diamonds(), diamonds);

        // A bag of coins, for real money: the loader, the store, the server, and the coins flying to their counter.
        const int64_t coins = Coins();
        Buy(Cell("ShopCoins", "ShopCurrencyCell", 0));
        ASSERT_TRUE(StepUntil([&] { return Coins() == coins + CoinsInTheFirstBag; }, ValidationSeconds));
        EXPECT_LT(CoinsShown(), Coins()) << "the counter waits for the coins to land";
        ASSERT_TRUE(StepUntil([&] { return CoinsShown() == Coins(); }, 5));
        EXPECT_FALSE(IsActive(Find("Spinner")));
        CollectWhatItBrought();
        if (HasFatalFailure()) return;

        // The store defers one, and refuses another: the shop says so, and stays open.
        Store().TellNextPurchase(PurchaseOutcome::Defer);
        Buy(Cell("ShopDiamonds", "ShopCurrencyCell", 0));
        ASSERT_TRUE(AwaitPopup(MenuTags::shopWarningOrErrorPopupMenuTag));
        EXPECT_EQ(TextOf("Description"), LocMan::Get("IAPShopPurchaseDeferred_Description"));
        Push("Ok");
        EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

        Store().TellNextPurchase(PurchaseOutcome::Fail);
        Buy(Cell("ShopDiamonds", "ShopCurrencyCell", 1));
        ASSERT_TRUE(AwaitPopup(MenuTags::shopWarningOrErrorPopupMenuTag));
        ASSERT_TRUE(TakeError("[IAP] Failed to purchase"));
        EXPECT_EQ(TextOf("Description"), LocMan::Get("IAP_Purchase_Failed_In_Engine"));
        Push("Ok");
        EXPECT_FALSE(IsActive(Find("Spinner")));
        Push("CloseButton");
        EXPECT_FALSE(Menus().HasMenuOpen());

        ASSERT_TRUE(Shows("Shop"));
        BuyFromTheOffersPopup();
        if (HasFatalFailure()) return;

        // The garage's shop: a daily deal goes to the pocket, and new stock is bought for diamonds.
        Push("Shop");
        ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
        Screenshot("shop");

        // The week's bundle, an offer for real money that the server first prepares.
        const int64_t beforeBundle = Diamonds();
        Buy(Cell("OffersMount", "OfferPane", 0));
        ASSERT_TRUE(StepUntil([&] { return Diamonds() == beforeBundle + 400; }, ValidationSeconds));
        ASSERT_TRUE(StepUntil([this] { return !IsActive(Find("Spinner")); }, 5));
        // Its rewards fly, and then the shop is built anew and says what they were.
        CollectWhatItBrought();
        if (HasFatalFailure()) return;
        EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

        // Coins for diamonds: the week's coin purse, which is all that the offers have left to sell.
        const int64_t coinsBeforePurse = Coins();
        const int64_t diamondsBeforePurse = Diamonds();
        Buy(Cell("OffersMount", "OfferPane", 0));
        ASSERT_TRUE(StepUntil([&] { return Coins() == coinsBeforePurse + 1000; }, 5));
        EXPECT_EQ(Diamonds(), diamondsBeforePurse - 40);
        ASSERT_TRUE(StepUntil([&] { return CoinsShown() == Coins(); }, 5)) << "the coins fly to their counter";
        Advance(1);
        EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
        const std::size_t pocket = Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size();
        Buy(Cell("ShopDailyDeals", "ShopItemCell", 0));
        EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), pocket + 1);
        EXPECT_EQ(TextOf("ItemsLeft"), LocMan::Get("MergeGridShop_OutOfStock"));

        QQuickItem* refresh = Cell("RotatingOffersRefresh", "RefreshStock", 0);
        ASSERT_TRUE(refresh) << "the player has discovered items, so there is a rotating stock";
        {
            const std::vector<ShopItemId> stock = Player().StoreStatus->GetCurrentRotatingOfferItems();
            const int64_t before = Diamonds();
            ScrollIntoView(refresh);
            Push(refresh);
            ASSERT_TRUE(AwaitPopup(MenuTags::genericPopupMenuTag));
            Push("ActionButton");
            EXPECT_EQ(Diamonds(), before - 20);
            EXPECT_NE(Player().StoreStatus->GetCurrentRotatingOfferItems(), stock);
            ASSERT_TRUE(AwaitPopup(MenuTags::shopPopupMenuTag));
        }
        Push("CloseButton");
        EXPECT_TRUE(SettlesOnModel());
    }

    /// The offers popup, from its HUD button: the starter kit, for real money, whose coins fly to their counter.
    void BuyFromTheOffersPopup() {
        LeaveBoard();
        ASSERT_TRUE(StepUntil([this] { return Shows("SpecialOffers"); }, 3))
            << "the house offers a player of the shop's levels the starter kit";
        Push("SpecialOffers");
        ASSERT_TRUE(AwaitPopup(MenuTags::shopOffersPopupMenuTag));
        Screenshot("shop_special_offers");
        const int64_t coins = Coins();
        Push("BuyPack");
        ASSERT_TRUE(StepUntil([&] { return Coins() == coins + 1500; }, ValidationSeconds));
        ASSERT_TRUE(StepUntil([&] { return CoinsShown() == Coins(); }, 5)) << "the coins fly to their counter";
        ASSERT_TRUE(StepUntil([this] { return !IsActive(Find("Spinner")); }, 5));
        CollectWhatItBrought();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AwaitPopup(MenuTags::shopOffersPopupMenuTag)) << "the popup is rebuilt with what is left";
        Push("CloseButton");
        EXPECT_FALSE(Menus().HasMenuOpen());
        EnterGarage();
    }
};

class ShopPlayTest : public ShopPlay {};

TEST_F(ShopPlayTest, APurchaseOfEachKindAndOneThatAKillInterruptsIsDeliveredOnce) {
    Begin();
    ShopAround();
    if (HasFailure()) return;

    // The deferred bag is paid later, and comes once.
    const int64_t diamonds = Diamonds();
    Store().ApproveDeferredPurchases();
    ASSERT_TRUE(StepUntil([&] { return Diamonds() == diamonds + 80; }, ValidationSeconds));

    // A purchase that the server has heard of, and the game is killed before it is claimed.
    Push("Diamonds");
    QQuickItem* pack = Cell("ShopDiamonds", "ShopCurrencyCell", 0);
    ScrollIntoView(pack);
    Click(AllShown(pack, "Buy").at(0));
    ASSERT_TRUE(StepUntil([this] { return Player().PendingInAppPurchases.Count() == 1; }, ValidationSeconds));
    const int64_t beforeKill = Diamonds();
    Restart();
    // The store of the new run offers the open transaction again.
    ASSERT_TRUE(StepUntil([&] { return Store().OpenTransactionIds().empty(); }, ValidationSeconds));
    EXPECT_EQ(Diamonds(), beforeKill + 80);
    Advance(ValidationSeconds);
    EXPECT_EQ(Diamonds(), beforeKill + 80);
    EXPECT_TRUE(Store().OpenTransactionIds().empty());
}

class ShopOnlineTest : public OnThePeer<ShopPlay> {
protected:
};

TEST_F(ShopOnlineTest, TheServerReplaysTheShoppingWithoutAMismatchOrARewardTwice) {
    Begin(/*onTheServer=*/true);
    ShopAround();
    if (HasFailure()) return;

    const int64_t coins = Coins();
    ASSERT_TRUE(StepUntil(
        [&] {
            return _play.Peer().With([&](PeerState& state) {
                const auto& player = Cast<PlayerModel>(state.Accounts[0].Player.Model());
                return player.Wallet->GetAmountOfCoins() == coins;
            });
        },
        ValidationSeconds));
    Advance(ValidationSeconds);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(_play.Peer().With([](PeerState& state) {
        return Cast<PlayerModel>(state.Accounts[0].Player.Model()).Wallet->GetAmountOfDiamonds();
    }),
              Diamonds());
    // The starter kit, the week's bundle and the bag of coins, each claimed once.
    std::set<std::string> transactions;
    for (const auto& purchase : Player().InAppPurchaseHistory) {
        EXPECT_TRUE(transactions.insert(purchase->TransactionId.OrEmpty()).second)
            << "claimed twice: " << purchase->TransactionId.OrEmpty();
    }
    EXPECT_EQ(transactions.size(), 3);
    EXPECT_EQ(_play.Peer().With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
    EXPECT_THAT(_play.Peer().With([](PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
