/*
 * Puts offers on screen in a started game and checks what the player sees of them: which parts of
 * a pane show, what a button charges and in which currency, and whether a badge can be read in the
 * built-in languages. The fixture restarts the game with a player whose level makes the offers
 * active; its helpers find an offer by id, build its pane under a fresh parent and look up parts
 * by name. Tests that change the language work on shared state and put it back at the end. The
 * last test toggles a sale badge by itself.
 */
#include <QRegularExpression>

#include "client/app/pools/game_object_pool_manager.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/offers/flash_sale_extensions.h"
#include "client/shop/offers/offer_content_item.h"
#include "client/shop/offers/offer_pane.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/offers/offers_list_container.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/sale_indicator.h"
#include "client/shop/offers/shop_offer_element.h"
#include "client/shop/offers/shop_offer_item_pack.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/currencies.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class OfferPanesTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // The welcome offers are for players of levels 3 to 5, the fair's from level 3.
        RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(level); });
    }

    // The filter accepts everything, so offers of any kind are searched, used ones included.
    // Returns null when no offer has the id; callers either check for that or go through Draw,
    // which throws.
    static ActiveOfferPtr Offer(std::string_view id) {
        for (const auto& group : OffersManager::Offers().GetActiveAndUsedOffers([](auto) { return true; })) {
            for (const auto& offer : group->Offers()) {
                if (offer->Info().OfferId.ToString() == id) return offer;
            }
        }
        return nullptr;
    }

    /// A pane as the popups make it, in a parent of its own.
    QQuickItem* Draw(std::string_view id) {
        const ActiveOfferPtr offer = Offer(id);
        // Throws because a fatal assertion is not possible in a function that returns a value;
        // googletest reports the exception as a failure of the test.
        if (!offer) throw std::runtime_error("no active offer " + std::string(id));
        QQuickItem* parent = Make("Item { width: 1000; height: 800 }");
        const OfferUiServices services = OfferUiServices::OfScene();
        // The offer's visuals choose the template, so different offers may give panes with
        // different parts.
        auto* pane = Engine::Instantiate<OfferPane>(services.PopupsLibrary->GetOfferPane(offer->Visuals()), parent);
        pane->Initialize(offer, services);
        // Callers read visibility and geometry right after this returns, so the new pane gets a
        // step first.
        Step();
        return pane->Object();
    }

    // A part that the pane does not have counts as hidden, so templates without it need no special
    // case. A misspelt name reads as hidden too.
    static bool Shown(QQuickItem* pane, QAnyStringView name) {
        QQuickItem* part = Engine::FindChild(pane, name);
        return part && Engine::IsActive(part);
    }

    // Scene coordinates make items with different parents comparable.
    static QRectF SceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Static, because the lambda that SetUp passes to RestartWith captures nothing and could not
    // reach an ordinary member.
    static inline int level = 3;
};

TEST_F(OfferPanesTest, APaneIsPaintedFromItsOffersLooks) {
    // The flags say which parts have to be visible; each is compared in both directions, so a part
    // that shows where it should not fails as well.
    struct Look {
        std::string_view Offer;
        bool Background, Gradient, Left, Right, Sale;
    };
    for (const Look& look : {
             Look{"WelcomeBundle", true, false, true, false, true},
             Look{"WelcomeStarter", false, true, false, false, true},
             Look{"GardenChest", true, false, false, true, true},
         }) {
        SCOPED_TRACE(look.Offer);
        QQuickItem* pane = Draw(look.Offer);
        EXPECT_EQ(Shown(pane, "Background"), look.Background);
        EXPECT_EQ(Shown(pane, "Gradient"), look.Gradient);
        EXPECT_FALSE(Shown(pane, "Fill"));
        EXPECT_EQ(Shown(pane, "LeftCharacter"), look.Left);
        EXPECT_EQ(Shown(pane, "RightCharacter"), look.Right);
        EXPECT_EQ(Shown(pane, "SaleBadge"), look.Sale);
        // The price stands clear of a character's face.
        const QRectF buy = SceneRect(Engine::FindChild(pane, "Buy"));
        for (const char* character : {"LeftCharacter", "RightCharacter"}) {
            if (Shown(pane, character)) {
                // Rectangles that merely share an edge do not intersect for Qt, so a button may
                // touch a character's box.
                EXPECT_FALSE(buy.intersects(SceneRect(Engine::FindChild(pane, character)))) << character;
            }
        }
    }
}

