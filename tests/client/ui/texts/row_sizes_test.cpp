// The labels of one row, such as two buttons side by side or the names of a shop's section, show at one size in the
// language whose words are longest, and still do when one of them must shrink further.
#include <gmock/gmock.h>

#include "client/account/rating/rating_openers.h"
#include "client/account/rating/rating_popups.h"
#include "client/account/terms/accept_terms_popup.h"
#include "client/account/terms/terms_popups.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/popups/board_popups.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/shop/iap_manager.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/object.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/board/board_panels_test.h"

namespace Client {
namespace {

using namespace GameLogic;

class RowSizesTest : public BoardPanelsTest {
protected:
    void SetUp() override {
        Play({{{0, 0}, ItemType::EnergyChest_01}}, [](PlayerModel& player) { player.Wallet->AddDiamonds(200, {}); });
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                    Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                    Engine::CacheFolder());
        store.Open(Vantor::LocalizationStorageFormat::Binary);
        LocMan::UseLanguage(store.LoadBuiltin(Vantor::LanguageId::FromString("ru")));
        Settle();
    }

    void TearDown() override {
        LocMan::UseLanguage(VantorClient::ActiveLanguage());
        BoardPanelsTest::TearDown();
    }

    static Engine::Label* LabelOf(QQuickItem* item, const char* property = "label") {
        auto* label = qobject_cast<Engine::Label*>(item->property(property).value<QObject*>());
        if (!label) throw std::runtime_error(item->objectName().toStdString() + " has no " + property);
        return label;
    }
    std::vector<Engine::Label*> ButtonLabels(std::initializer_list<const char*> buttons) const {
        std::vector<Engine::Label*> labels;
        for (const char* button : buttons) labels.push_back(LabelOf(Find(button)));
        return labels;
    }
    /// The labels of that name in each cell, which must be shown.
    static std::vector<Engine::Label*> InCells(const std::vector<QQuickItem*>& cells, const char* name,
                                               const char* property = nullptr) {
        std::vector<Engine::Label*> labels;
        for (QQuickItem* cell : cells) {
            QQuickItem* item = AllShown(cell, name).at(0);
            labels.push_back(property ? LabelOf(item, property) : Engine::RequireComponent<Engine::Label>(item));
        }
        return labels;
    }

    /// Every label of the row shows at one size as it is; then the last one is given a text too long for it, and the
    /// others shrink with it.
    void ExpectOneSize(const std::string& row, const std::vector<Engine::Label*>& labels) {
        ASSERT_GE(labels.size(), 2U) << row;
        const auto expectOneSize = [&](const char* when) {
            for (Engine::Label* label : labels) {
                EXPECT_EQ(label->ShownPixelSize(), labels[0]->ShownPixelSize())
                    << row << " " << when << ": '" << label->Text().toStdString() << "' beside '"
                    << labels[0]->Text().toStdString() << "'";
            }
        };
        expectOneSize("as shown");
        const qreal before = labels[0]->ShownPixelSize();
        Engine::Label& last = *labels.back();
        QString longer = last.Text();
        while (longer.size() < 40) longer += last.Text();
        last.SetText(longer);
        Step();
        EXPECT_LT(last.ShownPixelSize(), before) << row;
        expectOneSize("beside a long text");
    }

