/*
 * Plays the shop popup through a running game and compares what its cells show with what the
 * player's wallet holds. The base fixture gives the player a purse and waits for the desktop
 * store. Fixtures derived from it change the purse or build single cells on the canvas. A second
 * family restarts the game at a chosen moment of an event, walks onto the event's board and opens
 * the shop there. Items are found by object name, and a test looks them up again after a step that
 * may have rebuilt the shop. Store purchases finish many frames after the click, so their tests
 * step until the wallet changes and then read the rewards popup.
 */
#include "client/shop/popup/shop_popup.h"

#include <QQuickWindow>
#include <QScreen>
#include <set>

#include "client/shop/popup/off_view_culling.h"
#include "client/shop/popup/shop_piggy_bank.h"
#include "client/shop/popup/shop_popups.h"
#include "client/shop/popup/shop_reward_cells.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/paging/paginator.h"

#include "client/app/helpers/scroll_arithmetic.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/popups/board_popups.h"
#include "client/shop/iap_extensions.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/shop_openers.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/time_texts.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_store.h"
#include "engine/scene/geometry.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/actions/shop/stock_actions.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/rotating/rotating_offers.h"
#include "logic/shop/shop_catalog.h"
#include "logic/shop/store_status.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/board/board_panels_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using Engine::Purchasing::DesktopStore;
using Engine::Purchasing::PurchaseOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Validation waits for the client's next flush, which goes out within five seconds.
constexpr double ValidationSeconds = 30;

// The tests read an amount from the wallet first and compare with that amount plus or minus a
// price, so they do not depend on what a new player starts with.
class ShopPopupTest : public BoardPanelsTest {
protected:
    // Diamonds are added to whatever the player begins with, while the coins come from
    // StartingCoins(), which a derived fixture overrides to make the player poor.
    void SetUp() override {
        Play({}, [this](PlayerModel& player) {
            Without(Currencies::Coins)(player);
            player.Wallet->AddCoins(StartingCoins(), {});
            player.Wallet->AddDiamonds(200, {});
        });
        // The store starts on its own time, and until it is ready the shop has no packs to click.
        // A fatal failure here also keeps the test's body from running.
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
    }

    // SetUp runs once the whole fixture is constructed, so the call there reaches the override of
    // a derived class. A call from a constructor would not.
    virtual int64_t StartingCoins() const { return 1'000; }
    // The store behind the game's purchases. TellNextPurchase on it decides how the next one ends,
    // so it has to be called before the click that buys.
    static DesktopStore& Store() { return Engine::Service<DesktopStore>(); }
    QQuickItem* Shop() const { return Find("ShopPopup"); }
    // Counts shown cells only, so a section's hidden cells do not disturb the sizes that the tests
    // expect.
    std::vector<QQuickItem*> Cells(const char* section) const { return AllShown(Find(section), "ShopItemCell"); }
    std::vector<QQuickItem*> Packs(const char* section) const { return AllShown(Find(section), "ShopCurrencyCell"); }
    // The .at(0) throws when the cell shows no item of that name, which fails the test there
    // instead of reading past an empty vector.
    static QQuickItem* Child(QQuickItem* cell, const QString& name) { return AllShown(cell, name).at(0); }
    static std::string Text(QQuickItem* cell, const QString& name) {
        return Engine::RequireComponent<Engine::Label>(Child(cell, name))->Text().toStdString();
    }
    // An exact check: the named sections must show and the others in All must not. With energy,
    // diamonds and coins named, the sale, the daily deals, the rotating offers and the boxes have
    // to be hidden.
    bool Sections(std::initializer_list<const char*> shown) const {
        // Only names in this list are looked at. A section missing from it goes unnoticed whether
        // it shows or not, so a new section of the shop has to be added here.
        static constexpr const char* All[] = {"ShopEventSale", "ShopDailyDeals", "ShopRotatingOffers", "ShopBoxes",
                                              "ShopEnergy",    "ShopDiamonds",   "ShopCoins"};
        for (const char* section : All) {
            // Both names are C strings, and == between them would compare addresses. Turning one
            // into a std::string compares the characters.
            const bool wanted =
                std::ranges::find_if(shown, [&](const char* s) { return std::string(s) == section; }) != shown.end();
            // A mismatch counts in both directions: a wanted section that is hidden, or an
            // unwanted one that shows.
            if (Shows(section) != wanted) return false;
        }
        return true;
    }
    // An empty optional is unequal to every tag, so a test that expects a menu fails plainly when
    // none is open.
    std::optional<std::string> OpenTag() const { return Menus().OpenMenuTag(); }
    /// Waits for the word of what a purchase brought, reads the amounts on its rewards and collects them.
    std::vector<std::string> CollectWhatItBrought() {
        // A marker text is returned in place of a failure, because a helper that returns a value
        // cannot use ASSERT. The caller's ElementsAre then fails and prints how far this got.
        if (!StepUntil([this] { return OpenTag() == MenuTags::purchaseRewardsPopupTag; }, 10)) return {"<no popup>"};
        // The popup's tag is there before its button can be used, so the button is waited for
        // separately.
        if (!StepUntil(
                [] {
                    // Looked up anew on each try, and null until the popup has made it.
                    QQuickItem* collect = Engine::FindObject("ClaimContinue");
                    return collect && Engine::IsActive(collect);
                },
                5))
            return {"<no button>"};
        // One entry for each reward in the order shown. A reward without an amount gives an empty
        // string and keeps its place, so "400", "x2", "" stands for three rewards, the last of
        // them without a number.
        std::vector<std::string> amounts;
        for (QQuickItem* cell : Engine::ChildrenOf(Find("ClaimRewards"))) {
            const std::vector<QQuickItem*> amount = AllShown(cell, "Amount");
            amounts.push_back(amount.empty()
                                  ? std::string()
                                  : Engine::GetComponentInChildren<Engine::Label>(amount[0])->Text().toStdString());
        }
        // The amounts are already copied as strings, so it does not matter what becomes of the
        // reward cells once this closes the popup.
        Push("ClaimContinue");
        return amounts;
    }
};

// Both counters have to lead to the same view. Sections is exact, so this also proves that the
// garage's deals, boxes and offers stay out of it.
TEST_F(ShopPopupTest, TheCountersOfTheTitleBarOpenTheCoinsAndGemsWhereverThePlayerIs) {
    Push("Coins");
    ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Sections({"ShopEnergy", "ShopDiamonds", "ShopCoins"}));
    ASSERT_THAT(Packs("ShopDiamonds"), SizeIs(4));
    ASSERT_THAT(Packs("ShopCoins"), SizeIs(3));
    EXPECT_EQ(Text(Packs("ShopDiamonds")[0], "PackAmount"), "80");
    EXPECT_EQ(Text(Packs("ShopCoins")[2], "PackAmount"), "13000");
    Screenshot("shop_coins_and_gems");

    // The shop is closed between the two counters, so that the second one is seen to open it by
    // itself.
    Push("CloseButton");
    EXPECT_FALSE(Menus().HasMenuOpen());
    Push("Diamonds");
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Sections({"ShopEnergy", "ShopDiamonds", "ShopCoins"}));
}

TEST_F(ShopPopupTest, AWayIntoTheShopOpensItAtTheStartOfItsSectionWithNothingCutAbove) {
    // The special offers' "More in the shop" leads to the diamonds, which lie below the energy; the coins come last,
    // where the end of the content holds the view.
    for (const auto& [focus, title, section] :
         {std::tuple{ShopMenuContentBlock::Diamonds, "DiamondsTitle", "ShopDiamonds"},
          std::tuple{ShopMenuContentBlock::Coins, "CoinsTitle", "ShopCoins"}}) {
        SCOPED_TRACE(title);
        // The sections of coins and gems are forced open because the board's own shop does not
        // show them, and there would be no heading to scroll to.
        PopMenuAndShowShop(Menus(), focus, /*forceOpenCoinsAndGems=*/true);
        // Gives the popup time to open and its scrolling to come to rest before positions are
        // measured.
        Advance(1);
        ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
        ASSERT_TRUE(Sections({"ShopEnergy", "ShopDiamonds", "ShopCoins"}));

        // In world rectangles y grows upwards, so Max().y() is the top edge and Min().y() the
        // bottom one.
        const Engine::Rect view = Engine::WorldRect(Find("ShopScroll"));
        const Engine::Rect heading = Engine::WorldRect(Find(title));
        // True when the rectangle lies within the view from top to bottom, with one unit allowed
        // for rounding. With a view from 100 to 900, a heading that ends at 900.6 passes and one
        // that ends at 902 is cut.
        const auto whole = [&](const Engine::Rect& rect) {
            return rect.Max().y() <= view.Max().y() + 1 && rect.Min().y() >= view.Min().y() - 1;
        };
        EXPECT_TRUE(whole(heading)) << heading.Max().y() << " under a view whose top is " << view.Max().y();
        const std::vector<QQuickItem*> packs = Packs(section);
        ASSERT_THAT(packs, testing::Not(IsEmpty()));
        EXPECT_TRUE(whole(Engine::WorldRect(packs[0]))) << "the first row is whole";
        // The position runs from 1 at the top of the content to 0 at its end.
        const float scrolled = qobject_cast<Engine::ScrollRect*>(Find("ShopScroll"))->VerticalNormalizedPosition();
        // At the end of the content the list cannot scroll further to bring the heading up to the
        // top edge. There only the checks for wholeness apply.
        if (scrolled > 0.001f) {
            EXPECT_NEAR(heading.Max().y(), view.Max().y(), 1) << "the section starts at the top of the view";
        }
        // Closed so that the next round opens the shop afresh with its own focus.
        Push("CloseButton");
    }
}