TEST_F(OfferPanesTest, TheBigPaneShowsTheMostValuableRewardLargeAndTheOthersInARow) {
    QQuickItem* pane = Draw("WelcomeBundle");
    // Counts the reward cells below a named part of the pane, which tells how the rewards were
    // divided between the large place and the rows.
    const auto cellsIn = [&](QAnyStringView row) {
        return Engine::GetComponentsInChildren<OfferContentItem>(Engine::FindChild(pane, row)).size();
    };
    EXPECT_EQ(cellsIn("PrimaryReward"), 1u);
    EXPECT_EQ(cellsIn("FewRewards"), 2u) << "two others are not more than the threshold of three";
    EXPECT_FALSE(Shown(pane, "ManyRewards"));
    const auto* primary = Engine::GetComponentInChildren<OfferContentItem>(Engine::FindChild(pane, "PrimaryReward"));
    ASSERT_TRUE(primary);
    // 150 diamonds are worth more than two energy chests or a booster.
    EXPECT_EQ(Engine::GetComponentInChildren<Engine::Label>(primary->Object())->Text(), "+150");
}

TEST_F(OfferPanesTest, EveryButtonThatPricesAnOfferShowsTheCurrencyThatItTakes) {
    // A null currency stands for real money: the text then carries the currency sign itself and
    // the button has no icon.
    struct Priced {
        std::string_view Offer;
        Vantor::Nullable<Currencies> Currency;
        QString Text;
    };
    const Priced table[] = {
        {"FlashDuster", Currencies::Coins, "90"},  {"FlashHourglass", Currencies::Diamonds, "5"},
        {"FairBasket", Currencies::Diamonds, "4"}, {"CoinPurse", Currencies::Diamonds, "40"},
        {"GardenerBundle", {}, "$7.99"},
    };
    for (const Priced& priced : table) {
        SCOPED_TRACE(priced.Offer);
        const ActiveOfferPtr offer = Offer(priced.Offer);
        ASSERT_TRUE(offer);
        const OfferPrice& price = offer->PurchasePrice();
        EXPECT_EQ(price.Currency, priced.Currency);

        // The pane of the shop's pager and of a group's popup, the special offers' pack and the bundles' row.
        QQuickItem* pane = Draw(priced.Offer);
        QQuickItem* pack = Make("ShopOfferPack {}");
        Engine::GetComponentInChildren<ShopOfferItemPack>(pack)->Show(price, offer, /*showRedDot=*/false);
        QQuickItem* row = Make("OfferBundleRow {}");
        Engine::GetComponentInChildren<ShopOfferElement>(row)->Initialize(offer->Info(), price,
                                                                          GameObjectPoolManager::Instance());
        Step();
        const QString icon = priced.Currency ? DefaultIconLibrary().GetCurrencyIcon(*priced.Currency) : QString();
        // If the library had no icon for a currency, the expected value would be empty and a
        // button without an icon would match it. This stops the test before that can happen.
        ASSERT_FALSE(priced.Currency && icon.isEmpty());
        for (const auto& [view, name] :
             {std::pair(pane, "Buy"), std::pair(pack, "BuyPack"), std::pair(row, "BuyBundle")}) {
            SCOPED_TRACE(name);
            QQuickItem* button = Engine::FindChild(view, name);
            ASSERT_TRUE(button);
            // The button hands out its label as a plain QObject property, hence the cast before
            // the text can be read.
            EXPECT_EQ(qobject_cast<Engine::Label*>(button->property("label").value<QObject*>())->Text(), priced.Text);
            EXPECT_EQ(button->property("icon").toString(), icon);
        }
    }
}

