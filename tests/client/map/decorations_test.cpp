// The decoration slots and their popups, played by pointer on the real map.
#include "client/board/controller/engine_board_controller.h"
#include "client/map/ambient/universal_position_finder.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/map/decorations/decoration_info_popup.h"
#include "client/map/decorations/decoration_selection_popup.h"
#include "client/map/decorations/decoration_visuals.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/map_popups.h"
#include "client/ui/hud/navigation_controller.h"
#include "engine/graphics/picture.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "tests/client/map/estate_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

DecorationId Id(const char* name) {
    return DecorationId::FromString(name);
}

// Editing goes through the modes of one popup: first a slot is picked by its droplet, then a
// decoration is chosen for it, and confirming leads back to picking. The info popup opens the same
// popup in a third mode that only previews. The tests compare what the map shows with what the
// progress stores.
class DecorationsTest : public EstateTest {
protected:
    /// A player who won two of the lawn's decorations and one of the stairs'.
    void StartWithDecorations(const Change& more = {}) {
        // The change is copied into the lambda, so it does not depend on how long the argument
        // lives.
        StartOnTheMap([more](PlayerModel& player) {
            for (const char* won : {"StrawberryCart", "FlowerCart", "LanternPair"}) {
                player.ProgressState->AddNewDecoration(Id(won));
            }
            // Most tests pass no change, and an empty one must not be called.
            if (more) more(player);
        });
    }

    static DecorationController& Decorations() { return *DecorationController::Singleton(); }
    DecorationSelectionPopup& Popup() const { return *Find<DecorationSelectionPopup>("DecorationSelectionPopup"); }
    std::vector<QQuickItem*> Choices() const { return AllShown(Find("DecorationChoices"), "DecorationChoice"); }

    /// From the HUD, once the camera has come to rest over the nearest droplet.
    void EnterEditing() {
        Click("Decoration");
        Advance(MapCamera::ScrollSeconds + 0.2);
    }
    void OpenSlot(const char* droplet) {
        Click(droplet);
        Step(2);
    }

    /// Which of the slot's objects show, by decoration.
    std::vector<std::string> ShownInSlot(int slotNumber) const {
        // The result follows the fixed order of the names below, so it can be compared directly.
        // None is in the list too: an empty result means that even the object for the empty slot
        // is hidden.
        std::vector<std::string> shown;
        for (const char* id :
             {"None", "StrawberryCart", "FlowerCart", "GardenBench", "FairBunting", "LanternPair", "PottedTopiary"}) {
            const QString name = QString("Decoration%1%2").arg(id).arg(slotNumber);
            // A slot need not have an object for each decoration, so a missing one is skipped like
            // a hidden one.
            if (FindObject(name) && IsActive(FindObject(name))) shown.emplace_back(id);
        }
        return shown;
    }
    // Gives null for an unknown name, which ShownInSlot relies on. The search must include hidden
    // objects, as whether they show is only asked afterwards.
    QQuickItem* FindObject(const QString& name) const {
        for (QQuickItem* item : FindAllInScene<QQuickItem>(Search::All)) {
            if (item->objectName() == name) return item;
        }
        return nullptr;
    }
};