TEST_F(ShopPopupTest, TheBoardsButtonOpensTheGaragesDealsAndOneRefreshButtonForEachOpening) {
    ASSERT_TRUE(Shows("Shop"));
    Push("Shop");
    ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Shows("ShopDailyDeals"));
    EXPECT_TRUE(Shows("ShopBoxes"));
    EXPECT_FALSE(Shows("ShopEnergy"));
    EXPECT_FALSE(Shows("ShopCoins"));
    EXPECT_THAT(Cells("ShopDailyDeals"), SizeIs(2));
    Screenshot("shop_garage");

    // Opens the shop again three times, since a button added with each opening would pile up and
    // only show after several.
    for (int opening = 0; opening < 3; ++opening) {
        Push("CloseButton");
        Push("Shop");
    }
    // At most one rather than exactly one, because a player who has discovered nothing may have no
    // rotating stock to refresh.
    EXPECT_LE(AllShown(Find("RotatingOffersRefresh"), "RefreshStock").size(), 1u);
}

TEST_F(ShopPopupTest, TheGaragesOffersTurnPageByPageAndSellTheBundleOnceAndCoinsForDiamonds) {
    Push("Shop");
    QQuickItem* list = Find("OffersList");
    ASSERT_TRUE(list);
    auto* pages = Engine::GetComponentInChildren<PaginatedScrollRect>(list);
    ASSERT_THAT(AllShown(list, "OfferPane"), SizeIs(2)) << "the weekly bundle and the coin purse";
    EXPECT_EQ(pages->Page(), 0);
    // Long enough for one turn and too short for two. With two panes the second wait wraps round
    // to page 0, which brings the bundle back to the front before it is bought.
    Advance(3.5);
    EXPECT_EQ(pages->Page(), 1) << "the list turns by itself";
    Advance(3.5);
    ASSERT_EQ(pages->Page(), 0);
    Screenshot("shop_garage_offer");

    // Read before the click, as the later checks count from it. With 200 diamonds at first, the
    // bundle makes 600 and the purse for 40 then leaves 560.
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(AllShown(AllShown(list, "OfferPane")[0], "Buy").at(0));
    // The store's purchase is granted only after validation, so the wait is the long one.
    ASSERT_TRUE(StepUntil([&] { return Player().Wallet->GetAmountOfDiamonds() == diamonds + 400; }, ValidationSeconds));
    EXPECT_THAT(CollectWhatItBrought(), ElementsAre("400", "x2", ""));
    // Waits through another whole validation period and then finds the same amount, so the bundle
    // has not been granted twice.
    Advance(ValidationSeconds);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 400);
    EXPECT_FALSE(Engine::IsActive(Find("Spinner")));
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

    // Rebuilt, the list keeps only what can still be bought.
    list = Find("OffersList");
    // Taken from the list that was just found again. The pane clicked above belongs to the list
    // from before the purchase.
    const std::vector<QQuickItem*> left = AllShown(list, "OfferPane");
    ASSERT_THAT(left, SizeIs(1));
    EXPECT_EQ(Text(left[0], "OfferTitle"), LocMan::Get("Offer_CoinPurse"));
    EXPECT_EQ(Text(left[0], "PacksLeft"), LocMan::GetQuantity("ShopOffers_ItemPack_RemainingPurchases", 5));
    Screenshot("shop_coin_purse");
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    Click(AllShown(left[0], "Buy").at(0));
    // A short wait is enough, because diamonds pay for the purse and the store has no part in it.
    ASSERT_TRUE(StepUntil([&] { return Player().Wallet->GetAmountOfCoins() == coins + 1000; }, 5));
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 400 - 40);
    // Finds the list on each call, because the purchase rebuilds it. While there is no list or no
    // pane it returns an empty text, which lets the wait go on instead of failing.
    const auto purseLeft = [this] {
        QQuickItem* rebuilt = Find("OffersList");
        const std::vector<QQuickItem*> panes = rebuilt ? AllShown(rebuilt, "OfferPane") : std::vector<QQuickItem*>{};
        return panes.empty() ? std::string() : Text(panes[0], "PacksLeft");
    };
    // The count has to fall from 5 to 4 in the rebuilt pane. The text shown last is printed if it
    // does not.
    EXPECT_TRUE(
        StepUntil([&] { return purseLeft() == LocMan::GetQuantity("ShopOffers_ItemPack_RemainingPurchases", 4); }, 5))
        << purseLeft();
    EXPECT_TRUE(SettlesOnModel());
}

// The garage's offers page by themselves in a strip of their own inside the shop's list: scrolled out of the list's
// view, they draw nothing over the title bar above it.
TEST_F(ShopPopupTest, OffersScrolledOutOfTheShopDrawNothingOverTheTitleBar) {
    // A player who has discovered items has a rotating stock, and a list long enough to scroll the offers away.
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    Push("Shop");
    auto* scroll = Find<Engine::ScrollRect>("ShopScroll");
    QQuickItem* offers = Find("OffersList");
    // Scene coordinates grow downwards, the other way round from world rectangles, so a bottom
    // smaller than the view's top means wholly above it.
    const auto offersBottom = [&] { return offers->mapRectToScene(offers->boundingRect()).bottom(); };
    const qreal viewTop = scroll->mapRectToScene(scroll->boundingRect()).top();
    // Moves down by a hundredth of the list at a time and stops as soon as the offers have left
    // the view. They then lie just past its top edge, where anything drawn without clipping would
    // land above the list.
    for (float position = 1; position > 0 && offersBottom() >= viewTop; position -= 0.01f) {
        scroll->SetVerticalNormalizedPosition(position);
    }
    // The loop also ends when the list runs out, so this makes sure that the offers really are out
    // of view.
    ASSERT_LT(offersBottom(), viewTop) << "the offers lie wholly above the view";
    QQuickItem* header = Find("ShopHeader");
    const QImage before = Screenshot();
    // The header's position is in logical units and the picture's rows are device pixels. A header
    // that starts at 60 on a screen with a ratio of 2 leaves 120 rows above it to compare.
    const int titleBarRows = int(header->mapRectToScene(header->boundingRect()).top() * before.devicePixelRatio());
    ASSERT_GT(titleBarRows, 0);
    Advance(4);
    // Without a page turned between the two pictures, their being equal would prove nothing.
    EXPECT_EQ(Engine::GetComponentInChildren<PaginatedScrollRect>(offers)->Page(), 1) << "the offers turned a page";

    const QImage after = Screenshot("shop_offers_scrolled_away");
    // A picture is drawn filtered at first and later from a copy at its size, a shade apart; a pack drawn over the bar
    // changes it plainly.
    constexpr int PlainChange = 48;
    // One colour channel is enough. A red that goes from 200 to 150 differs by 50 and counts,
    // while one that goes to 160 differs by 40 and does not.
    const auto plainlyChanged = [&](QRgb was, QRgb is) {
        return std::abs(qRed(was) - qRed(is)) > PlainChange || std::abs(qGreen(was) - qGreen(is)) > PlainChange ||
               std::abs(qBlue(was) - qBlue(is)) > PlainChange;
    };
    // Counts the pixels instead of stopping at the first, so that a failure tells a stray dot from
    // a whole pack.
    int changed = 0;
    for (int y = 0; y < titleBarRows; ++y) {
        for (int x = 0; x < after.width(); ++x) changed += plainlyChanged(before.pixel(x, y), after.pixel(x, y));
    }
    EXPECT_EQ(changed, 0) << "pixels of the title bar changed";
}

