// The merge-goal popup: what it tells of a goal, and where its one button leads when the goal cannot be done.
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/flight_controller.h"
#include "client/board/popups/board_popups.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class MergeGoalsPopupTest : public MapTest {
protected:
    /// Opens the popup of the hotspot with the state changed by `change`, as if the goal had asked for that.
    void Open(HotspotId id, const std::function<void(MergeGoalsPopupMenuState&)>& change) {
        MergeGoalsPopupMenuState state = MergeGoalsPopupMenuState::For(Player().Config().HotspotDefinitions[id],
                                                                       Player(), *MenuController::Instance());
        change(state);
        MenuController::Instance()->Open(MenuTags::mergeGoalsPopupMenuTag, std::move(state));
        ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
    }

    static int FlyingNow() { return static_cast<int>(FindInScene<FlightController>()->Object()->childItems().size()); }
};

TEST_F(MergeGoalsPopupTest, NamesOneRewardOrSeveralAndShowsACellForEach) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayGateRemoveFallenTree});
    ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayRemoveTrash1);
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
    EXPECT_EQ(GetCurrentlyShownHotspotId(), HotspotId::DrivewayRemoveTrash1);
    EXPECT_EQ(TextOf("RewardCaption"), "Reward");
    EXPECT_TRUE(IsActive(Find("Reward1")));
    EXPECT_FALSE(IsActive(Find("Reward2")));
    EXPECT_FALSE(IsActive(Find("Requirement2")));
    Click("CloseButton");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));

    ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayGateRemoveFallenTree);
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
    EXPECT_EQ(TextOf("RewardCaption"), "Rewards");
    EXPECT_EQ(TextOf("Description"), "Get the tree off the wall");
    EXPECT_TRUE(IsActive(Find("Reward2")));
    EXPECT_FALSE(IsActive(Find("Reward3")));

    // The names under the rewards share one size, however long one of them is: a name takes a second line, and one
    // that cannot be broken shrinks.
    const auto nameOf = [this](const char* cell) { return qobject_cast<Label*>(FindChild(Find(cell), "Name")); };
    ASSERT_TRUE(nameOf("Reward1") && nameOf("Reward2"));
    nameOf("Reward2")->SetText("Gardenpartydecorationextraordinaire");
    Step();
    EXPECT_LT(nameOf("Reward2")->ShownPixelSize(), nameOf("Reward2")->property("fontSize").toReal());
    EXPECT_EQ(nameOf("Reward1")->ShownPixelSize(), nameOf("Reward2")->ShownPixelSize());
}

// In every language: the names under the rewards share one size and stand clearly apart, and a name of one word, such
// as the stone planter's in Japanese, is not broken onto a second line; no area's name shrinks much in the popup's
// ribbon.
TEST_F(MergeGoalsPopupTest, TheNamesOfTheAreaAndOfTheRewardsFitInEveryLanguage) {
    StartOnMap({HotspotId::DrivewayGateRemoveGroundDirt});
    const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        ShowMergeGoalsPopupMenu(*MenuController::Instance(), HotspotId::DrivewayGateRemoveGroundDirt);
        ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
        std::vector<Label*> names;
        for (const char* cell : {"Reward1", "Reward2"})
            names.push_back(qobject_cast<Label*>(FindChild(Find(cell), "Name")));
        for (Label* name : names) {
            const std::string where = language.ToString() + " '" + name->Text().toStdString() + "'";
            ASSERT_FALSE(name->Text().isEmpty()) << where;
            if (!name->Text().contains(u' ')) EXPECT_EQ(name->ShownLineCount(), 1) << where;
            EXPECT_NEAR(name->ShownPixelSize(), names.front()->ShownPixelSize(), 0.01) << where;
        }
        // A name keeps within its box; the next begins as far away as the letters are high, more than a space.
        const QPointF firstEnd = names[0]->mapToItem(names[1], QPointF(names[0]->width(), 0));
        EXPECT_GE(-firstEnd.x(), names.front()->ShownPixelSize()) << language.ToString();

        auto* title = qobject_cast<Label*>(Find("MergeGoalsPopup")->property("titleLabel").value<QObject*>());
        ASSERT_NE(title, nullptr);
        for (const auto& [id, hotspot] : Player().Config().HotspotDefinitions) {
            if (hotspot.Type != HotspotType::MergeGoal || hotspot.TitleId.OrEmpty().empty()) continue;
            title->SetText(LocMan::Get(hotspot.TitleId.OrEmpty()));
            Step();
            const std::string where = language.ToString() + " '" + title->Text().toStdString() + "'";
            EXPECT_EQ(title->ShownLineCount(), 1) << where;
            EXPECT_GE(title->ShownPixelSize(), 0.9 * title->property("fontSize").toReal()) << where;
        }
        Click("CloseButton");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    }
}

TEST_F(MergeGoalsPopupTest, OffersTheMissingDiamondsBeforeTheBoard) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    Open(HotspotId::DrivewayRemoveTrash1, [&](MergeGoalsPopupMenuState& state) {
        state.Requirements.push_back(
            MakeShared<CostRequirement>(MakeShared<GameCurrencyCost>(Currencies::Diamonds, diamonds + 30)));
    });
    EXPECT_EQ(LabelOf("ActionButton"), "Play");
    EXPECT_TRUE(IsActive(Find("Requirement2")));
    Screenshot("merge_goal_popup_cost");

    Click("ActionButton");
    ASSERT_TRUE(AwaitPopup(MenuTags::notEnoughSomethingPopupMenuTag));
    EXPECT_EQ(TextOf("Description"), LocMan::GetYouAreMissingWantToBuy(Currencies::Diamonds, 30));
    EXPECT_EQ(Controller().VisualStatus(), MenuStatus::Hidden);

    // The merge goal waits below, and comes back when the offer is turned down.
    Click("CloseButton");
    ASSERT_TRUE(AwaitPopup(MenuTags::mergeGoalsPopupMenuTag));
}

TEST_F(MergeGoalsPopupTest, FliesNoRewardWhenTheGoalWasUndoneSinceTheOpening) {
    StartOnMap({HotspotId::DrivewayRemoveTrash1});
    const int64_t experience = Player().Wallet->GetAmountOfExperience();
    Open(HotspotId::DrivewayRemoveTrash1, [](MergeGoalsPopupMenuState& state) { state.CanBeCompleted = true; });
    EXPECT_EQ(LabelOf("ActionButton"), "Complete");
    const int flying = FlyingNow();

    Click("ActionButton");
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Step(3);
    EXPECT_EQ(FlyingNow(), flying);
    EXPECT_EQ(Player().Wallet->GetAmountOfExperience(), experience);
    EXPECT_TRUE(Hotspots().IsHotspotVisible(HotspotId::DrivewayRemoveTrash1));
    EXPECT_EQ(Controller().VisualStatus(), MenuStatus::Hidden);
}

} // namespace
} // namespace Client
