// The house view's interface: the dispatcher of its HUD buttons' presses, and the overlay that fades in steps.
#include "client/map/map_overlay_toggle.h"
#include "client/map/vellmoor_ui.h"
#include "client/map/vellmoor_ui_input_dispatcher.h"
#include "client/shop/offers/offers_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "tests/client/map/map_test.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

using MapInterfaceTest = ViewTest;

TEST_F(MapInterfaceTest, APressReachesWhatTheSceneConnectedAndAnUnconnectedOneDoesNothing) {
    _imports += "import Client; ";
    QQuickItem* hud = Make(R"(
        Item {
            property string board
            property int toDos
            VellmoorUIInputDispatcher {
                objectName: "Input"
                onBoardButtonPressed: (boardId) => board = boardId
                onToDoButtonPressed: toDos++
            }
        })");
    auto* input = GetComponentInChildren<VellmoorUIInputDispatcher>(hud);
    ASSERT_TRUE(input);
    input->BoardButtonPressed("Garage");
    input->ToDoButtonPressed();
    input->ToDoButtonPressed();
    input->ShopButtonPressed();
    EXPECT_EQ(hud->property("board").toString(), "Garage");
    EXPECT_EQ(hud->property("toDos").toInt(), 2);
}

TEST_F(MapInterfaceTest, TheOverlayHidesItsTogglerAndFadesToHalfThenWholeThenNothingWithItsLegendWholeWhileItShows) {
    _imports += "import Client; ";
    QQuickItem* map = Make(R"(
        Item {
            Picture { id: mist; objectName: "Mist"; width: 400; height: 400; source: "icons/star"; color: "#00ffffff" }
            Picture { id: shadows; objectName: "Shadows"; width: 400; height: 400; source: "icons/star"; color: "#00ffffff" }
            Picture { id: name; objectName: "Name"; width: 100; height: 40; source: "icons/star"; color: "#00ffffff" }
            Item { objectName: "Toggler"; MapOverlayToggle { spriteRenderers: [mist, shadows]; legendRenderers: [name] } }
        })");
    Step(2);
    EXPECT_FALSE(IsActiveSelf(Find("Toggler")));
    auto* toggle = GetComponentInChildren<MapOverlayToggle>(map, Search::All);
    ASSERT_TRUE(toggle);

    for (const float alpha : {0.5f, 1.0f, 0.0f, 0.5f}) {
        toggle->ToggleOverlayMap();
        Advance(0.25);
        EXPECT_GT(std::abs(Find<Picture>("Mist")->Alpha() - alpha), 0.01) << alpha << " not before the fade's end";
        Advance(0.4);
        for (const char* name : {"Mist", "Shadows"}) EXPECT_NEAR(Find<Picture>(name)->Alpha(), alpha, 0.01) << name;
        // The legend reads from the first step on.
        EXPECT_NEAR(Find<Picture>("Name")->Alpha(), alpha > 0 ? 1 : 0, 0.01) << alpha;
    }
    EXPECT_EQ(toggle->MapState(), 1);
}

struct PanelProbe : Component, IOffersSidePanel {
    void Initialize(IOffersManager& offers, IPurchaseManager&, MenuController& menus) override {
        Offers = &offers;
        Menus = &menus;
        ++Times;
    }
    IOffersManager* Offers = nullptr;
    MenuController* Menus = nullptr;
    int Times = 0;
};

using VellmoorUiTest = GameTest;

TEST_F(VellmoorUiTest, PreparesTheOffersPanelInItsPlaceOnceWithTheScenesServices) {
    StartGame();
    _imports += "import Client; ";
    QQuickItem* house = Make(R"(
        Item {
            VellmoorUi { offersPane: place }
            Column { id: place; Item { objectName: "Panel" } }
        })");
    auto* panel = AddComponent<PanelProbe>(FindChild(house, "Panel"));
    Step(3);
    EXPECT_EQ(panel->Times, 1);
    EXPECT_EQ(panel->Offers, OffersManager::Existing());
    EXPECT_EQ(panel->Menus, MenuController::Existing());
    EXPECT_TRUE(GetComponent<VellmoorUi>(house)->GarageCleanupModel());
}

// The estate's plan lies over the map unseen; its button fades it in by halves and away again.
TEST_F(MapTest, ThePlanButtonFadesTheEstatePlanInByHalvesAndAway) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    EXPECT_FLOAT_EQ(Find<Picture>("EstatePlan")->Alpha(), 0);
    for (const float alpha : {0.5f, 1.0f, 0.0f}) {
        Click("EstatePlanButton");
        Advance(0.7);
        EXPECT_NEAR(Find<Picture>("EstatePlan")->Alpha(), alpha, 0.01);
        // The areas' names read whole from the first press, so that it shows at once what the button does.
        EXPECT_NEAR(GetComponentInChildren<Label>(Find("PlanHouse"))->Alpha(), alpha > 0 ? 1 : 0, 0.01) << alpha;
    }
}

} // namespace
} // namespace Client