// The names of the shop's cells show at one size, those of the sections one above the other too.
TEST_F(ShopPopupTest, TheNamesOfTheShopShowAtOneSize) {
    // The flash offers sell discovered items only.
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    // Opened only after the items are discovered, so that the stock the shop is built from already
    // has the item and the rotating offers.
    Push("Shop");
    const std::vector<QQuickItem*> daily = Cells("ShopDailyDeals");
    ASSERT_THAT(daily, SizeIs(2)) << "the piggy bank and an item";
    auto* piggy = Engine::RequireComponent<Engine::Label>(Child(daily[0], "ItemName"));
    auto* item = Engine::RequireComponent<Engine::Label>(Child(daily[1], "ItemName"));
    // The size the text is really drawn at, which falls below the set size when the text does not
    // fit. With two names that fit it is the common full size.
    const qreal full = piggy->ShownPixelSize();
    ASSERT_EQ(item->ShownPixelSize(), full);

    item->SetText("A name far too long for its cell, even on two lines");
    Step();
    EXPECT_LT(item->ShownPixelSize(), full);
    // Only the item's name is too long, yet the piggy bank's has to shrink to the same size.
    EXPECT_EQ(piggy->ShownPixelSize(), item->ShownPixelSize());
    item->SetText(piggy->Text());
    Step();
    // The shared size must grow back once the long name is gone, and not stay at the smallest size
    // it has had. The part below also needs this as its starting point.
    ASSERT_EQ(item->ShownPixelSize(), full);

    const std::vector<QQuickItem*> rotating = Cells("ShopRotatingOffers");
    ASSERT_THAT(rotating, Not(IsEmpty()));
    auto* offer = Engine::RequireComponent<Engine::Label>(Child(rotating[0], "ItemName"));
    offer->SetText("A name far too long for its cell, even on two lines");
    Step();
    EXPECT_LT(offer->ShownPixelSize(), full);
    EXPECT_EQ(piggy->ShownPixelSize(), offer->ShownPixelSize()) << "the daily deals' names beside the offers' below";

    // The button holds its label in a property and not as a child found by name, so it is fetched
    // as a QObject and cast.
    const auto price = [](QQuickItem* cell) {
        return qobject_cast<Engine::Label*>(Child(cell, "Buy")->property("label").value<QObject*>());
    };
    const qreal fullPrice = price(daily[0])->ShownPixelSize();
    // The prices share a size just as the names do, so a long price on one button shrinks the
    // other's too.
    price(daily[1])->SetText("A price far too long for its button");
    Step();
    EXPECT_LT(price(daily[1])->ShownPixelSize(), fullPrice);
    EXPECT_EQ(price(daily[0])->ShownPixelSize(), price(daily[1])->ShownPixelSize());
}

TEST_F(ShopPopupTest, ANoticeThatLeavesTheShopInViewLeavesItAsItWasWhenItCloses) {
    Push("Shop");
    // Counts the parts that the shop puts together when it is shown. A return from the notice that
    // built them a second time would leave two headers, lists or refresh buttons, and one that
    // cleared them would leave none.
    const auto shown = [this] {
        const auto count = [this](const char* parent) { return Engine::ChildrenOf(Find(parent)).size(); };
        return std::vector<std::size_t>{count("ShopHeader"), count("DailyDealsTitle"), Cells("ShopDailyDeals").size(),
                                        AllShown(Find("OffersMount"), "OffersList").size(),
                                        AllShown(Find("RotatingOffersRefresh"), "RefreshStock").size()};
    };
    const std::vector<std::size_t> before = shown();
    // Makes sure that the shop was whole to begin with, as comparing two empty shops would pass as
    // well.
    ASSERT_EQ(before[0], 1);

    ShowMaintenanceModeUpcomingPopupMenu(Menus(), VantDuration::FromMinutes(10));
    Settle();
    ASSERT_EQ(OpenTag(), MenuTags::genericPopupMenuTag);
    // This is what sets the notice apart from the popups that hide the shop: the list stays active
    // underneath.
    EXPECT_TRUE(Engine::IsActive(Find("ShopScroll"))) << "the notice leaves the shop in view";
    PressBackKey();
    Settle();
    ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_EQ(shown(), before);
}

// The new stock's confirmation hides the shop; with a new stock or without, the player comes back where they were,
// and a new opening starts from the top.
TEST_F(ShopPopupTest, BackFromTheNewStocksConfirmationTheShopIsWhereItWas) {
    // A player who has discovered items has a rotating stock.
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    Push("Shop");
    auto* scroll = Find<Engine::ScrollRect>("ShopScroll");
    QQuickItem* refresh = AllShown(Find("RotatingOffersRefresh"), "RefreshStock").at(0);
    // The button itself says what a new stock costs, before its confirmation does.
    const auto [currency, cost] = RotatingOfferExtensions::ResetCost;
    // The expected text and picture come from the same ResetCost, so a changed price needs no
    // change here.
    EXPECT_EQ(qobject_cast<Engine::Label*>(refresh->property("label").value<QObject*>())->Text(),
              QString::number(cost));
    EXPECT_EQ(qobject_cast<Engine::Picture*>(refresh->property("picture").value<QObject*>())->Source(),
              DefaultIconLibrary().GetCurrencyIcon(currency));
    // Brings the refresh button to the middle of the view, where a player would be when pressing
    // it.
    scroll->SetVerticalNormalizedPosition(EngineExtensions::GetCenterPosNormalized(*scroll, refresh));
    Step();
    // Read back after a frame rather than taken from the computed value, so that it is the place
    // where the list really came to rest.
    const float where = scroll->VerticalNormalizedPosition();
    // Near the top, staying in place and jumping back to the start could not be told apart within
    // the tolerance below.
    ASSERT_LT(where, 0.9f) << "the button lies below the first screen";

    // Declining comes first, because accepting replaces the stock that the shop shows.
    for (const bool takesIt : {false, true}) {
        SCOPED_TRACE(takesIt ? "new stock" : "declined");
        // Found again in each round, since the shop may have rebuilt the button after a new stock.
        Push(AllShown(Find("RotatingOffersRefresh"), "RefreshStock").at(0));
        ASSERT_EQ(OpenTag(), MenuTags::genericPopupMenuTag);
        if (takesIt) {
            Push("ActionButton");
        } else {
            PressBackKey();
        }
        Settle();
        ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), where, 0.01f);
    }

    Push("CloseButton");
    Push("Shop");
    // The scroll view found at the first opening still serves here, because a closed shop is kept
    // for a while and shown again. Its old position must not be kept with it.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.01f) << "a new opening starts at the top";
}

TEST_F(ShopPopupTest, ADailyDealGoesToThePocketAndSellsOut) {
    Push("Shop");
    const std::vector<QQuickItem*> daily = Cells("ShopDailyDeals");
    ASSERT_THAT(daily, SizeIs(2));
    // The piggy bank is free, once a day.
    QQuickItem* piggy = daily[0];
    EXPECT_EQ(Text(piggy, "ItemsLeft"), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 1));
    // The bank is free, so the purse is expected to be the same right after the button is pressed.
    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    Push(Child(piggy, "Buy"));
    EXPECT_EQ(Text(piggy, "ItemsLeft"), LocMan::Get("MergeGridShop_OutOfStock"));
    EXPECT_THAT(AllShown(piggy, "Buy"), IsEmpty());
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
    // The label alone could be right by itself. This shows that the purchase has reached the
    // player's model.
    EXPECT_EQ(Player().StoreStatus->TrackedItemPurchaseCount(ShopItemId::DailyDeal_PiggyBank), 1);
    EXPECT_TRUE(SettlesOnModel());
}

