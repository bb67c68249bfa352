#include "client/app/pools/game_object_pool_manager.h"
#include "client/app/pools/reward_sprite.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/offers_popups.h"
#include "client/shop/offers/shop_offer_element.h"
#include "client/shop/offers/shop_offer_groups_popup.h"
#include "client/shop/offers/shop_offer_item_pack.h"
#include "client/shop/offers/shop_offers_popup.h"
#include "client/shop/popup/shop_entry_icon.h"
#include "client/shop/popup/shop_popups.h"
#include "client/shop/shop_openers.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/art/styling.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_store.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scroll/scroll_rect.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using Engine::Purchasing::DesktopStore;
using Engine::Purchasing::PurchaseOutcome;

constexpr double ValidationSeconds = 30;

class OfferPopupsTest : public GameTest {
protected:
    void SetUp() override {
        ShowsSpecialOffersAtStart = true;
        StartGame();
        // The special offers are for players of levels 3 to 5.
        RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
        // The level brings the events too, whose start popups would follow the offers.
        SeeTheStartsOfBeginningEvents();
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        Advance(1.5);
    }

    /// The special offers open by themselves at the start.
    void DismissSpecialOffers() {
        ASSERT_EQ(OpenTag(), "shopOffersShopPopupMenu");
        Click("CloseButton");
        Advance(1);
    }

    int64_t Diamonds() const { return Player().Wallet->GetAmountOfDiamonds(); }
    int64_t Coins() const { return Player().Wallet->GetAmountOfCoins(); }
    static bool PopupOpen() { return MenuController::Instance()->HasMenuOpen(); }
    static std::string OpenTag() { return MenuController::Instance()->OpenMenuTag().value_or(""); }
    static DesktopStore& Store() { return Engine::Service<DesktopStore>(); }
    /// The text of the named label, or of the first label inside the named item.
    static QString TextOf(QAnyStringView name) {
        QQuickItem* item = Engine::FindObject(name);
        if (!item) return "<missing>";
        auto* label = qobject_cast<Engine::Label*>(item);
        if (!label) label = Engine::GetComponentInChildren<Engine::Label>(item);
        return label ? label->Text() : "<no label>";
    }
    /// Waits for the word of what a purchase brought, reads the amounts on its rewards and collects them.
    std::vector<QString> CollectWhatItBrought() {
        if (!StepUntil([] { return OpenTag() == MenuTags::purchaseRewardsPopupTag; }, 10)) return {"<no popup>"};
        if (!StepUntil(
                [] {
                    QQuickItem* collect = Engine::FindObject("ClaimContinue");
                    return collect && Engine::IsActive(collect);
                },
                5))
            return {"<no button>"};
        std::vector<QString> amounts;
        for (QQuickItem* cell : Engine::ChildrenOf(Engine::FindObject("ClaimRewards"))) {
            QQuickItem* amount = Engine::FindChild(cell, "Amount");
            auto* label = amount ? Engine::GetComponentInChildren<Engine::Label>(amount) : nullptr;
            amounts.push_back(label && Engine::IsActive(amount) ? label->Text() : QString());
        }
        Click("ClaimContinue");
        Advance(0.6);
        return amounts;
    }
};

TEST_F(OfferPopupsTest, TheSidePanelOpensItsGroupWhoseLastOfferIsBoughtWithTheRewardsFlyingHome) {
    DismissSpecialOffers();
    const int64_t diamonds = Diamonds();
    Click("OfferSideButton");
    Advance(0.6);
    ASSERT_EQ(OpenTag(), "dynamic:Offers:GardenParty");
    EXPECT_EQ(TextOf("OfferGroupTitle"), "Garden party");
    EXPECT_EQ(TextOf("OfferTitle"), "Garden chest");
    EXPECT_EQ(TextOf("SaleText"), "Sale");
    // An offer pane writes every reward's amount with a plus, the chest's too.
    std::vector<QString> amounts;
    for (QQuickItem* amount : Engine::FindObject("Rewards")->findChildren<QQuickItem*>("Amount")) {
        amounts.push_back(qobject_cast<Engine::Label*>(amount)->Text());
    }
    EXPECT_THAT(amounts, testing::ElementsAre("+120", "+1"));
    Screenshot("offer_group_popup");

    Click("Buy");
    ASSERT_TRUE(StepUntil([&] { return Diamonds() == diamonds + 120; }, ValidationSeconds));
    // Once the rewards have flown home, the group has nothing left and its popup closes, and the game says what the
    // purchase brought.
    EXPECT_THAT(CollectWhatItBrought(), testing::ElementsAre("120", ""));
    EXPECT_FALSE(PopupOpen()) << OpenTag();
    Advance(1);
    EXPECT_FALSE(Engine::FindObject("OfferSideButton")) << "the panel rebuilds without the group";
    EXPECT_EQ(Diamonds(), diamonds + 120) << "granted once";
}