    void Await(std::string_view tag) {
        ASSERT_TRUE(StepUntil([&] { return Menus().OpenMenuTag() == tag && !Menus().IsInTransition(); }));
    }
};

TEST_F(RowSizesTest, TheLabelsOfARowShowAtOneSizeInRussian) {
    // The item bar: a chest shows the button that opens it and the price of opening it at once; the other groups come
    // out beside them as they would for other items.
    Select({0, 0});
    ASSERT_TRUE(Shows("ActivationButton"));
    for (const char* other : {"GenericActionButton", "UndoButton", "SpeedUpButton", "PriceButton"}) {
        Engine::SetActive(Find(other)->parentItem(), true);
    }
    LabelOf(Find("GenericActionButton"))->SetText(LocMan::Get("Button_Undo_Sell"));
    LabelOf(Find("SpeedUpButton"))->SetText("12");
    LabelOf(Find("PriceButton"))->SetText("12");
    LabelOf(Find("PriceButton"), "captionLabel")->SetText(LocMan::Get("StatusBar_SpeedUp"));
    Step();
    ExpectOneSize("item bar buttons", ButtonLabels({"ActivationButton", "GenericActionButton", "UndoButton"}));
    ExpectOneSize("item bar prices", ButtonLabels({"SpeedUpButton", "PriceButton"}));
    ExpectOneSize("item bar price captions",
                  {LabelOf(Find("SpeedUpButton"), "captionLabel"), LabelOf(Find("PriceButton"), "captionLabel")});
    Tap({5, 5});
    Settle();

    const struct {
        const char* Row;
        std::function<void()> Open;
        std::string_view Tag;
        std::initializer_list<const char*> Buttons;
    } popups[] = {
        {"terms",
         [] { Menus().Open(MenuTags::acceptTermsMenuTag, AcceptTermsPopupMenuState{}); },
         MenuTags::acceptTermsMenuTag,
         {"TermsLink", "PrivacyLink", "AcceptTerms"}},
        {"rating", [] { ShowRatingPopupMenu(Menus()); }, MenuTags::ratingPopupMenuTag, {"RatingBad", "RatingGood"}},
        {"confirmation",
         [] { PromptSellConfirmation(Menus(), nullptr, [] {}); },
         MenuTags::confirmationDialogTag,
         {"Cancel", "Confirm"}},
    };
    for (const auto& popup : popups) {
        popup.Open();
        Await(popup.Tag);
        Screenshot(QString("row_sizes_") + popup.Row);
        ExpectOneSize(popup.Row, ButtonLabels(popup.Buttons));
        Menus().ForceCloseAllPopups();
        Settle();
    }

    // The shop's board items, and the coins and gems that a counter of the title bar opens.
    int sections = 0;
    for (const char* opener : {"Shop", "Coins"}) {
        Push(opener);
        Screenshot(QString("row_sizes_") + opener);
        for (const char* section :
             {"ShopDailyDeals", "ShopRotatingOffers", "ShopBoxes", "ShopEnergy", "ShopDiamonds", "ShopCoins"}) {
            const std::vector<QQuickItem*> items = AllShown(Find(section), "ShopItemCell");
            const std::vector<QQuickItem*> packs = AllShown(Find(section), "ShopCurrencyCell");
            if (items.size() >= 2) ExpectOneSize(std::string(section) + " names", InCells(items, "ItemName"));
            if (packs.size() >= 2) ExpectOneSize(std::string(section) + " amounts", InCells(packs, "PackAmount"));
            std::vector<QQuickItem*> cells = items;
            cells.insert(cells.end(), packs.begin(), packs.end());
            if (cells.size() < 2) continue;
            ExpectOneSize(std::string(section) + " prices", InCells(cells, "Buy", "label"));
            ++sections;
        }
        Push("CloseButton");
    }
    EXPECT_GE(sections, 3) << "the daily deals, the diamonds and the coins";

    // The rewards of a pack, as an offer shows them: a currency's amount and an item's count, and no name of the item
    // in other letters.
    QQuickItem* pack = Make("Row { OfferPackCurrencyCell {} OfferPackItemCell {} }");
    const QList<QQuickItem*> children = pack->childItems();
    const std::vector<QQuickItem*> cells(children.begin(), children.end());
    ASSERT_EQ(cells.size(), 2U);
    const std::vector<Engine::Label*> amounts = InCells(cells, "Amount");
    amounts[0]->SetText("1500");
    amounts[1]->SetText("x 1");
    for (QQuickItem* cell : {cells[1]}) {
        Engine::RequireComponent<Engine::Label>(Engine::FindChild(cell, "ItemName", Engine::Search::All))
            ->SetText(LocMan::GetItemWithLevelText(ItemType::EnergyChest_01, 1));
    }
    Step();
    for (QQuickItem* cell : cells) EXPECT_THAT(AllShown(cell, "ItemName"), testing::IsEmpty());
    for (Engine::Label* amount : amounts)
        EXPECT_EQ(amount->property("outlineColor"), amounts[0]->property("outlineColor"));
    ExpectOneSize("pack amounts", amounts);

    // An offer's rewards, a bundle's and the shop's own packs of a currency, which the shop shows beside its offers,
    // name their amounts in the same letters as a pack does, large or small.
    QQuickItem* offers =
        Make("Row { OfferRewardCell {} OfferLargeRewardCell {} OfferBundleTile {} ShopCurrencyCell {} }");
    const QList<QQuickItem*> offerCells = offers->childItems();
    ASSERT_EQ(offerCells.size(), 4);
    for (QQuickItem* cell : offerCells) {
        QQuickItem* amount = Engine::FindChild(cell, "Amount", Engine::Search::All);
        if (!amount) amount = Engine::FindChild(cell, "PackAmount", Engine::Search::All);
        ASSERT_TRUE(amount) << cell->metaObject()->className();
        for (const char* look : {"outlineColor", "color"}) {
            EXPECT_EQ(amount->property(look), amounts[0]->property(look))
                << cell->metaObject()->className() << " " << look;
        }
    }
}

} // namespace
} // namespace Client