// The sections scrolled out of the list take no part in its frames, as a list view's rows out of sight: every frame
// shows what drawing everything would, and a cell scrolled away and back shows as it did and sells as before.
TEST_F(ShopPopupTest, WhatIsScrolledOutOfTheListIsLeftOutOfItsFramesAndComesBackAsItWas) {
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    Push("Shop");
    auto* scroll = Find<Engine::ScrollRect>("ShopScroll");
    // The part that decides what is left out of the frames. The test switches it off and on again
    // to get a complete picture for comparison.
    auto* culling = qobject_cast<OffViewCulling*>(Find("OffViewCulling"));
    ASSERT_TRUE(culling);
    QQuickWindow& window = App().Window();
    // Takes the window's pixels from the screen, so it holds what the frames drawn so far have
    // left there, including any part that a frame wrongly skipped.
    const auto patched = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    // What the graphics below the part say of themselves.
    const auto leftOut = [](QQuickItem* part) {
        return std::ranges::count_if(Engine::FindAllInScene<Engine::Graphic>(Engine::Search::All), [&](auto* graphic) {
            return graphic->IsCulled() && (!part || Engine::IsChildOf(graphic, part));
        });
    };
    // The picture to compare with: culling is off while it is taken and on again afterwards, so
    // the caller goes on under the same conditions.
    const auto whole = [&] {
        culling->SetCulls(false);
        EXPECT_EQ(leftOut(nullptr), 0) << "everything is drawn again";
        const QImage drawn = Screenshot();
        culling->SetCulls(true);
        return drawn;
    };
    // Returns the number of pixels that differ. Pictures of unequal size give -1, which also fails
    // the comparison with 0 and cannot be taken for a count.
    const auto differing = [](const QImage& drawn, const QImage& expected) {
        if (drawn.size() != expected.size()) return -1;
        int count = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) count += drawn.pixel(x, y) != expected.pixel(x, y);
        }
        return count;
    };
    // Once the popup has opened, and its pictures come from their copies at their sizes.
    Advance(1);
    Draw();
    QQuickItem* deal = Cells("ShopDailyDeals").at(0);
    const auto price = [&] { return Engine::GetComponentInChildren<Engine::Label>(Child(deal, "Buy"))->Text(); };
    // Price and stock are remembered at the top, to be compared once the cell has been scrolled
    // away and back.
    const QString priceAtTop = price();
    const std::string leftAtTop = Text(deal, "ItemsLeft");
    EXPECT_EQ(leftOut(deal), 0);
    // Something must be left out from the start. If the culling did nothing, all the comparisons
    // of pictures would pass without testing it.
    EXPECT_GT(leftOut(nullptr), 0) << "the sections below the view";
    EXPECT_EQ(differing(patched(), whole()), 0);

    // A finger drags the list on to its end, a stretch a frame, as the game draws them.
    const Engine::Rect view = Engine::WorldRect(scroll);
    // Starts 20 units above the bottom edge, which leaves the finger most of the view to move up
    // through.
    const Engine::Vector2 start(view.Center().x(), view.Min().y() + 20);
    Press(start);
    for (int frame = 1; frame <= 30 && scroll->VerticalNormalizedPosition() > 0; ++frame) {
        // The distance is counted from the start, so the finger rises 90 units a frame: 90, 180,
        // and so on up to 2700 in the thirtieth, unless the list ends earlier.
        MoveTo(start + Engine::Vector2(0, 90.0f * frame));
        StepAsTheGame();
        Draw();
        // Compared only in frames 10, 20 and 30. The comparison itself switches the culling off
        // and on, so the frames between run undisturbed and any mistake in them can pile up.
        if (frame % 10 == 0) EXPECT_EQ(differing(patched(), whole()), 0) << "in frame " << frame;
    }
    Release();
    // Covers what the drag left over, and does nothing if the list is already at its end. From
    // 0.25 it goes to 0.15, then 0.05, then 0, where std::max keeps it from going below.
    for (float position = scroll->VerticalNormalizedPosition(); position > 0; position -= 0.1f) {
        scroll->SetVerticalNormalizedPosition(std::max(position - 0.1f, 0.0f));
        Step();
        Draw();
    }
    // Guards the return trip, which tests something only if this cell was really left out in
    // between.
    EXPECT_GT(leftOut(deal), 0) << "the daily deal, far above the view";
    EXPECT_EQ(differing(patched(), whole()), 0) << "at the end of the list";

    // Adding 0.1 ten times may come out slightly above 1, so the bound is 1.05 and not 1. std::min
    // keeps the position itself at 1 at most.
    for (float position = 0.1f; position <= 1.05f; position += 0.1f) {
        scroll->SetVerticalNormalizedPosition(std::min(position, 1.0f));
        Step();
        Draw();
    }
    EXPECT_EQ(leftOut(deal), 0);
    EXPECT_EQ(differing(patched(), whole()), 0) << "back at the top";
    EXPECT_EQ(Text(deal, "ItemsLeft"), leftAtTop);
    EXPECT_EQ(price(), priceAtTop);
    // The cell has to work as well as look right, so it is clicked after its way out of the view
    // and back.
    Click(Child(deal, "Buy"));
    EXPECT_TRUE(StepUntil([&] { return Text(deal, "ItemsLeft") != leftAtTop; }, 5)) << "the deal sells";
}

// Once the list is hidden it leaves nothing out: a graphic that it left out of its frames and that is shown elsewhere
// meanwhile is drawn there.
TEST_F(ShopPopupTest, AGraphicThatTheHiddenListLeftOutIsDrawnWhereItIsShownMeanwhile) {
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    Push("Shop");
    Advance(1);
    Draw();
    // A QPointer turns null if the cell is destroyed, which the assertion after the move relies
    // on.
    QPointer<QQuickItem> cell = Cells("ShopBoxes").back();
    const auto leftOut = [&] {
        return std::ranges::count_if(Engine::GetComponentsInChildren<Engine::Graphic>(cell.data()),
                                     &Engine::Graphic::IsCulled);
    };
    // The last box has to be left out at first, or finding it drawn later would show nothing.
    ASSERT_GT(leftOut(), 0) << "the last box lies below the view";

    // Hiding the shop is the step under test: from here on its list must release the graphics it
    // had left out.
    Shop()->setVisible(false);
    // The cell is moved out of the shop, which is hidden with everything in it, onto the canvas,
    // where it can show.
    Engine::SetParent(cell.data(), Engine::Screen::Canvas(), Engine::Keep::Local);
    cell->setPosition({100, 100});
    // Placed above the rest, so that nothing on the canvas can cover the cell in the pictures
    // compared below.
    cell->setZ(1000);
    Step();
    Draw();
    ASSERT_TRUE(cell);
    EXPECT_EQ(leftOut(), 0);
    const QImage shown = Screenshot();
    // Hiding the cell has to change the picture. If it had not been drawn, both pictures would be
    // the same.
    cell->setVisible(false);
    Step();
    EXPECT_FALSE(Screenshot() == shown) << "the box draws where it is";
}

TEST_F(ShopPopupTest, AnItemThatIsNoLongerSoldIsNotBoughtAndFliesNowhere) {
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    Push("Shop");
    // Scrolls the cell to the middle before the click, since it may lie outside the view. The 0.3
    // seconds afterwards let a flight begin without letting it end.
    const auto buy = [this](QQuickItem* cell) {
        auto* scroll = Find<Engine::ScrollRect>("ShopScroll");
        scroll->SetVerticalNormalizedPosition(EngineExtensions::GetCenterPosNormalized(*scroll, cell));
        Step();
        Click(Child(cell, "Buy"));
        Advance(0.3);
    };
    // Counts the active items in the layer of reward flights, so that 0 means nothing is on its
    // way.
    const auto flying = [] {
        const QList<QQuickItem*> layer = RewardAnimationController::Instance()->Object()->childItems();
        return std::ranges::count_if(layer, [](QQuickItem* item) { return Engine::IsActive(item); });
    };
    // The cells follow the stock's order.
    const std::vector<ShopItemId> before = Player().StoreStatus->GetCurrentRotatingOfferItems();
    const std::vector<QQuickItem*> cells = Cells("ShopRotatingOffers");
    ASSERT_THAT(cells, SizeIs(before.size()));
    // Checks the pairing cell by cell, because the cells to click are chosen later by their index
    // in this list.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        ASSERT_EQ(Engine::RequireComponent<ShopEntryMergeBoardItem>(cells[index])->Definition()->ConfigKey,
                  ShopItemFinder::FindWith(before[index], Player())->GetShopItemType());
    }

    // New stock while the shop still shows the old.
    ASSERT_TRUE(Execute(ForceResetRotatingOffer(MergeBoardId::Garage)).IsSuccess());
    const std::vector<ShopItemId> after = Player().StoreStatus->GetCurrentRotatingOfferItems();
    const auto sold = [&](ShopItemId id) { return std::ranges::find(after, id) != after.end(); };
    // The first old item that the new stock lacks. The new stock is rolled, so one has to be
    // looked for, and the assertion after it fails if there is none.
    const auto gone = std::ranges::find_if(before, [&](ShopItemId id) { return !sold(id); });
    ASSERT_NE(gone, before.end()) << "the new stock has all of the old";

    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    const std::size_t pocket = Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size();
    // The iterator's distance from the start is the cell's index: an item at before[2] is sold by
    // cells[2].
    buy(cells[gone - before.begin()]);
    // A purchase that is turned down must leave no trace: no flight, no payment and no item in the
    // pocket.
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds);
    EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), pocket);
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

    // A cell of what is still sold buys, and its item flies.
    const auto kept = std::ranges::find_if(before, sold);
    // The two stocks may have nothing in common, and then there is no cell left for the second
    // half to buy from.
    if (kept == before.end()) return;
    buy(cells[kept - before.begin()]);
    EXPECT_GT(flying(), 0);
    // Exactly one more than before both clicks, so the refused purchase was not made up for later.
    EXPECT_EQ(Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage).size(), pocket + 1);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(ShopPopupTest, ThePiggyBankGlowsUntilItIsTakenAndThenFillsOverTheDayUntilMidnight) {
    Push("Shop");
    QQuickItem* piggy = Cells("ShopDailyDeals").at(0);
    ASSERT_TRUE(Engine::FindChild(piggy, "PiggyBankIcon")) << "the daily deals show the bank itself";
    // A fill of 1 stands for a bank that is ready to be taken.
    EXPECT_EQ(ShopPiggyBank::Fill(Player()), 1) << "it can be taken";
    Screenshot("shop_piggy_bank");

    Push(Child(piggy, "Buy"));
    // Once taken, the bank starts from the share of the day that has passed, so the value is kept
    // and only the growth from it is measured.
    const float taken = ShopPiggyBank::Fill(Player());
    EXPECT_LT(taken, 0.1f) << "the test's day has only begun";
    SkipTime(VantDuration::FromMinutes(30));
    // Half an hour is 1/48 of a day, about 0.021. The tolerance of 0.002 comes to just under three
    // minutes of the day.
    EXPECT_NEAR(ShopPiggyBank::Fill(Player()) - taken, 1.0f / 48, 0.002f) << "half an hour of a day";
    ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    Screenshot("shop_piggy_bank_filling");
    // The cell is looked up again after the skipped time. The tap goes to the bank's picture, as
    // its button has been gone since it was taken.
    Push(Engine::FindChild(Cells("ShopDailyDeals").at(0), "PiggyBank"));
    EXPECT_THAT(AllShown(Cells("ShopDailyDeals").at(0), "Buy"), IsEmpty()) << "a tap only shakes it";

    Restart(VantDuration::FromDays(1));
    EXPECT_EQ(ShopPiggyBank::Fill(Player()), 1) << "full again the next day";
}

