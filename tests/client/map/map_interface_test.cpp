// The house view's interface: the dispatcher of its HUD buttons' presses, and the overlay that fades in steps.
#include "client/map/ambient/butterfly.h"
#include "client/map/characters/map_character_clickable.h"
#include "client/map/map_overlay_toggle.h"
#include "client/map/scene/free_area_keeper.h"
#include "client/map/vellmoor_ui.h"
#include "client/map/vellmoor_ui_input_dispatcher.h"
#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/offers/offers_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "tests/client/map/map_test.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

using MapInterfaceTest = ViewTest;

/// An item as the window draws it, but for the corners of its box, where a round button shows what lies beneath.
QImage InsideOf(const QImage& screen, QQuickItem* item) {
    const float scale = screen.width() / Screen::Width();
    const Rect rect = WorldRect(item);
    const QRectF inside((rect.X + rect.Width * 0.25f) * scale,
                        (Screen::Height() - rect.Max().y() + rect.Height * 0.15f) * scale, rect.Width * 0.5f * scale,
                        rect.Height * 0.77f * scale);
    return screen.copy(inside.toRect());
}

/// Within, or off by less than a pixel's share of a unit.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 0.01f;
    return inner.X >= outer.X - Slack && inner.Y >= outer.Y - Slack && inner.Max().x() <= outer.Max().x() + Slack &&
           inner.Max().y() <= outer.Max().y() + Slack;
}

/// Whether the window paints `over` after `under`, so that it covers it where the two meet.
bool PaintedOver(QQuickItem* over, QQuickItem* under) {
    const auto pathTo = [](QQuickItem* item) {
        std::vector<QQuickItem*> path;
        for (; item; item = item->parentItem()) path.insert(path.begin(), item);
        return path;
    };
    const std::vector<QQuickItem*> overPath = pathTo(over);
    const std::vector<QQuickItem*> underPath = pathTo(under);
    size_t level = 0;
    while (level < overPath.size() && level < underPath.size() && overPath[level] == underPath[level]) ++level;
    // An item paints over its parents.
    if (level == overPath.size() || level == underPath.size()) return level == underPath.size();
    QQuickItem* overSide = overPath[level];
    QQuickItem* underSide = underPath[level];
    if (overSide->z() != underSide->z()) return overSide->z() > underSide->z();
    const QList<QQuickItem*> siblings = overSide->parentItem()->childItems();
    return siblings.indexOf(overSide) > siblings.indexOf(underSide);
}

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

// The plan takes half a second to fade, and where little of it is in view a step shows little: the button itself shows
// at once what a press did, and three presses bring it back as it was.
TEST_F(MapTest, EachPressOfThePlanButtonChangesItsLookAtOnce) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    QQuickItem* button = Find("EstatePlanButton");
    std::vector<QImage> looks{InsideOf(Screenshot(), button)};
    for (int press = 1; press <= 3; ++press) {
        Click(button);
        // Past the press's own shrink, long before the plan's fade ends.
        Advance(0.15);
        looks.push_back(InsideOf(Screenshot(), button));
        EXPECT_NE(looks.back(), looks[looks.size() - 2]) << "press " << press;
    }
    EXPECT_EQ(looks.back(), looks.front());
}

// A turn of the wheel over the map zooms it and leaves the plan's button as it was: the next press, in either step
// that shows the plan, moves the plan on at once.
TEST_F(MapTest, ThePlanButtonTakesItsFirstPressAfterTheWheelZoomedTheMap) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    QQuickItem* button = Find("EstatePlanButton");
    const MapOverlayToggle& plan = *FindInScene<MapOverlayToggle>(Search::All);
    const Vector2 overTheMap = Vector2(Screen::Width(), Screen::Height()) / 2;
    for (const int notches : {3, -3}) {
        for (int step = 1; step <= 2; ++step) {
            SCOPED_TRACE(testing::Message() << notches << " notches, step " << step);
            while (plan.MapState() != step) {
                Click(button);
                Advance(0.7);
            }
            const float size = Camera().OrthographicSize();
            for (int notch = 0; notch < std::abs(notches); ++notch) {
                TurnWheel(overTheMap, notches > 0 ? 1 : -1);
                Advance(0.1);
            }
            EXPECT_NE(Camera().OrthographicSize(), size) << "the wheel did not zoom";
            EXPECT_EQ(plan.MapState(), step);
            const QImage before = InsideOf(Screenshot(), button);
            Click(button);
            Advance(0.15);
            EXPECT_EQ(plan.MapState(), (step + 1) % MapOverlayToggle::States);
            EXPECT_NE(InsideOf(Screenshot(), button), before);
            // Back to where the camera stood, so that the next turn zooms again.
            for (int notch = 0; notch < std::abs(notches); ++notch) TurnWheel(overTheMap, notches > 0 ? -1 : 1);
            Advance(0.1);
        }
    }
}