TEST_F(OfferPanesTest, AFlashSaleRisesByItsStepForEachPurchaseOfTheActivation) {
    RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    const ActiveOfferPtr pie = Offer("FairFlashPie");
    ASSERT_TRUE(pie) << "the fair's stall sells it from level 3";
    // The second argument is the number of purchases left of three, and each one made adds 15 to
    // the base of 40: 3 left gives 40, 2 left gives 55 and 0 left gives 85.
    EXPECT_EQ(FlashSaleExtensions::GetDynamicFlashSalePrice(*pie, 3), 40) << "none bought yet";
    EXPECT_EQ(FlashSaleExtensions::GetDynamicFlashSalePrice(*pie, 2), 55);
    EXPECT_EQ(FlashSaleExtensions::GetDynamicFlashSalePrice(*pie, 0), 85);
    EXPECT_EQ(
        FlashSaleExtensions::GetConsumedFlashSaleAmounts(Player(), pie->ParentGroup().Group(), pie->Info().OfferId), 0);
}

TEST_F(OfferPanesTest, AListPagesThroughItsOffersAndStopsAtTheFirstPurchaseTap) {
    QQuickItem* pager = Make("OffersList {}");
    auto* list = Engine::GetComponentInChildren<OffersListContainer>(pager);
    list->Initialize(OfferUiServices::OfScene(), 1, {Offer("WelcomeBundle"), Offer("WelcomeStarter")});
    // Declared before the subscription whose callback fills it, so it is destroyed after it.
    std::vector<std::string> tapped;
    const Vantor::Subscription taps =
        list->PurchaseClicked.Subscribe([&](const OffersListContainer::PurchaseContext& context) {
            tapped.push_back(context.Offer->Info().OfferId.ToString());
        });
    Advance(0.5);
    const auto panes = Engine::GetComponentsInChildren<OfferPane>(pager);
    ASSERT_EQ(panes.size(), 2u);

    QQuickItem* buy = Engine::FindChild(panes[0], "Buy");
    Click(buy);
    Click(buy);
    EXPECT_EQ(tapped, std::vector<std::string>{"WelcomeBundle"}) << "the tapped pane takes no second tap";
    // The first tap also switches off the paginator, so the list does not turn to another offer
    // while the player is buying.
    EXPECT_FALSE(Engine::GetComponentInChildren<TimedPaginator>(pager)->Enabled);
}