// Ten coins are too few for the second daily deal, and the override is all that differs from the
// base fixture.
class ShopPopupOfAPoorPlayerTest : public ShopPopupTest {
    int64_t StartingCoins() const override { return 10; }
};

TEST_F(ShopPopupOfAPoorPlayerTest, AnItemThatTheWalletCannotPayForLeadsToTheMissingAmountAndThenBackToTheShop) {
    Push("Shop");
    QQuickItem* chest = Cells("ShopDailyDeals")[1];
    // The press must not buy: it opens the popup about the missing coins, and that one's button
    // leads on to where coins are sold.
    Push(Child(chest, "Buy"));
    EXPECT_EQ(OpenTag(), MenuTags::notEnoughSomethingPopupMenuTag);
    EXPECT_EQ(TextOf("Description"), LocMan::GetYouAreMissingWantToBuy(Currencies::Coins, 50));

    // The popup's button leads to the coins, in the shop that sells them.
    Push("ActionButton");
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Sections({"ShopEnergy", "ShopDiamonds", "ShopCoins"}));
}

TEST_F(ShopPopupTest, EnergyIsBoughtForDiamondsAtARisingPriceAndFliesNowhere) {
    ShowMergeGridShopPopupMenu(Menus(), ShopMenuContentBlock::Energy, /*openedFromTitleBar=*/true,
                               /*forceOpenCoinsAndGems=*/false);
    Settle();
    const std::vector<QQuickItem*> energy = Packs("ShopEnergy");
    ASSERT_THAT(energy, SizeIs(1));
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    const int64_t before = Player().Wallet->GetAmountOfEnergy();
    Push(Child(energy[0], "Buy"));
    // The first purchase gives 100 energy for 10 diamonds, and both are read right after the
    // press, since no store validation is involved.
    EXPECT_EQ(Player().Wallet->GetAmountOfEnergy(), before + 100);
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds - 10);
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(ShopPopupTest, AStorePurchaseGrantsItsDiamondsAndAFailedOrDeferredOneSaysWhyAndLeavesTheShopUsable) {
    Push("Coins");
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(Child(Packs("ShopDiamonds")[0], "Buy"));
    ASSERT_TRUE(StepUntil([&] { return Player().Wallet->GetAmountOfDiamonds() == diamonds + 80; }, ValidationSeconds));
    EXPECT_FALSE(Engine::IsActive(Find("Spinner")));
    EXPECT_THAT(CollectWhatItBrought(), ElementsAre("80")) << "once the diamonds have flown home";
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

    // Set before the click, because it applies to the next purchase only. The one after that is
    // given an outcome of its own.
    Store().TellNextPurchase(PurchaseOutcome::Fail);
    Click(Child(Packs("ShopDiamonds")[0], "Buy"));
    ASSERT_TRUE(StepUntil([&] { return OpenTag() == MenuTags::shopWarningOrErrorPopupMenuTag; }, ValidationSeconds));
    // The failure is also written to the log, and the test takes that error out as one it
    // expected.
    ASSERT_TRUE(TakeError("[IAP] Failed to purchase"));
    Settle();
    EXPECT_EQ(TextOf("Description"), IapExtensions::Localized(FailureReason::PurchaseFailedInEngine));
    Push("Ok");
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);

    // A deferred purchase is neither paid nor failed, so it opens the same kind of popup with a
    // text of its own.
    Store().TellNextPurchase(PurchaseOutcome::Defer);
    Click(Child(Packs("ShopCoins")[0], "Buy"));
    ASSERT_TRUE(StepUntil([&] { return OpenTag() == MenuTags::shopWarningOrErrorPopupMenuTag; }, ValidationSeconds));
    Settle();
    EXPECT_EQ(TextOf("Description"), LocMan::Get("IAPShopPurchaseDeferred_Description"));
    PressBackKey();
    Advance(1);
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    // Still only the 80 of the first purchase: the failed one was for the same pack of diamonds
    // and has added nothing.
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 80);
    Push("CloseButton");
    EXPECT_FALSE(Menus().HasMenuOpen());
}

// Opened at its coins and scrolled up to its diamonds, the shop stays there under the word of what each purchase
// brought, and once it is gone; a new opening goes to the coins again.
TEST_F(ShopPopupTest, UnderTheRewardsOfAPurchaseTheShopStaysWhereThePlayerBought) {
    Push("Coins");
    Advance(1);
    auto* scroll = Find<Engine::ScrollRect>("ShopScroll");
    // Shows that the shop opened at its coins, away from the top. Otherwise staying at the top
    // later would not differ from going back to the focus.
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f) << "the coins lie at the end";
    scroll->SetVerticalNormalizedPosition(1);
    Step();

    // Bought twice, because the second purchase starts from a shop that has already come back once
    // from under the rewards.
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
        Click(Child(Packs("ShopDiamonds")[0], "Buy"));
        ASSERT_TRUE(
            StepUntil([&] { return Player().Wallet->GetAmountOfDiamonds() == diamonds + 80; }, ValidationSeconds));
        EXPECT_THAT(CollectWhatItBrought(), ElementsAre("80"));
        Advance(1);
        ASSERT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.01f);
        // A shop rebuilt without being cleared would list eight packs here.
        EXPECT_THAT(Packs("ShopDiamonds"), SizeIs(4)) << "each pack once";
    }

    Push("CloseButton");
    Push("Coins");
    Advance(1);
    // The place kept during the purchases belongs to that opening only, and the next one follows
    // its focus again.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ShopPopupTest, LeavingTheShopWhileTheStoreIsBusyTakesTheLoaderAway) {
    Push("Coins");
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Click(Child(Packs("ShopDiamonds")[0], "Buy"));
    Step();
    // The loader has to be up before the shop is left, or finding it gone later would prove
    // nothing.
    EXPECT_TRUE(Engine::IsActive(Find("Spinner")));
    PressBackKey();
    Settle();
    EXPECT_FALSE(Menus().HasMenuOpen());
    // The purchase is still running at this point, so the loader is taken away because the shop
    // was left and not because the store has answered.
    EXPECT_FALSE(Engine::IsActive(Find("Spinner")));
    // The purchase goes on without the shop.
    EXPECT_TRUE(StepUntil([&] { return Player().Wallet->GetAmountOfDiamonds() == diamonds + 80; }, ValidationSeconds));
}

// The server orders an in-app offer only after the shop has closed and been released: the purchase goes on, says
// what it brought and takes the loader away without it.
TEST_F(ShopPopupTest, AnOfferThatTheServerOrdersOnceTheShopHasGoneIsPaidAndToldOfWithoutIt) {
    Push("Shop");
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    // Follows the popup without owning it, and turns null once it is destroyed.
    const QPointer<QQuickItem> shop = Shop();
    Click(AllShown(AllShown(Find("OffersList"), "OfferPane")[0], "Buy").at(0));
    // One frame lets the click start the purchase before the popups are closed.
    Step();
    // The game closes every popup meanwhile, and the shop goes as the stack releases it after its rest: at once here,
    // since the server answers within a few frames and the rest is a minute of frames.
    Menus().ForceCloseAllPopups();
    Step();
    // Closing only puts the shop away and does not destroy it, which is why the test has to
    // release it by hand next.
    ASSERT_TRUE(shop);
    Engine::DestroyObject(shop.data());
    Step();
    ASSERT_FALSE(shop) << "the shop was not released";
    // The order is what the test is about: if the diamonds had come already, the purchase would
    // not have needed to do without the shop.
    ASSERT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds) << "bought before the shop had gone";

    ASSERT_TRUE(StepUntil([&] { return Player().Wallet->GetAmountOfDiamonds() == diamonds + 400; }, ValidationSeconds));
    EXPECT_THAT(CollectWhatItBrought(), ElementsAre("400", "x2", ""));
    EXPECT_FALSE(Engine::IsActive(Find("Spinner")));
    Settle();
    // The first popup is gone for good, so this opening has to build a new one.
    Push("Shop");
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag) << "the shop is made again";
}