// Each step of the plan reads plainly against the one before it: the press from half seen to whole changes about as
// much of the screen as the first press and the last. The plan's places are washed with paper, which shows the step
// where the drawing's lines alone changed too little of the screen to be seen as a press at all.
TEST_F(MapTest, EachStepOfThePlanChangesMuchOfTheScreen) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    // The share of the pixels that change at a glance: by more than a quarter of the range in one colour, or as much
    // spread over the three.
    const auto changedShare = [](const QImage& before, const QImage& after) {
        const QImage a = before.convertToFormat(QImage::Format_RGB32);
        const QImage b = after.convertToFormat(QImage::Format_RGB32);
        qint64 changed = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                const int difference =
                    std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                if (difference > 72) ++changed;
            }
        }
        return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
    };
    QImage before = Screenshot();
    for (const char* step : {"half seen", "whole", "gone"}) {
        Click("EstatePlanButton");
        Advance(0.7);
        const QImage after = Screenshot();
        EXPECT_GT(changedShare(before, after), 0.3) << "to " << step;
        before = after;
    }
}

// The butterflies and the characters of the estate pass under the names that the plan shows, as under the HUD.
TEST_F(MapTest, WhatLivesOnTheEstatePassesUnderThePlansNames) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    std::vector<QQuickItem*> critters;
    for (Butterfly* butterfly : FindAllInScene<Butterfly>(Search::All)) critters.push_back(butterfly->Object());
    ASSERT_GE(critters.size(), 3u);
    for (MapCharacterClickable* character : FindAllInScene<MapCharacterClickable>(Search::All)) {
        critters.push_back(character->Object());
    }
    for (const char* name : {"PlanGarageYard", "PlanOldWell", "PlanHouse", "PlanGarden", "PlanDriveway", "PlanLane"}) {
        for (QQuickItem* critter : critters) {
            EXPECT_TRUE(PaintedOver(Find(name), critter)) << name << " under " << critter->objectName().toStdString();
        }
    }
}

// Where a marker would cover a name of the plan, the name slides the least way beside the markers within its room, and
// stays where no such spot is.
TEST(FreeAreaKeeperTest, ANameSlidesOutFromUnderTheMarkersWithinItsRoom) {
    const Rect free{0, 0, 100, 100};
    const Rect label{40, 40, 20, 10};
    struct Case {
        const char* Name;
        Rect Place;
        std::vector<Rect> Markers;
        Vector2 Shift;
    };
    const Case cases[] = {
        {"no marker", free, {}, {0, 0}},
        {"a marker beside it", free, {{61, 40, 10, 10}}, {0, 0}},
        {"a marker over its right end, the least way left", free, {{55, 35, 10, 30}}, {-9, 0}},
        {"a marker over its middle, above it", free, {{45, 37, 8, 14}}, {0, 15}},
        {"two markers, below both", free, {{55, 35, 10, 30}, {28, 35, 10, 30}}, {0, -19}},
        {"markers above, below and over it, against the room's side",
         {20, 20, 60, 60},
         {{35, 35, 22, 20}, {20, 20, 60, 12}, {20, 58, 45, 22}},
         {20, 0}},
        {"no room beside it: it stays", {30, 35, 35, 20}, {{45, 30, 10, 30}}, {0, 0}},
    };
    for (const Case& c : cases) {
        const FreeAreaKeeper::Placement placed = FreeAreaKeeper::Place(label, {0.5f, 0.5f}, c.Place, free, c.Markers);
        EXPECT_TRUE(placed.Shown) << c.Name;
        EXPECT_LT(placed.Shift.distanceToPoint(c.Shift), 1e-4)
            << c.Name << ": " << placed.Shift.x() << ", " << placed.Shift.y();
    }
}