TEST_F(DecorationsTest, ADecorationIsChosenTriedStoredAndShownAfterARestart) {
    StartWithDecorations();
    // A slot with nothing stored shows nothing at all, not even its object for None.
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{});
    EXPECT_FALSE(Shows("DecorationDroplet1"));

    EnterEditing();
    EXPECT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::decorationSelectionMenuTag));
    EXPECT_TRUE(Shows("DecorationDroplet1"));
    EXPECT_TRUE(Shows("DecorationDroplet2"));
    EXPECT_FALSE(Shows("DecorationDroplet3")) << "the player owns nothing for the garden";
    EXPECT_FALSE(Shows("Garage")) << "the HUD makes room for the map";
    for (const char* hidden : {"OffersSidePanelPlace", "EstatePlanButton"}) EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_FALSE(MapCamera::Instance()->IsDisabledFor(MapCamera::Holder::Menus)) << "slots are picked on the map";

    OpenSlot("DecorationDroplet1");
    EXPECT_EQ(Popup().Mode(), DecorationMenuMode::ChooseDecorativeElement);
    ASSERT_EQ(Choices().size(), 3u) << "None, then what the player owns, in the scene's order";
    EXPECT_FALSE(Shows("DecorationDroplet1"));
    // The camera is free while a slot is picked and held while a decoration is chosen, so that the
    // chosen slot stays in view.
    EXPECT_TRUE(MapCamera::Instance()->IsDisabledFor(MapCamera::Holder::Menus));

    // Index 0 is None, 1 the strawberry cart and 2 the flower cart.
    Click(Choices()[1]);
    Step();
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"StrawberryCart"});
    Click(Choices()[2]);
    Step();
    // Trying another decoration replaces the first one; the two never show together.
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"FlowerCart"});
    // The progress counts slots from zero, so index 0 is the slot of DecorationDroplet1.
    EXPECT_EQ(Progress().GetDecorationInSlot(0), ProgressState::DecorationNone) << "trying stores nothing";
    Screenshot("decoration_choice");

    Click("DecorationConfirm");
    Step();
    EXPECT_EQ(Progress().GetDecorationInSlot(0), Id("FlowerCart"));
    EXPECT_EQ(Popup().Mode(), DecorationMenuMode::SelectDecorationSlot) << "the popup stays for the next slot";
    EXPECT_TRUE(Shows("DecorationDroplet1"));

    // While a slot is being picked, going back ends editing altogether and brings the HUD back.
    Click("DecorationBack");
    Advance(0.5);
    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_FALSE(Shows("DecorationDroplet1"));
    for (const char* shown : {"Garage", "OffersSidePanelPlace", "EstatePlanButton"}) EXPECT_TRUE(Shows(shown)) << shown;

    // After the restart the slot can only be filled from stored progress, which shows that
    // confirming saved the choice.
    Restart();
    LookAtTheDrive();
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"FlowerCart"});
}

TEST_F(DecorationsTest, EveryWayOutOfASlotThatStoresNothingPutsItsDecorationBack) {
    StartWithDecorations();
    // Each way out carries a name, which the checks below print to tell which of them failed.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"cancel", [&] { Click("DecorationCancel"); }},
        {"back key", [&] { PressBackKey(); }},
    };
    for (const auto& [way, leave] : ways) {
        // Editing starts anew from the HUD each time, so the second round also shows that the
        // first way out left the game usable.
        EnterEditing();
        OpenSlot("DecorationDroplet2");
        // For this slot the player owns only the lanterns, so the choices are None at index 0 and
        // the lanterns at 1.
        Click(Choices()[1]);
        Step();
        ASSERT_EQ(ShownInSlot(2), std::vector<std::string>{"LanternPair"}) << way;

        leave();
        Advance(0.5);
        EXPECT_EQ(ShownInSlot(2), std::vector<std::string>{}) << way;
        EXPECT_EQ(Progress().GetDecorationInSlot(1), ProgressState::DecorationNone) << way;
        // Unlike confirming, leaving a slot this way closes the popup instead of returning to the
        // picking of slots.
        EXPECT_FALSE(Menus().HasMenuOpen()) << way;
        EXPECT_FALSE(Shows("DecorationDroplet2")) << way;
        EXPECT_TRUE(Shows("Garage")) << way;
        EXPECT_FALSE(MapCamera::Instance()->IsDisabledFor(MapCamera::Holder::Menus)) << way;
    }
}

TEST_F(DecorationsTest, TheTasksMarkersMakeWayForTheDropletsWhileThePlayerDecorates) {
    StartWithDecorations(
        [](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTrash1); });
    QQuickItem* markers = Find("Hotspots");
    // Without a marker under this item, the checks of its visibility would say nothing about
    // tasks.
    ASSERT_NE(GetComponentInChildren<HotspotMapIdentifier>(markers), nullptr) << "an open task shows its marker";
    EXPECT_TRUE(markers->isVisible());

    EnterEditing();
    EXPECT_FALSE(markers->isVisible()) << "picking a slot";
    OpenSlot("DecorationDroplet1");
    EXPECT_FALSE(markers->isVisible()) << "choosing a decoration";
    Click("DecorationCancel");
    Advance(0.5);
    EXPECT_TRUE(markers->isVisible()) << "after cancel";

    // The second round leaves without opening a slot, so the markers must come back from either
    // mode.
    EnterEditing();
    Click("DecorationBack");
    Advance(0.5);
    EXPECT_TRUE(markers->isVisible()) << "after back";
}