TEST_F(ShopPopupTest, TheWarningShowsItsTextsAsTheyAreAndGoesBackToWhatItHid) {
    Push("Coins");
    ShowShopWarningOrErrorPopupMenu(Menus(), "Title", "Text", "Fine");
    Settle();
    // Unlike the maintenance notice, this popup hides the shop's list while it is open, and
    // closing it has to bring the list back.
    EXPECT_FALSE(Engine::IsActive(Find("ShopScroll")));
    EXPECT_EQ(TextOf("Description"), "Text");
    Push("Ok");
    EXPECT_EQ(OpenTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Engine::IsActive(Find("ShopScroll")));
}

} // namespace
} // namespace Client

namespace Client {
namespace {

/// On the fair's board, while the fair runs, for a player who is ready for events.
class SeasonalShopTest : public BoardPanelsTest {
protected:
    /// The fair runs, and its stall's flash sale has a new period since midnight.
    virtual VantDuration AwayAtStart() const { return VantDuration::FromDays(1); }
    /// The entrance on the garage to the board of the event, and that board.
    virtual ItemType Entrance() const { return ItemType::SunquillEntranceEnter_01; }
    // The board that the walk in SetUp has to end on. A fixture for another event overrides it
    // together with the entrance and the time away.
    virtual MergeBoardId Board() const { return MergeBoardId::FromString("FairGround"); }

    // The order matters: the player is first set up on a board with the entrance at {0, 0}, then
    // the restart moves the clock to when the event runs, and only then can the entrance lead to
    // its board.
    void SetUp() override {
        StartOnBoard({{{0, 0}, Entrance()}}, [](PlayerModel& player) {
            player.ProgressState->SetCurrentPlayerLevel(6);
            player.Wallet->AddCoins(1'000, {});
        });
        Restart(AwayAtStart());
        // The restart can bring up popups about events that have begun or ended. They are dealt
        // with first, so that the taps below reach the board.
        SeeTheStartsOfRunningEvents();
        DeclineTheExtensionsOfEndedEvents();
        EnterGarage();
        Tap({0, 0});
        Tap({0, 0});
        Advance(1);
        // The shop sells what belongs to the active board. If the entrance had not worked, the
        // garage's shop would open and the tests would fail in misleading ways.
        ASSERT_EQ(Player().ActiveMergeBoardId, Board());
        ShowMergeGridShopPopupMenu(Menus(), ShopMenuContentBlock::None, /*openedFromTitleBar=*/false,
                                   /*forceOpenCoinsAndGems=*/false);
        Settle();
    }
};

/// In the jam kitchen on the contest's first Saturday, once the fair is over.
class JamKitchenShopTest : public SeasonalShopTest {
protected:
    // Five days and six hours away, in place of the base fixture's single day, so that this
    // contest runs and the fair no longer does.
    VantDuration AwayAtStart() const override { return VantDuration::FromDays(5) + VantDuration::FromHours(6); }
    ItemType Entrance() const override { return ItemType::FourthOfJulyEntranceEnter_01; }
    MergeBoardId Board() const override { return MergeBoardId::FromString("JamKitchen"); }
};

// The contest has no stall; its kitchen's shop sells berries of its own, for diamonds and in a flash sale, under a
// sign of its own.
TEST_F(JamKitchenShopTest, TheKitchensShopSellsItsOwnBerriesUnderItsOwnSign) {
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    // A sign missing for this board would show up only as a warning in the log, so the log is
    // searched for it.
    EXPECT_THAT(LogWarnings(), Not(Contains(HasSubstr("Missing THEMING asset"))));
    EXPECT_THAT(AllShown(Find("OffersMount"), "OffersList"), SizeIs(1));
    ASSERT_TRUE(Shows("ShopEventSale"));
    const std::vector<QQuickItem*> cells = AllShown(Find("ShopEventSale"), "ShopItemCell");
    ASSERT_THAT(cells, SizeIs(1));
    Screenshot("shop_jam");

    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    Push(AllShown(cells[0], "Buy").at(0));
    // The first berry costs 30 coins and leaves 2, so the sale starts with a stock of 3.
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins - 30);
    EXPECT_EQ(Engine::RequireComponent<Engine::Label>(AllShown(cells[0], "ItemsLeft").at(0))->Text().toStdString(),
              LocMan::GetFormatted("MergeGridShop_ItemsLeft", 2));
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(SeasonalShopTest, AFlashSaleRisesInPriceWithEachPurchaseUntilItIsSoldOut) {
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    EXPECT_TRUE(Shows("ShopEventSale"));
    EXPECT_FALSE(Shows("ShopDailyDeals"));
    const std::vector<QQuickItem*> cells = AllShown(Find("ShopEventSale"), "ShopItemCell");
    ASSERT_EQ(cells.size(), 1u);
    QQuickItem* pie = cells[0];
    Screenshot("shop_fair");

    // 40 coins, and 15 more for each one bought in this activation.
    for (const int64_t price : {40, 55, 70}) {
        const int64_t coins = Player().Wallet->GetAmountOfCoins();
        // There must be exactly one button before each purchase, which also shows that the sale
        // has not sold out early.
        ASSERT_THAT(AllShown(pie, "Buy"), SizeIs(1));
        Push(AllShown(pie, "Buy")[0]);
        // The purchases cost 40, 55 and 70 coins, 165 together, which the 1,000 coins from SetUp
        // cover.
        EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins - price);
    }
    EXPECT_EQ(Engine::RequireComponent<Engine::Label>(AllShown(pie, "ItemsLeft")[0])->Text().toStdString(),
              LocMan::Get("MergeGridShop_OutOfStock"));
    EXPECT_THAT(AllShown(pie, "Buy"), IsEmpty());
    EXPECT_TRUE(SettlesOnModel());
}

} // namespace
} // namespace Client

namespace Client {
namespace {

/// A store that never started.
class AbsentStore : public IPurchaseManager {
public:
    // Being never ready is what makes the shop show its notice in place of packs and offers.
    bool ReadyForPurchases() const override { return false; }
    // A purchase tried all the same is refused with the reason that the notice gives, so the two
    // agree.
    StartPurchaseResult BuyProductID(const InAppProductInfo&, Vantor::OfferPlacementId) override {
        return StartPurchaseResult::StoreInitNotCompleted;
    }
    void OnGameSessionStarted() override {}
    void HandlePurchaseValidationFailure(const Vantor::InAppPurchaseEvent&) override {}
    void CompletePendingPurchase(const Vantor::InAppPurchaseEvent&) override {}
    void ClearDuplicatePendingPurchase(const Vantor::InAppPurchaseEvent&) override {}
    std::string GetPrice(const InAppProductInfo&) const override { return "-"; }
};

/// At the stall a minute before midnight, when the flash sale's period ends.
class SeasonalShopBeforeMidnightTest : public SeasonalShopTest {
protected:
    // Two days less a minute: the event runs as in the base fixture, but less than a minute of the
    // sale's period is left.
    VantDuration AwayAtStart() const override { return VantDuration::FromDays(2) - VantDuration::FromMinutes(1); }
};

TEST_F(SeasonalShopBeforeMidnightTest, AtTheEndOfItsPeriodTheFlashSaleIsStockedAgainAtItsFirstPriceAndCountsOn) {
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    // Finds the cell on each call, as the new period may replace it while the shop stays open.
    const auto pie = [this] { return AllShown(Find("ShopEventSale"), "ShopItemCell").at(0); };
    const auto Text = [](QQuickItem* item, const QString& name) {
        return Engine::RequireComponent<Engine::Label>(AllShown(item, name).at(0))->Text().toStdString();
    };
    // The end of the sale's current activation, or nothing when the sale has no activation. The
    // test uses both answers, the second for a sale that is sold out.
    const auto end = [] {
        const ActiveOfferGroups groups = OffersExtensions::GetActiveAndUsedOffers(
            OffersManager::Offers(), Vantor::OfferPlacementId::FromString("FairShopFlash"));
        return groups.size() == 1 && groups[0]->Activation() ? groups[0]->Activation()->EndAt : std::nullopt;
    };
    // Kept as a copy, because the activation it comes from is gone once the last pie is sold.
    const Vantor::Nullable<VantTime> firstEnd = end();
    ASSERT_TRUE(firstEnd);
    for (int bought = 0; bought < 3; ++bought) Push(AllShown(pie(), "Buy").at(0));
    ASSERT_THAT(AllShown(pie(), "Buy"), IsEmpty());
    ASSERT_FALSE(end()) << "sold out, the sale waits for its next period";
    // Confirms the start a minute before midnight, so that the skip below crosses one end of a
    // period and no more.
    ASSERT_LT(*firstEnd - Player().CurrentTime(), VantDuration::FromMinutes(1));

    // On past the end with the shop open, and the poll's second after it.
    SkipTime(*firstEnd - Player().CurrentTime() + VantDuration::FromSeconds(3));
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    const Vantor::Nullable<VantTime> nextEnd = end();
    ASSERT_TRUE(nextEnd);
    // A later end proves that this is a new activation and not the old one shown again.
    ASSERT_GT(*nextEnd, *firstEnd);
    EXPECT_EQ(Text(pie(), "ItemsLeft"), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 3)) << "the full stock again";
    EXPECT_EQ(Engine::RequireComponent<Engine::Label>(Engine::FindChild(Find("EventSaleTitle"), "Countdown"))
                  ->Text()
                  .toStdString(),
              GUIHelpers::GetLocalizedTimeLeft(*nextEnd - Player().CurrentTime(), "MergeGridShop_WillRefreshIn", true))
        << "the countdown runs to the next end";

