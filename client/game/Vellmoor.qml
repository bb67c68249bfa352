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

    // The HUD, which makes way for the story's full scenes (see below).
    Hud {
        id: hud
        vellmoorUi: house.ui
        planButton: house.planButton
        banner: story.bannerParts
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
        bannerFloor: hud.bannerFloor
        alertOnItemBar: alert.coversItemBar
    }
    // What stands at the screen's sides would stand in a full scene's picture, which shows through it: the HUD, and
    // the house view's offers and plan button. They fade out of its way, rather than being switched off, which would
    // stop their services, and let its taps through. The offers' pane is set once, as the house is made.
    // The plan's button makes way for a story banner too, as the HUD's own buttons do.
    Component.onCompleted: {
        for (const item of [hud, house.ui.offersPane, house.planButton])
            item.opacity = Qt.binding(() => story.cutSceneShown || hud.givesWayToBanner(item) ? 0 : 1);
        for (const item of [house.ui.offersPane, house.planButton])
            item.enabled = Qt.binding(() => !story.cutSceneShown && !hud.givesWayToBanner(item));
    }
    // Over the story too: what it says may concern the scene that plays.
    AlertMessage { id: alert; itemBar: board.itemBar }
    ScreenOverlays {}
    DeveloperMenu {}
}