// Wherever the camera stands and however far it zooms, on a tall phone and on a tablet, a name of the plan shows wholly
// in the part of the screen that the buttons leave free and within the place that it names, or not at all.
TEST_F(MapTest, ThePlansNamesKeepToTheFreePartOfTheScreen) {
    StartOnMap({GameLogic::HotspotId::DrivewayRemoveTrash1});
    Click("EstatePlanButton");
    Advance(0.7);
    const char* names[] = {"PlanGarageYard", "PlanOldWell", "PlanHouse", "PlanGarden", "PlanDriveway", "PlanLane"};
    const char* buttons[] = {"Settings", "InboxButtonGroup", "CodexButtonGroup", "Garage", "EstatePlanButton"};
    int kept = 0;
    for (const int width : {432, 720}) {
        ResizeWindow(width, 960);
        for (const auto zoom : {GameLogic::CameraZoomTarget::Default, GameLogic::CameraZoomTarget::Wide}) {
            Camera().TweenZoomTo(zoom);
            Advance(1);
            for (float x = -10; x <= 7; x += 2.8f) {
                for (float y = -27; y <= -4; y += 3.2f) {
                    Camera().MoveToWorldPosition({x, y});
                    Step(2);
                    const Rect screen{0, 0, Screen::Width(), Screen::Height()};
                    const Rect free = WorldRect(Find("FreeArea"));
                    for (const char* name : names) {
                        const Rect tag = WorldRect(Find(name));
                        if (!tag.Overlaps(screen) || Find(name)->opacity() == 0) continue;
                        ++kept;
                        const std::string where = std::string(name) + " at " + std::to_string(x) + ", " +
                                                  std::to_string(y) + ", width " + std::to_string(width);
                        const QRectF place = Find(name)->property("place").toRectF();
                        const Rect within = Rect::FromCorners(ItemToWorld(Find(name)->parentItem(), place.bottomLeft()),
                                                              ItemToWorld(Find(name)->parentItem(), place.topRight()));
                        EXPECT_TRUE(Holds(within, tag)) << where << " out of its place";
                        EXPECT_TRUE(Holds(free, tag))
                            << where << ": free " << free.X << ", " << free.Y << " to " << free.Max().x() << ", "
                            << free.Max().y() << "; tag " << tag.X << ", " << tag.Y << " to " << tag.Max().x() << ", "
                            << tag.Max().y();
                        for (const char* other : buttons) {
                            if (IsActive(Find(other)))
                                EXPECT_FALSE(tag.Overlaps(WorldRect(Find(other)))) << where << ", " << other;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(kept, 60);

    // Over the drive, where the first goal waits, the drive's name shows and not the old well's beside it.
    Camera().TweenZoomTo(GameLogic::CameraZoomTarget::Default);
    Advance(1);
    Camera().ScrollToHotspot(GameLogic::HotspotId::DrivewayRemoveTrash1, nullptr);
    Advance(1.5);
    EXPECT_EQ(Find("PlanOldWell")->opacity(), 0);
    EXPECT_EQ(Find("PlanHouse")->opacity(), 0) << "the house is under the title bar";
    EXPECT_EQ(Find("PlanDriveway")->opacity(), 1);

    // At rest the names stay where they were put, without being placed again.
    const FreeAreaKeeper& keeper = *RequireComponent<FreeAreaKeeper>(Find("PlanDriveway"));
    const int placed = keeper.Placements();
    Step(20);
    EXPECT_EQ(keeper.Placements(), placed);
    Camera().MoveToWorldPosition(Camera().GetCameraPosition() + Vector2(0.5f, 0));
    Step(2);
    EXPECT_GT(keeper.Placements(), placed);
}

// With the gate's goals open and the plan shown, the markers there stand over the drive's name in a phone's window and
// a wide one, wherever the camera looks at them: the name slides out from under them and reads whole.
TEST_F(MapTest, NoMarkerCoversANameOfThePlan) {
    const GameLogic::HotspotId gate[] = {GameLogic::HotspotId::DrivewayGateRemoveFallenTree,
                                         GameLogic::HotspotId::DrivewayGateRemoveGroundDirt,
                                         GameLogic::HotspotId::DrivewayGateClearVellmoorSign};
    StartOnMap({gate[0], gate[1], gate[2]});
    Click("EstatePlanButton");
    Advance(0.7);
    const char* names[] = {"PlanGarageYard", "PlanOldWell", "PlanHouse", "PlanGarden", "PlanDriveway", "PlanLane"};
    int shown = 0;
    for (const auto& [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        for (const GameLogic::HotspotId id : gate) {
            for (const Vector2 aside : {Vector2(0, 0), Vector2(-1, 0), Vector2(1, 0.5f), Vector2(0, -1)}) {
                Camera().MoveToHotspot(id);
                Camera().MoveToWorldPosition(Camera().GetCameraPosition() + aside);
                Step(2);
                for (const char* name : names) {
                    if (Find(name)->opacity() == 0) continue;
                    ++shown;
                    const Rect tag = WorldRect(Find(name));
                    for (const GameLogic::HotspotId marker : gate) {
                        const Rect area = MarkerOf(marker)->TapArea();
                        EXPECT_FALSE(tag.Overlaps(area))
                            << name << " under " << ToString(marker) << " at " << width << "x" << height << ", "
                            << ToString(id) << " + " << aside.x() << ", " << aside.y();
                    }
                }
            }
        }
    }
    EXPECT_GT(shown, 10);
}

} // namespace
} // namespace Client