TEST_F(DecorationsTest, ATapAnywhereOnADropletOpensItsSlotWhereverItsBobHasTakenIt) {
    StartWithDecorations();
    // Across the drop, the tip and the foot included, at moments of the bob a fifth of its swing apart.
    const std::pair<float, float> points[] = {{0, 0}, {0, -0.2f}, {0, -0.36f}, {-0.2f, 0.1f}, {0.2f, 0.1f}, {0, 0.32f}};
    for (int moment = 0; moment < 5; ++moment) {
        for (const auto& [across, down] : points) {
            EnterEditing();
            // The five moments lie at 0, 0.12, 0.24, 0.36 and 0.48 s after editing has begun and
            // the camera has come to rest.
            Advance(0.12 * moment);
            // The rectangle is read only after the clock has moved, since the droplet bobs and an
            // earlier one would no longer match the picture.
            const Rect drop = WorldRect(Find("DecorationDroplet1")->findChild<QQuickItem*>("DropletPicture"));
            // World coordinates grow upwards, hence the minus sign. For a drop 100 high, a share
            // of 0.32 gives a point 32 below its centre.
            Click(drop.Center() + Vector2(across * drop.Width, -down * drop.Height));
            Step(2);
            EXPECT_EQ(Popup().Mode(), DecorationMenuMode::ChooseDecorativeElement)
                << "at " << across << ", " << down << " of the drop, " << moment << " fifths into its bob";
            Click("DecorationCancel");
            Advance(0.5);
            // The next round begins at the HUD, so going on with an open menu would make every
            // later tap fail for the wrong reason.
            ASSERT_FALSE(Menus().HasMenuOpen());
        }
    }
}

TEST_F(DecorationsTest, TheInfoPopupPreviewsADecorationInItsSlotUntilThePlayerGoesBack) {
    StartWithDecorations(
        [](PlayerModel& player) { player.ProgressState->SetDecorationToSlot(Id("StrawberryCart"), 0); });
    ShowDecorationInfoPopup(Menus(), Player().Config().Decorations[Id("FlowerCart")]);
    Advance(0.5);
    Screenshot("decoration_info");
    EXPECT_EQ(Find<Engine::Label>("DecorationDescription")->Text(), "Brings the colours of the market to the drive.");

    Click("ShowDecoration");
    // The preview scrolls the camera to the slot first; the extra half second lets the popup come
    // in.
    Advance(MapCamera::ScrollSeconds + 0.5);
    EXPECT_EQ(Popup().Mode(), DecorationMenuMode::PreviewDecorativeElement);
    // The previewed decoration takes the place of the stored one on the map only, although the
    // player has both.
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"FlowerCart"});
    for (const char* hidden : {"Garage", "OffersSidePanelPlace", "EstatePlanButton"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_TRUE(Shows("DecorationBack"));
    // A preview offers no way to store the decoration, only the way back.
    EXPECT_FALSE(Shows("DecorationConfirm"));

    Click("DecorationBack");
    Advance(0.5);
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"StrawberryCart"});
    EXPECT_FALSE(Menus().HasMenuOpen());
    for (const char* shown : {"Garage", "OffersSidePanelPlace", "EstatePlanButton"}) EXPECT_TRUE(Shows(shown)) << shown;
}

// A decoration won on a board is tried in the house, which the board covers until it has gone.
TEST_F(DecorationsTest, OnABoardTheInfoPopupGoesToTheHouseForThePreviewAndTheWholeHudComesBack) {
    StartWithDecorations();
    Advance(0.5);
    Click("Garage");
    const EngineBoardController& board = *EngineBoardController::Instance();
    // The board must have come in completely before the popup opens over it, so that the preview
    // really starts from a board.
    ASSERT_TRUE(StepUntil([&] { return board.VisualStatus() == MenuStatus::Visible; }, 5));
    ShowDecorationInfoPopup(Menus(), Player().Config().Decorations[Id("FlowerCart")]);
    Advance(0.5);

    Click("ShowDecoration");
    // The board has to leave before the preview can open, and that takes no fixed time here, so
    // the test waits for the menu for up to five seconds.
    ASSERT_TRUE(StepUntil([] { return Menus().OpenMenuTag() == MenuTags::decorationSelectionMenuTag; }, 5))
        << "no preview";
    Advance(0.5);
    EXPECT_FALSE(board.BoardIsVisible());
    EXPECT_EQ(board.VisualStatus(), MenuStatus::Hidden);
    EXPECT_EQ(Popup().Mode(), DecorationMenuMode::PreviewDecorativeElement);
    EXPECT_EQ(ShownInSlot(1), std::vector<std::string>{"FlowerCart"});
    EXPECT_FALSE(Shows("TitleBar"));

    Click("DecorationBack");
    Advance(0.5);
    EXPECT_FALSE(Menus().HasMenuOpen());
    // Going back from the preview ends in the house and not on the board: the house's buttons
    // return, Garage among them, while Back stays hidden.
    for (const char* shown : {"TitleBar", "Garage", "Settings"}) EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_FALSE(Shows("Back"));
}