    const int64_t coins = Player().Wallet->GetAmountOfCoins();
    ASSERT_THAT(AllShown(pie(), "Buy"), SizeIs(1));
    Push(AllShown(pie(), "Buy")[0]);
    // Had the three earlier purchases still counted, the price would be 40 + 3 * 15 = 85. The new
    // period counts from zero.
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins - 40) << "the first price of the new period";
    // Two and a half seconds let the poll run at least twice more. A poll that stocked the sale
    // again each time would put the count back to 3.
    Advance(2.5);
    EXPECT_EQ(Text(pie(), "ItemsLeft"), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 2))
        << "the next polls find the new period running, and reset nothing";
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(SeasonalShopBeforeMidnightTest, ASaleLeftWithNothingToShowIsBuiltAnewWholeAtTheEndOfItsPeriod) {
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    // Counts all direct children, shown or not, so a second header that was left behind hidden
    // would be found too.
    const auto count = [this](const char* parent) { return Find(parent)->childItems().size(); };
    const auto offerLists = [this] { return AllShown(Find("OffersMount"), "OffersList").size(); };
    ASSERT_EQ(count("EventSaleTitle"), 1);
    ASSERT_EQ(count("ShopHeader"), 1);
    // The number of offer lists is remembered instead of fixed, as only a change in it matters
    // here.
    const std::size_t lists = offerLists();
    const ActiveOfferGroups groups = OffersExtensions::GetActiveAndUsedOffers(
        OffersManager::Offers(), Vantor::OfferPlacementId::FromString("FairShopFlash"));
    ASSERT_THAT(groups, SizeIs(1));
    // Read before the cells are taken away, to know how far to skip.
    const VantTime end = *groups[0]->Activation()->EndAt;

    // Empties the section by hand while its title stays, which is the state of a sale that has
    // nothing left to show.
    Engine::DestroyChildren(Find("ShopEventSale"));
    Step();
    ASSERT_EQ(count("ShopEventSale"), 0);
    SkipTime(end - Player().CurrentTime() + VantDuration::FromSeconds(3));
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    // The shop has to be cleared before it is built anew. Building on top of the old one would
    // give two titles and two headers.
    EXPECT_EQ(count("EventSaleTitle"), 1);
    EXPECT_EQ(count("ShopHeader"), 1);
    EXPECT_EQ(offerLists(), lists);
    const std::vector<QQuickItem*> cells = AllShown(Find("ShopEventSale"), "ShopItemCell");
    ASSERT_THAT(cells, SizeIs(1));
    EXPECT_EQ(Engine::RequireComponent<Engine::Label>(AllShown(cells[0], "ItemsLeft").at(0))->Text().toStdString(),
              LocMan::GetFormatted("MergeGridShop_ItemsLeft", 3));
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(SeasonalShopBeforeMidnightTest, ARestartWithinThePeriodKeepsWhatTheFlashSaleSold) {
    const auto pie = [this] { return AllShown(Find("ShopEventSale"), "ShopItemCell").at(0); };

    // Buys the whole stock of three, so that anything restored by the restart would show as a
    // button or a number left.
    for (int bought = 0; bought < 3; ++bought) Push(AllShown(pie(), "Buy").at(0));
    ASSERT_THAT(AllShown(pie(), "Buy"), IsEmpty());
    // Compared after the restart, to show that the purchases were neither paid back nor charged
    // again.
    const int64_t coins = Player().Wallet->GetAmountOfCoins();

    // Back within the same period: the stall stays sold out until the next one.
    Restart(VantDuration::FromSeconds(10));
    // The restart does not lead back to the fair by itself, so the way in through the garage is
    // taken again, as in SetUp.
    EnterGarage();
    Tap({0, 0});
    Tap({0, 0});
    Advance(1);
    ASSERT_EQ(Player().ActiveMergeBoardId, MergeBoardId::FromString("FairGround"));
    ShowMergeGridShopPopupMenu(Menus(), ShopMenuContentBlock::None, /*openedFromTitleBar=*/false,
                               /*forceOpenCoinsAndGems=*/false);
    Settle();
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), coins);
    EXPECT_EQ(Engine::RequireComponent<Engine::Label>(AllShown(pie(), "ItemsLeft").at(0))->Text().toStdString(),
              LocMan::Get("MergeGridShop_OutOfStock"));
    EXPECT_THAT(AllShown(pie(), "Buy"), IsEmpty());
    EXPECT_TRUE(SettlesOnModel());
}

// Derives from the board's fixture and not from ShopPopupTest, whose SetUp waits for a store that
// is ready.
class ShopWithoutAStoreTest : public BoardPanelsTest {
protected:
    // The manager is given the address of a member of this fixture. The destructor's body runs
    // before the members are destroyed, so the address is withdrawn in time, also when an
    // assertion has ended the test early.
    ~ShopWithoutAStoreTest() override { IAPManager::ReplacePurchaseManager(nullptr); }

    AbsentStore store;
};

TEST_F(ShopWithoutAStoreTest, SaysThatTheStoreIsNotReadyInPlaceOfWhatItSells) {
    Play({});
    // Replaced once the game runs and before the shop opens, so that the shop finds a store that
    // is not ready while it builds its sections.
    IAPManager::ReplacePurchaseManager(&store);
    Push("Diamonds");
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::shopPopupMenuTag);
    // Energy is paid for with diamonds and needs no store, so its section keeps what it sells.
    EXPECT_TRUE(Shows("ShopEnergy"));
    for (const char* section : {"ShopDiamonds", "ShopCoins"}) {
        EXPECT_THAT(AllShown(Find(section), "ShopCurrencyCell"), IsEmpty());
        const std::vector<QQuickItem*> notice = AllShown(Find(section), "Text");
        ASSERT_THAT(notice, SizeIs(1)) << section;
        // The text is the one for StoreInitNotCompleted, the result that AbsentStore gives to a
        // purchase.
        EXPECT_EQ(Engine::RequireComponent<Engine::Label>(notice[0])->Text().toStdString(),
                  LocMan::Get("IAPShopPurchaseStartedError_StoreInitNotCompleted"));
    }
    Screenshot("shop_store_not_ready");
    Push("CloseButton");
    Push("Shop");
    // The garage's view has the notice in place of its offers.
    EXPECT_THAT(AllShown(Find("OffersMount"), "Text"), SizeIs(1));
}

} // namespace
} // namespace Client

namespace Client {
namespace {

// Builds single cells from their templates on the canvas and feeds them values directly, so that
// limits such as an amount of -1 can be tested without a product that has them.
class ShopCellsTest : public ShopPopupTest {
protected:
    // The template is chosen by name and T is the component expected on it, so the two have to
    // match.
    template <class T>
    T& Make(const char* templateName) {
        return *Engine::Instantiate<T>(templateName, Engine::Screen::Canvas());
    }
    static std::string TextOf(Engine::Label& label) { return label.Text().toStdString(); }
    /// Shown or not.
    static QQuickItem* Named(QQuickItem* root, const QString& name) {
        // Searches depth first: a child is compared before its own children, and its whole subtree
        // before the next child. The root itself is not compared, and null means that the name was
        // not found.
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = Named(child, name)) return found;
        }
        return nullptr;
    }
    static std::string TextIn(Engine::Component& cell, const char* name) {
        QQuickItem* item = Named(cell.Object(), name);
        // Tells an item that is missing from a label that is there but empty, which several tests
        // expect.
        if (!item) return "(none)";
        // An item that is not a label itself is taken for a button, and the label is read from its
        // property. Any other item would lead to a null pointer here.
        if (auto* label = qobject_cast<Engine::Label*>(item)) return label->Text().toStdString();
        // A button's caption.
        return qobject_cast<Engine::Label*>(item->property("label").value<QObject*>())->Text().toStdString();
    }
    static bool ShowsBuy(Engine::Component& cell) { return !AllShown(cell.Object(), "Buy").empty(); }
    /// The currency's picture on the buy button, empty for none.
    static QString IconIn(Engine::Component& cell) {
        return qobject_cast<Engine::Picture*>(Named(cell.Object(), "Buy")->property("picture").value<QObject*>())
            ->Source();
    }
};

