// The merge-goal popup: what it tells of a goal, and where its one button leads when the goal cannot be done.
#include "client/tasks_inbox/merge_goals/merge_goals_popup.h"
#include "client/board/flights/flight_controller.h"
#include "client/board/popups/board_popups.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/scene/lookup.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/wallet/wallet.h"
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