// The purchases left stand above the pane's countdown, clear of the clock that stands out of its pill, in every
// language.
TEST_F(OfferPopupsTest, AnOfferPanesPurchasesLeftKeepClearOfItsTimersClockInEveryLanguage) {
    constexpr float Gap = 10;
    DismissSpecialOffers();
    Click("OfferSideButton");
    Advance(0.6);
    ASSERT_EQ(OpenTag(), "dynamic:Offers:GardenParty");
    auto* left = qobject_cast<Engine::Label*>(Engine::FindObject("PacksLeft"));
    QQuickItem* timer = Engine::FindObject("Timer");
    ASSERT_TRUE(left && timer && Engine::IsActive(left) && Engine::IsActive(timer));
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        for (const int32_t purchases : {1, 5}) {
            left->SetText(
                QString::fromStdString(LocMan::GetQuantity("ShopOffers_ItemPack_RemainingPurchases", purchases)));
            Step();
            const Engine::Rect text = Engine::WorldRect(left);
            const Engine::Rect clock = Engine::WorldRect(timer->property("clock").value<QQuickItem*>());
            const std::string where = language.ToString() + ": " + left->Text().toStdString();
            // The label is as tall as its line, which it draws whole.
            EXPECT_GE(text.Min().y() - clock.Max().y(), Gap) << where;
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The sale badge leans over its pane's corner, but its burst keeps a gap inside the screen and apart from the title
// and from the group's close button, at either shape of the screen and whatever word of the sale it shows.
TEST_F(OfferPopupsTest, TheSaleBadgeKeepsOnTheScreenAndClearOfTheCloseButtonInEveryLanguage) {
    constexpr float Gap = 14;
    DismissSpecialOffers();
    Click("OfferSideButton");
    Advance(0.6);
    ASSERT_EQ(OpenTag(), "dynamic:Offers:GardenParty");
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const QSize window : {QSize(456, 810), QSize(432, 960)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
            LocMan::UseLanguage(store.LoadBuiltin(language));
            qobject_cast<Engine::Label*>(Engine::FindObject("SaleText"))->SetText(LocMan::Get("Offer_Badge_Sale"));
            Step();
            QQuickItem* badge = Engine::FindObject("SaleBadge");
            QQuickItem* close = Engine::FindObject("OfferGroupClose");
            ASSERT_TRUE(badge && Engine::IsActive(badge) && close);
            // The burst is round within its tilted square, and so is the close button.
            const Engine::Vector2 centre = Engine::WorldRect(badge).Center();
            const float radius = badge->width() / 2;
            const Engine::Rect button = Engine::WorldRect(close);
            const Engine::Rect title = Engine::WorldRect(Engine::FindObject("OfferTitle")->parentItem());
            const std::string where = language.ToString() + " at " + std::to_string(window.width());
            EXPECT_LE(centre.x() + radius, Engine::Screen::Width() - Gap) << where;
            EXPECT_GE((centre - button.Center()).length(), radius + button.Width / 2 + Gap) << where;
            const Engine::Vector2 nearest(std::clamp(centre.x(), title.Min().x(), title.Max().x()),
                                          std::clamp(centre.y(), title.Min().y(), title.Max().y()));
            EXPECT_GE((centre - nearest).length(), radius) << where << " from the title";
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

TEST_F(OfferPopupsTest, TheSpecialOffersOpenByThemselvesOnceAndThenFromTheirHudButton) {
    ASSERT_EQ(OpenTag(), "shopOffersShopPopupMenu") << "their time to be shown has come";
    Click("CloseButton");
    Advance(3);
    EXPECT_FALSE(PopupOpen());

    Click("SpecialOffers");
    Advance(0.6);
    EXPECT_EQ(OpenTag(), "shopOffersShopPopupMenu");

    Click("MoreOffers");
    ASSERT_TRUE(StepUntil([] { return OpenTag() == "shopPopupMenu"; }, 3)) << "more offers are in the shop";
}

// A popup that waits for the others to close puts the HUD's buttons away for a while, on the house view or over a board
// on the way back from it. The special offers' time counts on once they are back, and nothing tries to count meanwhile.
TEST_F(OfferPopupsTest, TheSpecialOffersTimeCountsOnOnceTheHudsButtonsAreBack) {
    DismissSpecialOffers();
    QQuickItem* badge = Engine::FindObject("SpecialOffersTimer");
    auto* timer = qobject_cast<TimerControl*>(badge->property("timer").value<QObject*>());
    auto* label = qobject_cast<Engine::Label*>(badge->property("label").value<QObject*>());
    ASSERT_TRUE(timer && label);
    ASSERT_TRUE(timer->IsCounting());

    for (const bool fromTheBoard : {false, true}) {
        if (fromTheBoard) {
            Hud::Instance()->TransitionToBoard("Garage");
            Advance(3);
        }
        Hud::Instance()->HideAllNavigationElements();
        if (fromTheBoard) {
            Hud::Instance()->TransitionFromMergeGrid();
            Advance(3);
            Hud::Instance()->HideAllNavigationElements();
        }
        Advance(2);
        Hud::Instance()->ShowHiddenNavigationElements();
        Advance(1.5);
        ASSERT_TRUE(Engine::IsActive(badge)) << fromTheBoard;
        EXPECT_TRUE(timer->IsCounting()) << fromTheBoard;
        EXPECT_FALSE(TakeError("'SpecialOffersTimer' is inactive")) << fromTheBoard;
    }
    // The time shows minutes: it reads otherwise a minute later.
    const QString shown = label->Text();
    Advance(61);
    EXPECT_NE(label->Text(), shown);
}

TEST_F(OfferPopupsTest, TheOffersTimesStayUnderTheirButtonsInEveryLanguageAndAtEitherShape) {
    DismissSpecialOffers();
    // The longest times that each language writes, and one longer than any, on the two buttons that stand by the
    // screen's edges: the side panel's on the left, the HUD's on the right. Each stands in a column of buttons, under
    // which no time is wider than its button.
    const char* times[] = {"23h 59m", "23 ч 59 мин", "8 мин 59 с", "9999 Tage 23 Stunden 59 Minuten"};
    for (const QSize window : {QSize(470, 830), QSize(1280, 900)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        for (const char* name : {"OfferSideTimer", "SpecialOffersTimer"}) {
            QQuickItem* badge = Engine::FindObject(name);
            ASSERT_TRUE(badge && Engine::IsActive(badge)) << name;
            auto* label = qobject_cast<Engine::Label*>(badge->property("label").value<QObject*>());
            ASSERT_NE(label, nullptr);
            const Engine::Rect button = Engine::WorldRect(badge->parentItem());
            for (const char* time : times) {
                label->SetText(time);
                const Engine::Rect rect = Engine::WorldRect(badge);
                const std::string where = std::string(name) + " with " + time;
                // The clock at the pill's left end counts: it stands out of the pill.
                const float left = std::min(rect.Min().x(),
                                            Engine::WorldRect(badge->property("clock").value<QQuickItem*>()).Min().x());
                EXPECT_GE(left, std::max(0.0f, button.Min().x()) - 0.5f) << where;
                EXPECT_LE(rect.Max().x(), std::min(Engine::Screen::Width(), button.Max().x()) + 0.5f) << where;
            }
        }
    }

    // What English, German and Russian write there, beside the clock and within the button, shrinks to two thirds at
    // most, on the two lines that a long time takes.
    constexpr qreal SmallestShare = 0.65;
    QObject* pill = Engine::FindObject("SpecialOffersTimer");
    auto* label = qobject_cast<Engine::Label*>(pill->property("label").value<QObject*>());
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const char* code : {"en", "de", "ru"}) {
        const Vantor::LanguageId language = Vantor::LanguageId::FromString(code);
        LocMan::UseLanguage(store.LoadBuiltin(language));
        for (const Vantor::VantDuration left :
             {Vantor::VantDuration::FromHours(6 * 24 + 23), Vantor::VantDuration::FromMinutes(23 * 60 + 59),
              Vantor::VantDuration::FromSeconds(8 * 60 + 59)}) {
            label->SetText(QString::fromStdString(LocMan::GetFormattedDeltaTime(left)));
            const auto* shown = qobject_cast<Engine::Label*>(pill->property("shown").value<QObject*>());
            ASSERT_NE(shown, nullptr);
            EXPECT_LE(shown->implicitWidth() * SmallestShare, shown->width())
                << language.ToString() << ": " << label->Text().toStdString();
        }
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

TEST_F(OfferPopupsTest, TheSpecialOffersListOffersWithPurchasesLeftAndRebuildAfterAPurchase) {
    const int64_t coins = Coins();
    ASSERT_EQ(OpenTag(), "shopOffersShopPopupMenu");
    // The welcome bundle has no limit for an activation, so it reads no purchases left and is not listed.
    ASSERT_EQ(Engine::FindAllInScene<ShopOfferItemPack>().size(), 1u);
    EXPECT_EQ(TextOf("PacksLeft"), "2 left");
    // The starter kit's coins and energy in the shop's currency cells, its chest in the shop's item cell.
    QQuickItem* pack = Engine::FindAllInScene<ShopOfferItemPack>().at(0)->Object();
    std::vector<QString> amounts;
    for (QQuickItem* cell : pack->findChildren<QQuickItem*>("PackCurrencyCell")) {
        amounts.push_back(qobject_cast<Engine::Label*>(Engine::FindChild(cell, "Amount"))->Text());
    }
    EXPECT_THAT(amounts, testing::UnorderedElementsAre("1500", "50"));
    const QList<QQuickItem*> items = pack->findChildren<QQuickItem*>("PackItemCell");
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(Engine::IsActive(Engine::FindChild(items[0], "ItemInfo")));
    EXPECT_EQ(qobject_cast<Engine::Label*>(Engine::FindChild(items[0], "Amount"))->Text(), "x 1");
    Screenshot("special_offers_popup");

    Click("BuyPack");
    ASSERT_TRUE(StepUntil([&] { return Coins() == coins + 1500; }, ValidationSeconds));
    EXPECT_THAT(CollectWhatItBrought(), testing::ElementsAre("1500", "50", ""));
    ASSERT_TRUE(StepUntil([] { return Engine::FindObject("PacksLeft") && TextOf("PacksLeft") == "1 left"; }, 10));
    EXPECT_EQ(OpenTag(), "shopOffersShopPopupMenu");
}

TEST_F(OfferPopupsTest, AFailedStorePurchaseSaysWhyAndLeavesTheOfferOnSale) {
    DismissSpecialOffers();
    const int64_t diamonds = Diamonds();
    Store().TellNextPurchase(PurchaseOutcome::Fail);
    Click("OfferSideButton");
    Advance(0.6);
    Click("Buy");
    ASSERT_TRUE(StepUntil([] { return OpenTag() == "shopWarningOrErrorPopupMenu"; }, ValidationSeconds));
    Advance(0.6);
    EXPECT_TRUE(TakeError("Failed to purchase"));
    Click("Ok");
    Advance(0.6);
    ASSERT_EQ(OpenTag(), "dynamic:Offers:GardenParty");

    Click("Buy");
    ASSERT_TRUE(StepUntil([&] { return Diamonds() == diamonds + 120; }, ValidationSeconds))
        << "the pane took clicks again";
}

TEST_F(OfferPopupsTest, ADeferredPurchaseSaysItWaitsAndLeavesThePopupUsable) {
    DismissSpecialOffers();
    Store().TellNextPurchase(PurchaseOutcome::Defer);
    Click("OfferSideButton");
    Advance(0.6);
    Click("Buy");
    ASSERT_TRUE(StepUntil([] { return OpenTag() == "shopWarningOrErrorPopupMenu"; }, ValidationSeconds));
    Advance(0.6);
    Screenshot("offer_deferred");
    // Its three lines stay on the well under the sign, above the button.
    QQuickItem* warning = Engine::FindObject("ShopWarningOrErrorPopup");
    const Engine::Rect text = Engine::WorldRect(Engine::FindChild(warning, "Description"));
    const Engine::Rect well = Engine::WorldRect(Engine::FindChild(warning, "WarningWell"));
    EXPECT_GE(text.Min().y(), well.Min().y());
    // The loader lies over every popup, so the tap reaches the popup only once the loader has gone.
    Click("Ok");
    Advance(0.6);
    EXPECT_EQ(OpenTag(), "dynamic:Offers:GardenParty");

    const int64_t diamonds = Diamonds();
    Store().ApproveDeferredPurchases();
    ASSERT_TRUE(StepUntil([&] { return Diamonds() == diamonds + 120; }, ValidationSeconds)) << "paid once approved";
}

TEST_F(OfferPopupsTest, TheShopsBundlesListEachOfferWithItsRewardsAndSellOneThroughTheStore) {
    DismissSpecialOffers();
    ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::Coins, /*openedFromTitleBar=*/true,
                               /*forceOpenCoinsAndGems=*/false);
    Advance(0.6);
    Screenshot("shop_with_bundles");
    Click("Bundles");
    Advance(0.6);
    ASSERT_EQ(OpenTag(), "shopOfferGroupsPopup");
    const auto rows = Engine::FindAllInScene<ShopOfferElement>();
    ASSERT_EQ(rows.size(), 2u) << "an offer without a limit for an activation is listed here too";
    const auto amounts = [](QQuickItem* row) {
        std::vector<QString> texts;
        for (auto* tile : Engine::GetComponentsInChildren<ShopOfferItemElement>(row)) {
            texts.push_back(qobject_cast<Engine::Label*>(Engine::FindChild(tile, "Amount"))->Text());
        }
        return texts;
    };
    // A bundle writes each amount as a bare number, an item's count too.
    EXPECT_EQ(amounts(rows[0]->Object()), (std::vector<QString>{"150", "2", "1"}));
    EXPECT_EQ(amounts(rows[1]->Object()), (std::vector<QString>{"1500", "50", "1"})) << "energy has a picture too";
    EXPECT_EQ(TextOf("OfferTitle").toStdString(), LocMan::Get("Offer_WelcomeBundle"));
    Screenshot("offer_groups_popup");

    const int64_t diamonds = Diamonds();
    Click(Engine::FindChild(rows[0], "BuyBundle"));
    EXPECT_FALSE(Engine::IsActive(Engine::FindChild(rows[0], "BuyBundle")))
        << "a second tap cannot buy it again while the store and the server are at the first";
    ASSERT_TRUE(StepUntil([&] { return Diamonds() == diamonds + 150; }, ValidationSeconds));
    EXPECT_THAT(CollectWhatItBrought(), testing::ElementsAre("150", "x2", ""));
    ASSERT_TRUE(StepUntil([] { return !Engine::FindAllInScene<ShopOfferElement>().empty(); }, 10));
    EXPECT_EQ(OpenTag(), "shopOfferGroupsPopup") << "rebuilt after the rewards flew home";
    QQuickItem* bought = Engine::FindAllInScene<ShopOfferElement>().at(0)->Object();
    EXPECT_FALSE(Engine::IsActive(Engine::FindChild(bought, "BuyBundle"))) << "it is sold once to each player";
    EXPECT_TRUE(Engine::IsActive(Engine::FindChild(bought, "SoldOut"))) << "its card says so in the button's place";
    EXPECT_FALSE(
        Engine::IsActive(Engine::FindChild(Engine::FindAllInScene<ShopOfferElement>().at(1)->Object(), "SoldOut")));
    EXPECT_EQ(Diamonds(), diamonds + 150) << "granted once";

    Click("CloseButton");
    Advance(0.6);
    EXPECT_EQ(OpenTag(), "shopPopupMenu") << "the shop that it hid comes back";
}

// Opened at its coins, a shop that the player has scrolled to its top is still there when its bundles close.
TEST_F(OfferPopupsTest, BackFromTheBundlesTheShopIsWhereThePlayerLeftIt) {
    DismissSpecialOffers();
    ShowMergeGridShopPopupMenu(*MenuController::Instance(), ShopMenuContentBlock::Coins, /*openedFromTitleBar=*/true,
                               /*forceOpenCoinsAndGems=*/false);
    Advance(0.6);
    auto* scroll = qobject_cast<Engine::ScrollRect*>(Engine::FindObject("ShopScroll"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f) << "the coins lie at the end";
    scroll->SetVerticalNormalizedPosition(1);
    Advance(0.2);

    for (const bool byTheKey : {false, true}) {
        SCOPED_TRACE(byTheKey ? "escape" : "close button");
        Click("Bundles");
        Advance(0.6);
        ASSERT_EQ(OpenTag(), "shopOfferGroupsPopup");
        if (byTheKey) {
            PressBackKey();
        } else {
            Click("CloseButton");
        }
        Advance(0.6);
        ASSERT_EQ(OpenTag(), "shopPopupMenu");
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.01f);
    }
}

// Every popup that the shop and the offers open leaves by the escape key as by its close button, to what was beneath.
TEST_F(OfferPopupsTest, EscapeLeavesEachPopupOfTheShopAndTheOffersAsItsCloseButtonDoes) {
    MenuController& menus = *MenuController::Instance();
    const auto shop = [&] {
        ShowMergeGridShopPopupMenu(menus, ShopMenuContentBlock::Coins, /*openedFromTitleBar=*/true,
                                   /*forceOpenCoinsAndGems=*/false);
        Advance(0.6);
    };
    const auto specialOffers = [&] {
        ShowShopOffersPopupMenu(menus);
        Advance(0.6);
    };
    struct Case {
        const char* Name;
        std::function<void()> Open;
        std::string_view Beneath;
    };
    const Case cases[] = {
        {"shop", shop, ""},
        {"bundles", [&] { shop(), Click("Bundles"); }, MenuTags::shopPopupMenuTag},
        {"special offers", specialOffers, ""},
        {"a reward of the special offers",
         [&] {
             specialOffers();
             QQuickItem* pack = Engine::FindAllInScene<ShopOfferItemPack>().at(0)->Object();
             Click(Engine::FindChild(pack->findChildren<QQuickItem*>("PackItemCell").at(0), "ItemInfo"));
         },
         MenuTags::shopOffersPopupMenuTag},
        {"warning", [&] { shop(), ShowShopWarningOrErrorPopupMenu(menus, "Closed", "Come back later", "OK"); },
         MenuTags::shopPopupMenuTag},
        {"new stock", [&] { shop(), ShowShopRefreshMessage(menus, Player(), [] {}); }, MenuTags::shopPopupMenuTag},
        {"missing diamonds",
         [&] { shop(), ShowNotEnoughSomethingPopupMenu(menus, Currencies::Diamonds, 10, CurrentPopup::HidesFirst); },
         MenuTags::shopPopupMenuTag},
    };
    for (const Case& c : cases) {
        for (const bool byTheKey : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (byTheKey ? " by escape" : " by its close button"));
            menus.ForceCloseAllPopups();
            Advance(0.6);
            c.Open();
            Advance(0.6);
            const std::string opened = OpenTag();
            ASSERT_FALSE(opened.empty());
            ASSERT_NE(opened, c.Beneath);
            if (byTheKey) {
                PressBackKey();
            } else {
                QQuickItem* close = nullptr;
                for (QQuickItem* item = menus.GetCurrentMenu()->GetGameObject(); item && !close;
                     item = item->parentItem()) {
                    close = Engine::FindChild(item, "CloseButton", Engine::Search::Active);
                }
                ASSERT_NE(close, nullptr) << opened;
                Click(close);
            }
            Advance(0.6);
            EXPECT_EQ(OpenTag(), c.Beneath) << opened;
        }
    }
}

TEST_F(OfferPopupsTest, ABundleTileNamesARewardThatItCannotShow) {
    DismissSpecialOffers();
    QQuickItem* tile = Make("OfferBundleTile {}");
    auto* element = Engine::GetComponentInChildren<ShopOfferItemElement>(tile);
    element->Initialize(RewardExperience(5, CurrencySource::Unknown), GameObjectPoolManager::Instance());
    const QString text = qobject_cast<Engine::Label*>(Engine::FindChild(tile, "Amount"))->Text();
    EXPECT_TRUE(text.startsWith("Broken reward of ")) << text.toStdString();
    EXPECT_TRUE(text.contains("RewardExperience")) << text.toStdString();
}

// An amount has the picture of its band wherever a pack shows it: the special offers' cells, the bundles' tiles and the
// offers' panes draw one good of one amount alike, as the shop's own packs of that band do.
TEST_F(OfferPopupsTest, OneAmountHasOnePictureInTheSpecialOffersTheBundlesAndTheOfferPanes) {
    DismissSpecialOffers();
    const IPoolsManager* pools = GameObjectPoolManager::Instance();
    const Shared<const PlayerReward> rewards[] = {MakeShared<RewardCoins>(1500, CurrencySource::Unknown),
                                                  MakeShared<RewardCoins>(20'000, CurrencySource::Unknown),
                                                  MakeShared<RewardDiamonds>(150, CurrencySource::Unknown),
                                                  MakeShared<RewardEnergy>(50, CurrencySource::Unknown)};
    for (const Shared<const PlayerReward>& reward : rewards) {
        SCOPED_TRACE(reward->ToString());
        QQuickItem* cell = Make("OfferPackCurrencyCell {}");
        Engine::GetComponentInChildren<ShopEntryIcon>(cell)->ShowReward(*reward);
        const QString offered = Engine::FindChild(cell, "PackPicture")->property("source").toString();

        QQuickItem* tile = Make("OfferBundleTile {}");
        auto* element = Engine::GetComponentInChildren<ShopOfferItemElement>(tile);
        element->Initialize(*reward, pools);
        const auto* sprite = Engine::GetComponentInChildren<RewardSprite>(tile);
        ASSERT_NE(sprite, nullptr) << "a bundle draws an amount as a picture, not as a board item";
        const QString bundled = sprite->Object()->property("source").toString();

        auto loan = Styling::GetOfferIcon(pools, RewardVisuals(), reward);
        const QString paned = loan->AttachTo(Make("ItemHolder {}"))->property("source").toString();

        EXPECT_FALSE(offered.isEmpty());
        EXPECT_EQ(bundled, offered);
        EXPECT_EQ(paned, offered);
        EXPECT_EQ(offered, UiArt().CurrencyPackIcon(Styling::GetSkin(*reward))) << "as the shop's packs of its band";
        loan->Dispose();
        element->Teardown();
    }
}

/// A player below the special offers' levels, for whom nothing is on offer at their placement.
class OfferPopupsWithNothingOnOfferTest : public OfferPopupsTest {
protected:
    void SetUp() override {
        StartGame();
        RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
        Advance(1.5);
    }
};

TEST_F(OfferPopupsWithNothingOnOfferTest, BothOfferPopupsCloseThemselvesAsSoonAsTheyHaveComeIn) {
    ASSERT_FALSE(OffersExtensions::HasActiveOffers(OffersManager::Offers(),
                                                   Vantor::OfferPlacementId::FromString(OfferPlacements::OffersPopup)));
    ASSERT_FALSE(PopupOpen()) << OpenTag();
    MenuController& menus = *MenuController::Instance();
    const auto opens = [&](const std::function<void()>& open, std::string_view tag) {
        open();
        Advance(0.05);
        EXPECT_EQ(OpenTag(), tag) << "it comes in first";
        return StepUntil([] { return !PopupOpen(); }, 3);
    };
    EXPECT_TRUE(opens([&] { ShowShopOffersPopupMenu(menus); }, MenuTags::shopOffersPopupMenuTag));
    EXPECT_TRUE(opens(
        [&] {
            menus.Open(MenuTags::shopOfferGroupsPopupMenuTag,
                       ShopOfferGroupsMenuState{.OffersManager = &OffersManager::Offers(),
                                                .PoolManager = GameObjectPoolManager::Instance()});
        },
        MenuTags::shopOfferGroupsPopupMenuTag));
}

} // namespace
} // namespace Client