TEST_F(DecorationsTest, ADecorationThatNoSlotBindsOnlyClosesItsInfoPopup) {
    StartWithDecorations();
    // Only the id is set. No slot of the map binds it, so the lookup of its slot fails and there
    // is no place to preview it.
    DecorationInfo hammock;
    hammock.DecorationId = Id("Hammock");
    ShowDecorationInfoPopup(Menus(), hammock);
    Advance(0.5);
    const Vector2 camera = MapCamera::Instance()->GetCameraPosition();

    Click("ShowDecoration");
    // Waits as long as a real scroll would take, so that a camera that set off by mistake would be
    // caught by the comparison at the end.
    Advance(MapCamera::ScrollSeconds + 0.5);
    EXPECT_TRUE(TakeError("Cannot find slot number for decorationId: Hammock"));
    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_TRUE(Shows("Garage")) << "the HUD stays";
    EXPECT_EQ(MapCamera::Instance()->GetCameraPosition(), camera);
}

TEST_F(DecorationsTest, ASlotWithFewerChoicesThanTheLastLeavesOnlyAsManyButtons) {
    StartWithDecorations();
    EnterEditing();
    OpenSlot("DecorationDroplet1");
    // None, the strawberry cart and the flower cart.
    EXPECT_EQ(Popup().ClonedButtons().size(), 3u);

    // Confirming without a new choice keeps the popup open, so the same popup has to fill its
    // buttons again for the next slot.
    Click("DecorationConfirm");
    Step();
    OpenSlot("DecorationDroplet2");
    EXPECT_EQ(Popup().ClonedButtons().size(), 2u);
    // The first check counts the buttons the popup keeps, this one those that show in the scene. A
    // button left over from the larger slot would be caught by one or the other.
    EXPECT_EQ(Choices().size(), 2u);
    EXPECT_TRUE(Popup().ClonedButtons()[0]->IsSelected()) << "the slot holds nothing, so None is marked";
}

TEST_F(DecorationsTest, EachDecorationsCameraTargetIsTheDropletOfItsSlot) {
    StartWithDecorations();
    UniversalPositionFinder& finder = *UniversalPositionFinder::Instance();
    // Pairs a camera target with a slot number, counted from one as GetSlotWorldPosition expects
    // it. The player has not won the picnic blanket and is not editing, so a target depends
    // neither on ownership nor on the droplets being shown.
    const std::pair<CameraTargetName, int> targets[] = {
        {CameraTargetName::Decoration03, 1}, // the flower cart, on the lawn
        {CameraTargetName::Decoration05, 2}, // the lanterns, beside the house
        {CameraTargetName::Decoration12, 4}, // the picnic blanket, below the well
    };
    for (const auto& [target, slot] : targets) {
        EXPECT_EQ(finder.FindCameraTargetWithName(target), Decorations().GetSlotWorldPosition(slot)) << slot;
    }
}

TEST_F(DecorationsTest, EveryDecorationOfTheGameHasAPictureOnTheMapThatItsObjectShows) {
    StartWithDecorations();
    const DecorationVisuals& visuals = MapDecorationVisuals();
    // Goes through the game's whole configuration, so a decoration added there without a picture
    // on the map fails here under its own id.
    for (const auto& [id, info] : Player().Config().Decorations) {
        EXPECT_TRUE(visuals.DecorationVisual(id)) << id.ToString();
    }
    // An unknown id gives an empty result, not some default picture.
    EXPECT_FALSE(visuals.DecorationVisual(DecorationId::FromString("Unicorn")));

    // Index 0 is slot number 1, hence the 1 at the end of the object's name below. The object must
    // show the same picture that the table gives for its decoration.
    Decorations().ChangeDecorationForSlot(0, DecorationId::FromString("FlowerCart"));
    Step();
    EXPECT_EQ(Find<Picture>("DecorationFlowerCart1")->Source(),
              *visuals.DecorationVisual(DecorationId::FromString("FlowerCart")));
}

} // namespace
} // namespace Client
