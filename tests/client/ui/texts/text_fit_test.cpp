// Every text that a small pill or badge of the HUD and the offers shows, in every language, laid out in its place at
// its size: none may shrink below what a player can read.
#include <gmock/gmock.h>

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/iap_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using Vantor::VantDuration;

/// In canvas units, where the screen is 1080 wide: about two thirds of the smallest captions, below which the short
/// words of a pill can no longer be told apart on a phone.
constexpr qreal MinimumReadableSize = 22;

class TextFitTest : public GameTest {
protected:
    void SetUp() override {
        ShowsSpecialOffersAtStart = true;
        StartGame();
        // The special offers, their side panel and the events are all there at level 3.
        RestartWith([](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
        SeeTheStartsOfBeginningEvents();
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        Advance(1.5);
        _store.emplace(Vantor::LogChannel::Empty(),
                       Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                       Engine::CacheFolder());
        _store->Open(Vantor::LocalizationStorageFormat::Binary);
        ASSERT_EQ(_store->BuiltinLanguages().Count(), 9);
    }

    void TearDown() override {
        LocMan::UseLanguage(VantorClient::ActiveLanguage());
        GameTest::TearDown();
    }

    /// Shows each text in the label, in each language, and reports every one that shrinks below the readable size or
    /// out of the item that holds the label.
    void ExpectReadable(Engine::Label& label, QQuickItem* room,
                        const std::function<std::vector<std::string>()>& textsOfTheLanguage) {
        for (const Vantor::LanguageId language : _store->BuiltinLanguages().Keys()) {
            LocMan::UseLanguage(_store->LoadBuiltin(language));
            for (const std::string& text : textsOfTheLanguage()) {
                label.SetText(text);
                Step();
                const std::string where =
                    language.ToString() + " '" + text + "' in " + label.parentItem()->objectName().toStdString();
                EXPECT_GE(label.ShownPixelSize(), MinimumReadableSize) << where;
                if (!room) continue;
                const Engine::Rect inside = Engine::WorldRect(label.parentItem());
                const Engine::Rect around = Engine::WorldRect(room);
                EXPECT_GE(inside.Min().x(), around.Min().x() - 0.5f) << where;
                EXPECT_LE(inside.Max().x(), around.Max().x() + 0.5f) << where;
            }
        }
    }

    /// The longest that each unit of a countdown is written.
    static std::vector<std::string> Countdowns() {
        std::vector<std::string> texts;
        for (const VantDuration left :
             {VantDuration::FromHours(6 * 24 + 23), VantDuration::FromDays(6), VantDuration::FromMinutes(23 * 60 + 59),
              VantDuration::FromHours(23), VantDuration::FromSeconds(59 * 60 + 59), VantDuration::FromMinutes(59),
              VantDuration::FromSeconds(59)}) {
            texts.push_back(LocMan::GetFormattedDeltaTime(left));
        }
        return texts;
    }

    static Engine::Label& LabelOf(QQuickItem* pill) {
        auto* label = qobject_cast<Engine::Label*>(pill->property("label").value<QObject*>());
        if (!label) throw std::runtime_error(pill->objectName().toStdString() + " has no label");
        return *label;
    }

private:
    std::optional<Vantor::LanguageStore> _store;
};

TEST_F(TextFitTest, EveryOfferBadgeIsReadableInEveryLanguage) {
    ASSERT_TRUE(MenuController::Instance()->HasMenuOpen()) << "the special offers open by themselves";
    auto* badge = Find<Engine::Label>("SaleText");
    ASSERT_TRUE(Engine::IsActive(badge)) << "the first offer has a badge";
    ExpectReadable(*badge, nullptr, [] {
        std::vector<std::string> texts;
        for (const char* key : {"Offer_Badge_BestValue", "Offer_Badge_Popular", "Offer_Badge_Sale"}) {
            texts.push_back(LocMan::Get(key));
        }
        return texts;
    });
}

TEST_F(TextFitTest, EveryCountdownOfTheHudIsReadableInItsPillInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    std::vector<QQuickItem*> pills{Find("SpecialOffersTimer"), Find("OfferSideTimer")};
    for (Engine::Label* label : Engine::FindAllInScene<Engine::Label>()) {
        if (label->objectName() == "EventTimerText" && Engine::IsActive(label)) pills.push_back(label->parentItem());
    }
    ASSERT_GE(pills.size(), 4U) << "both offer buttons and at least two event buttons";
    for (QQuickItem* pill : pills) {
        ASSERT_TRUE(pill && Engine::IsActive(pill));
        // A pill keeps within the button that it hangs from.
        ExpectReadable(LabelOf(pill), pill->parentItem(), Countdowns);
    }
}

} // namespace
} // namespace Client