TEST_F(ShopCellsTest, AnItemCellReadsItsStockAndHidesItsButtonWhenSoldOutOrUnpriced) {
    auto& cell = Make<ShopEntryMergeBoardItem>("ShopItemCell");
    cell.Show(Definition(ItemType::Wood_02), /*showBuyButton=*/true, /*showInfoButton=*/true);
    EXPECT_EQ(TextIn(cell, "ItemName"), LocMan::GetItemName(ItemType::Wood_02));

    cell.SetAmount(3, /*useItemsLeftFormat=*/true);
    EXPECT_EQ(TextIn(cell, "ItemsLeft"), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 3));
    cell.SetAmount(2, /*useItemsLeftFormat=*/false);
    EXPECT_EQ(TextIn(cell, "ItemsLeft"), "x 2");
    // A negative amount means that no stock is counted: the text goes away and the button stays,
    // while an amount of 0 means sold out and hides it.
    cell.SetAmount(-1, /*useItemsLeftFormat=*/true);
    EXPECT_EQ(TextIn(cell, "ItemsLeft"), "");
    EXPECT_TRUE(ShowsBuy(cell));

    // Zero is a real price and reads as free, with the button shown. A price of -1 stands for no
    // price and hides it.
    cell.SetPrice(Currencies::Coins, 0);
    EXPECT_TRUE(ShowsBuy(cell));
    EXPECT_EQ(TextIn(cell, "Buy"), LocMan::Get("MergeGridShop_Free"));
    EXPECT_EQ(IconIn(cell), "") << "a free price names no currency";
    cell.SetPrice(Currencies::Coins, -1);
    EXPECT_FALSE(ShowsBuy(cell));
    // The price comes first, so that the button is hidden by the empty stock alone and not by the
    // -1 left from before.
    cell.SetPrice(Currencies::Diamonds, 12);
    cell.SetAmount(0, /*useItemsLeftFormat=*/true);
    EXPECT_EQ(TextIn(cell, "ItemsLeft"), LocMan::Get("MergeGridShop_OutOfStock"));
    EXPECT_FALSE(ShowsBuy(cell));

    // A new period of a sale brings back its stock and its price.
    cell.SetResetValues(3, 40, Currencies::Coins);
    cell.ResetValues();
    EXPECT_TRUE(ShowsBuy(cell));
    EXPECT_EQ(TextIn(cell, "Buy"), "40");
    EXPECT_EQ(IconIn(cell), DefaultIconLibrary().GetCurrencyIcon(Currencies::Coins));
    EXPECT_EQ(TextIn(cell, "ItemsLeft"), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 3));
}

TEST_F(ShopCellsTest, AProductIsNamedByItsFirstCurrencyOrElseByItsText) {
    const InAppProductInfo& coins = Player().Config().InAppProducts[InAppProductId::FromString("coinbag_02")];
    const InAppProductInfo& offer = Player().Config().InAppProducts[InAppProductId::FromString("offer_small")];
    ASSERT_TRUE(offer.IsCurrencyOnly()) << "a product without rewards of its own is currency-only too";

    auto& cell = Make<ShopEntryIcon>("ShopCurrencyCell");
    cell.Show(coins, "$4.99", /*showBuyButton=*/true);
    // A product with currency is named by its amount, and the price is shown as the text that was
    // handed in.
    EXPECT_EQ(TextIn(cell, "PackAmount"), "6000");
    EXPECT_EQ(TextIn(cell, "Buy"), "$4.99");
    // The same cell is shown again with another product, so the amount and the button of the first
    // one must not stay behind.
    cell.Show(offer, "$2.99", /*showBuyButton=*/false);
    EXPECT_EQ(TextIn(cell, "PackAmount"), LocMan::Get(*offer.LocalizationId));
    EXPECT_FALSE(ShowsBuy(cell));
}

TEST_F(ShopCellsTest, ATitlesCountdownShowsNothingForNoEndAndForARefreshThatIsDue) {
    auto& title =
        *Engine::GetComponentInChildren<ShopCategoryTitle>(Engine::Instantiate("ShopTitle", Engine::Screen::Canvas()));
    const auto countdown = [&] { return TextIn(title, "Countdown"); };
    const Vantor::VantTime now = Player().CurrentTime();
    title.Show("MergeGridShop_BoxesTitle");
    EXPECT_EQ(TextIn(title, "Title"), LocMan::Get("MergeGridShop_BoxesTitle"));

    // Epoch stands for no time at all and leaves the countdown empty, instead of counting to a
    // moment long past.
    title.SetRefreshInText(Vantor::VantTime::Epoch);
    EXPECT_EQ(countdown(), "");
    title.SetRefreshInText(now + VantDuration::FromHours(2));
    EXPECT_EQ(countdown(), GUIHelpers::GetLocalizedTimeLeft(VantDuration::FromHours(2), "MergeGridShop_WillRefreshIn"));
    // A refresh that is due leaves the countdown empty, while an end that has passed still shows
    // its text, held at zero instead of going negative.
    title.SetRefreshInText(now - VantDuration::FromMinutes(1));
    EXPECT_EQ(countdown(), "");
    title.SetEndsAtText(now - VantDuration::FromMinutes(1));
    EXPECT_EQ(countdown(), GUIHelpers::GetLocalizedTimeLeft(VantDuration::Zero, "Ends_In"));
}

TEST_F(ShopCellsTest, ATitlesCountdownTakesWhatItsTitleLeavesOfTheRowAndReadsAtNearlyItsSizeInEveryLanguage) {
    auto& title =
        *Engine::GetComponentInChildren<ShopCategoryTitle>(Engine::Instantiate("ShopTitle", Engine::Screen::Canvas()));
    // A fixed width, so that the room shared by title and countdown is the same for all languages.
    title.Object()->setWidth(960);
    auto* countdown = qobject_cast<Engine::Label*>(Named(title.Object(), "Countdown"));
    auto* name = qobject_cast<Engine::Label*>(Named(title.Object(), "Title"));
    ASSERT_TRUE(countdown && name);
    // Serves as a guard for the end of the scope. A shared_ptr calls its deleter even for a null
    // pointer, so the active language comes back also when an assertion leaves the test early.
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    // Reads the languages that come with the game from its data folder, so a language added there
    // is tested without a change here.
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        for (const char* key : {"MergeGridShop_DailyDealsTitle", "MergeGridShop_RotatingOffersTitle"}) {
            title.Show(key);
            // One minute short of a day gives the countdown two-digit hours and minutes, a long
            // text for a refresh that comes daily.
            title.SetRefreshInText(Player().CurrentTime() + VantDuration::FromMinutes(23 * 60 + 59));
            // The labels fit their texts during a frame, so sizes and edges are measured only
            // after it.
            Step();
            const std::string where = language.ToString() + " '" + countdown->Text().toStdString() + "' beside '" +
                                      name->Text().toStdString() + "'";
            // The countdown may shrink to four fifths of its set size: one set at 40 has to show
            // at 32 or more.
            EXPECT_GE(countdown->ShownPixelSize(), 0.8 * countdown->property("fontSize").toReal()) << where;
            // The title keeps clear of the countdown's pill.
            EXPECT_LE(Engine::WorldRect(name).Max().x(),
                      Engine::WorldRect(Named(title.Object(), "CountdownPill")).Min().x())
                << where;
        }
    }
}

} // namespace
} // namespace Client

namespace Client {
namespace {

TEST_F(ShopCellsTest, ARewardCellCountsCurrenciesAndAFrameSaysWhenThereIsNothingToBuy) {
    auto& reward = Make<ShopSimpleRewardItem>("ShopRewardCell");
    reward.ShowReward(*PlayerReward::FromCurrency(Currencies::Diamonds, 25, CurrencySource::Unknown));
    // A currency reward shows the bare number, and its picture has to be the one that the icon
    // library gives for the same reward.
    EXPECT_EQ(TextIn(reward, "RewardAmount"), "25");
    EXPECT_EQ(Named(reward.Object(), "RewardPicture")->property("source").toString(),
              DefaultIconLibrary().GetRewardIcon(
                  *PlayerReward::FromCurrency(Currencies::Diamonds, 25, CurrencySource::Unknown)));

    auto& frame = Make<ShopItemFrame>("ShopFrameCell");
    frame.Show(&Definition(ItemType::Wood_02));
    EXPECT_EQ(TextIn(frame, "ItemName"), LocMan::GetItemName(ItemType::Wood_02));
    // The button and the note on the next availability exclude each other: without a price the
    // note shows, and with one the button does.
    frame.SetPrice(Currencies::Coins, -1);
    EXPECT_FALSE(ShowsBuy(frame));
    EXPECT_TRUE(Engine::IsActive(Named(frame.Object(), "NextAvailable")));
    frame.SetPrice(Currencies::Coins, 30);
    EXPECT_TRUE(ShowsBuy(frame));
    EXPECT_FALSE(Engine::IsActive(Named(frame.Object(), "NextAvailable")));
    frame.Hide();
    // Null stands for an item that the player has not discovered. The frame has just shown a
    // priced item, so neither that name nor its button may remain.
    frame.Show(nullptr);
    EXPECT_EQ(TextIn(frame, "ItemName"), LocMan::Get("MergeGridShop_NotDiscovered"));
    EXPECT_FALSE(ShowsBuy(frame));
}

} // namespace
} // namespace Client
