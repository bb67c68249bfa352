import QtQuick
import Engine
import Client

// The main scene, from the back to the front. It is loaded once a session and its player exist.
Item {
    anchors.fill: parent

    TabletUIScaler {}

    // Services that draw nothing.
    MainPools {}
    GameAudio {}
    OffersManager {}
    RotatingOfferController {}
    AccountScene {}

    // The house.
    HouseView { id: house; freeArea: hud.freeArea }

    // The board.
    BoardView { id: board }

    // The HUD, which makes way for the story's scenes.
    // Faded rather than switched off, which would stop its services.
    Hud {
        id: hud
        vellmoorUi: house.ui
        opacity: story.cutSceneShown ? 0 : 1
        SceneObject.ignoresPointer: story.cutSceneShown
    }

    // The story's banners, which the popups cover.
    Item { id: storyBanners; objectName: "StoryBanners"; anchors.fill: parent }

    // Popups, and what flies over them.
    PopupStack {}
    RewardFlights {
        id: flights
        board: board.controller
        coinsTarget: hud.titleBar.coins
        diamondsTarget: hud.titleBar.diamonds
        experienceTarget: hud.titleBar.level
        energyTarget: hud.titleBar.energy
        pocketTarget: hud.pocket
        boardButtonTarget: hud.garageButton
    }

    Story {
        id: story
        titleBar: hud.titleBar
        chestButton: board.chestButton
        itemBar: board.itemBar
        bannerLayer: storyBanners
    }
    // The house view's offers, which a full scene's picture shows through, make way for it as the HUD does. The pane
    // is set once, as the house is made.
    Component.onCompleted: {
        const offers = house.ui.offersPane;
        offers.opacity = Qt.binding(() => story.cutSceneShown ? 0 : 1);
        offers.enabled = Qt.binding(() => !story.cutSceneShown);
    }
    // Over the story too: what it says may concern the scene that plays.
    AlertMessage {}
    ScreenOverlays {}
    DeveloperMenu {}
}