// A badge's word reads at least as large as the captions beside it on a pack, its time left and its purchases left, in
// every language, and lies on the burst: a word that its body cannot hold at its size shrinks only that far, and two
// words take two lines.
TEST_F(OfferPanesTest, EveryBadgeReadsNoSmallerThanThePacksCaptionsOnItsBurstInEveryLanguage) {
    QQuickItem* pack = Make("ShopOfferPack {}");
    // The smaller of the two captions is the lower limit for the badge in every language.
    const int captions = std::min(Engine::FindChild(pack, "TimeLeft")->property("fontSize").toInt(),
                                  Engine::FindChild(pack, "PacksLeft")->property("fontSize").toInt());
    // Only its font sizes were needed; hidden, it stays out of the screenshots.
    pack->setVisible(false);
    // A backdrop of a colour that the badge has nowhere: the word's letters and outline land on the burst's own.
    const QColor backdrop(0, 255, 0);
    Make(R"(Plate { width: 1080; height: 1920; color: "#00ff00" })");
    QQuickItem* badge = Make("SaleBadge { visible: true; x: 200; y: 300 }");
    auto* text = qobject_cast<Engine::Label*>(Engine::FindChild(badge, "SaleText"));
    // Compares a screenshot with the word to one without it. A pixel that differs belongs to the
    // lettering, and it lies off the burst if the second picture shows the backdrop there. Returns
    // the number of such pixels, or -1 if nothing differs, so that a word that was not drawn at
    // all fails the check for 0 instead of passing it.
    const auto offTheBurst = [&] {
        const QImage word = Screenshot();
        text->setVisible(false);
        const QImage burst = Screenshot();
        text->setVisible(true);
        int lettering = 0;
        int off = 0;
        for (int y = 0; y < word.height(); ++y) {
            for (int x = 0; x < word.width(); ++x) {
                if (word.pixel(x, y) == burst.pixel(x, y)) continue;
                ++lettering;
                // Adds 1 only for the exact backdrop colour; a blended pixel at the rim of the
                // burst counts as part of the burst.
                off += burst.pixelColor(x, y) == backdrop;
            }
        }
        return lettering > 0 ? off : -1;
    };
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    // Without this, a store that found no languages would let the loop pass without checking
    // anything.
    ASSERT_EQ(store.BuiltinLanguages().Count(), 9);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        for (const char* key : {"Offer_Badge_BestValue", "Offer_Badge_Popular", "Offer_Badge_Sale"}) {
            const QString shown = QString::fromStdString(LocMan::Get(key));
            text->SetText(shown);
            // The new text needs a step before its shown size and lines are read.
            Step();
            const std::string where = language.ToString() + " '" + shown.toStdString() + "'";
            EXPECT_GE(text->ShownPixelSize(), captions) << where;
            // One line per word, with two at most: a single word has no space and must stay on 1
            // line, two words may take 2, and three words still only 2.
            EXPECT_LE(text->ShownLineCount(), std::min<qsizetype>(shown.count(' ') + 1, 2)) << where;
            EXPECT_EQ(offTheBurst(), 0) << where << ": pixels of the word off the burst";
        }
    }
    // LocMan's language is global, so the one in use is put back. The checks in the loop are not
    // fatal, so a failed one does not skip this.
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// The English words have to stand alone, so "gem" is found but the German "gemeinsam" is not. The
// German and Russian stems match anywhere in a word, which catches compounds and inflected forms.
TEST_F(OfferPanesTest, TheDiamondsGoByOneNameInEveryText) {
    // The names that players of the game's languages might give them otherwise.
    const QRegularExpression otherNames(
        R"(\b(gems?|jewels?|crystals?)\b|edelstein|juwel|kristall|самоцвет|кристалл|бриллиант)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const auto& [language, version] : store.BuiltinLanguages()) {
        const auto texts = store.LoadBuiltin(language);
        for (const auto& [key, text] : texts->Translations) {
            // Not fatal, so one run lists every text that needs another word.
            EXPECT_FALSE(otherNames.match(QString::fromStdString(text)).hasMatch())
                << language.ToString() << " " << key.ToString() << ": " << text;
        }
    }
}

using SaleIndicatorTest = ViewTest;

TEST_F(SaleIndicatorTest, ShowsTheTextOfItsIdAndHidesForNone) {
    // Starts out visible, so that the first check for hiding cannot pass merely because the badge
    // was never shown.
    QQuickItem* badge = Make("SaleBadge { visible: true }");
    auto* indicator = Engine::RequireComponent<SaleIndicator>(badge);
    for (const Vantor::Nullable<std::string>& hidden :
         {Vantor::Nullable<std::string>(), Vantor::Nullable<std::string>("")}) {
        indicator->Toggle(hidden);
        EXPECT_FALSE(Engine::IsActive(badge));
    }
    // The badge comes back after having been hidden, and it shows the translated text and not the
    // id passed in.
    indicator->Toggle("Offer_Badge_Sale");
    EXPECT_TRUE(Engine::IsActive(badge));
    EXPECT_EQ(qobject_cast<Engine::Label*>(Engine::FindChild(badge, "SaleText"))->Text(), "Sale");
}

} // namespace
} // namespace Client
