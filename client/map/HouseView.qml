import QtQuick
import Engine
import Client

// The estate: one drawing larger than the screen, seen through the map camera. Its areas hold what the player's
// tasks change, and the hotspots' anchors lie above everything.
Item {
    id: house

    readonly property alias ui: ui
    readonly property alias camera: camera
    readonly property alias planButton: planButton
    /// The part of the screen that the HUD's buttons leave free, where the plan's names keep.
    property Item freeArea: null

    objectName: "House"
    anchors.fill: parent

    MapCamera { id: camera; content: map; contentOrigin: Qt.vector2d(-10, -4); pixelsPerUnit: 100; freeArea: house.freeArea; sideButtons: offersColumn }
    VellmoorHandler { topLeftMarker: topLeftMarker; botRightMarker: botRightMarker }
    HotspotController { visualTemplate: HotspotVisualTemplate {} }
    DebrisController {}
    MapVisibilityController { mapParent: map }
    PlaceholderMapToggle { objectToToggle: placeholderMap }
    VellmoorUi { id: ui; offersPane: offersPlace; elements: [planButtonElement] }
    ScreenHudButtons { screen: "ToDo" }

    // What lies beyond the estate's hedges, and what a press on the map lands on.
    Rectangle {
        objectName: "Countryside"
        anchors.fill: parent
        color: "#7fae4c"
        SceneObject.hitTarget: true
    }

    Item {
        id: map
        objectName: "Map"
        // Tall and wide enough that the camera, zoomed out as far as it goes, still sees only the estate.
        width: 1700
        height: 2300
        transformOrigin: Item.TopLeft

        // In pixels of the drawing: more than one pixel of the screen, however far the camera zooms out.
        readonly property real underlap: 4

        Item { id: topLeftMarker; objectName: "TopLeftMarker"; x: 0; y: 0 }
        Item { id: botRightMarker; objectName: "BottomRightMarker"; x: map.width; y: map.height }

        // The countryside around the estate, hedged fields and meadows in a checkerboard, far enough out that a scroll
        // to a place by the estate's edge, zoomed out as far as the camera goes, still looks at fields.
        Countryside {
            id: surroundings
            objectName: "Surroundings"
            x: -2000
            y: -2000
            width: columns * tile
            height: rows * tile
            columns: 6
            rows: 6
            tile: 1000
            sources: ["map/countryside_meadow", "map/countryside_fields"]
            // The tiles that the estate's own ground covers whole are left out.
            covered: Qt.rect(-x, -y, map.width, map.height)
            Item { objectName: "SurroundingsTopLeft"; x: 0; y: 0 }
            Item { objectName: "SurroundingsBottomRight"; x: surroundings.width; y: surroundings.height }
        }

        // Each piece of the ground reaches a little under the pieces drawn after it, the east lawn and the lane: where
        // two edges meet between two pixels, each covers only part of that row, and the countryside would show through.
        Picture { objectName: "Ground"; width: 1500 + map.underlap; height: 1400 + map.underlap; source: "map/estate_ground"; preserveAspect: false }
        Picture { objectName: "EastLawn"; x: 1500; width: 200; height: 1400 + map.underlap; source: "map/estate_east"; preserveAspect: false }

        // Beyond the gate: the lane, its fields and the stream.
        Item {
            objectName: "Lane"
            anchors.fill: parent
            Picture { objectName: "LaneGround"; y: 1400; width: 1700; height: 900; source: "map/estate_lane"; preserveAspect: false }
            Picture { objectName: "LaneTreeWest"; x: 40; y: 1560; width: 190; height: 220; source: "map/tree" }
            Picture { objectName: "LaneTreeEast"; x: 1460; y: 1540; width: 190; height: 220; source: "map/tree" }
            Picture { objectName: "LaneSapling"; x: 980; y: 1950; width: 120; height: 120; source: "map/small_tree" }
            Picture { objectName: "LaneGrass"; x: 610; y: 2120; width: 160; height: 90; source: "map/grass_patch" }
            Picture { objectName: "LaneLog"; x: 1180; y: 1700; width: 150; height: 66; source: "map/log" }
        }

        Item {
            objectName: "GarageYard"
            anchors.fill: parent
            Picture { objectName: "GarageBuilding"; x: 70; y: 150; width: 320; height: 260; source: "map/garage" }
            Picture { objectName: "GarageTree"; x: 0; y: 360; width: 150; height: 180; source: "map/tree" }
        }

        Item {
            objectName: "OldWell"
            anchors.fill: parent
            Picture { objectName: "Well"; x: 120; y: 760; width: 200; height: 220; source: "map/old_well" }
            Picture { objectName: "WellLog"; x: 290; y: 960; width: 170; height: 76; source: "map/log" }
            Picture { objectName: "WellTree"; x: 20; y: 960; width: 170; height: 200; source: "map/tree" }
        }

        Item {
            objectName: "Garden"
            anchors.fill: parent
            Picture { objectName: "GardenBeds"; x: 1110; y: 90; width: 380; height: 500; source: "map/garden" }
            Picture { objectName: "GardenFence"; x: 1170; y: 470; width: 240; height: 150; source: "map/garden_fence" }
            Picture { objectName: "GardenTree"; x: 1320; y: 640; width: 170; height: 200; source: "map/tree" }
        }

        Item {
            objectName: "VellmoorStairs"
            anchors.fill: parent
            Picture { objectName: "Manor"; x: 500; y: 90; width: 560; height: 460; source: "map/house" }
            Item {
                objectName: "VellmoorStairsRemoveTrashDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "VellmoorStairsRemoveTrash" }
                DebrisDefinition { debrisItems: [DebrisItem { target: stairsTrash; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: stairsTrash; objectName: "StairsTrash"; x: 700; y: 470; width: 140; height: 90; source: "map/stairs_trash" }
            }
        }

        Item {
            objectName: "Driveway"
            anchors.fill: parent
            Item {
                objectName: "DrivewayRemoveTrash1Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayRemoveTrash1" }
                DebrisDefinition { debrisItems: [DebrisItem { target: trash1Bags; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: trash1Bags; objectName: "Trash1Bags"; x: 560; y: 880; width: 160; height: 120; source: "map/trash_bags" }
            }
            Item {
                objectName: "DrivewayRemoveTreeDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayRemoveTree" }
                DebrisDefinition { debrisItems: [DebrisItem { target: fallenSapling; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: fallenSapling; objectName: "FallenSapling"; x: 850; y: 470; width: 140; height: 140; source: "map/small_tree" }
            }
            Item {
                objectName: "DrivewayRemoveLeaves1Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayRemoveLeaves1" }
                DebrisDefinition { debrisItems: [DebrisItem { target: leaves1; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: leaves1; objectName: "Leaves1"; x: 440; y: 640; width: 180; height: 90; source: "map/leaves" }
            }
            Item {
                objectName: "DrivewayRemoveGrassDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayRemoveGrass" }
                DebrisDefinition { debrisItems: [DebrisItem { target: drivewayGrass; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: drivewayGrass; objectName: "DrivewayGrass"; x: 1090; y: 760; width: 180; height: 110; source: "map/grass_patch" }
            }
            Item {
                objectName: "DrivewayRemoveLeaves2Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayRemoveLeaves2" }
                DebrisDefinition { debrisItems: [DebrisItem { target: leaves2; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: leaves2; objectName: "Leaves2"; x: 1030; y: 620; width: 180; height: 90; source: "map/leaves" }
            }
            Item {
                objectName: "DrivewayPrepareFlowerbed1Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayPrepareFlowerbed1" }
                DebrisDefinition { debrisItems: [DebrisItem { target: flowerbed1Weeds; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }, DebrisItem { target: flowerbed1Soil; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: flowerbed1Weeds; objectName: "Flowerbed1Weeds"; x: 470; y: 600; width: 190; height: 90; source: "map/flowerbed_empty" }
                Picture { id: flowerbed1Soil; objectName: "Flowerbed1Soil"; x: 470; y: 600; width: 190; height: 90; source: "map/flowerbed_ready" }
            }
            Item {
                objectName: "DrivewayPlantFlower1Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayPlantFlower1" }
                DebrisDefinition { debrisItems: [DebrisItem { target: flowerbed1Flowers; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: flowerbed1Flowers; objectName: "Flowerbed1Flowers"; x: 470; y: 560; width: 190; height: 110; source: "map/flowers" }
            }
            Item {
                objectName: "DrivewayPrepareFlowerbed2Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayPrepareFlowerbed2" }
                DebrisDefinition { debrisItems: [DebrisItem { target: flowerbed2Weeds; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }, DebrisItem { target: flowerbed2Soil; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: flowerbed2Weeds; objectName: "Flowerbed2Weeds"; x: 900; y: 600; width: 190; height: 90; source: "map/flowerbed_empty" }
                Picture { id: flowerbed2Soil; objectName: "Flowerbed2Soil"; x: 900; y: 600; width: 190; height: 90; source: "map/flowerbed_ready" }
            }
            Item {
                objectName: "DrivewayPlantFlower2Debris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayPlantFlower2" }
                DebrisDefinition { debrisItems: [DebrisItem { target: flowerbed2Flowers; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: flowerbed2Flowers; objectName: "Flowerbed2Flowers"; x: 900; y: 560; width: 190; height: 110; source: "map/flowers" }
            }
            Item {
                objectName: "DrivewayFixPavementDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayFixPavement" }
                DebrisDefinition { debrisItems: [DebrisItem { target: pavementCracked; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }, DebrisItem { target: pavementFixed; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: pavementCracked; objectName: "PavementCracked"; x: 670; y: 1010; width: 220; height: 90; source: "map/pavement_cracked" }
                Picture { id: pavementFixed; objectName: "PavementFixed"; x: 670; y: 1010; width: 220; height: 90; source: "map/pavement_fixed" }
            }
            Item {
                objectName: "TaskGroupAntiqueDealerVan"
                anchors.fill: parent
            }
            Picture { objectName: "FixableAntiqueDealerVan"; x: 150; y: 470; width: 250; height: 152; source: "map/van" }
        }

        Item {
            objectName: "HotspotTaskGroup2"
            anchors.fill: parent
            Picture { objectName: "Statue"; x: 700; y: 580; width: 160; height: 192; source: "map/statue" }
            Item {
                objectName: "DrivewayStatueRemoveBranchesDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayStatueRemoveBranches" }
                DebrisDefinition { debrisItems: [DebrisItem { target: statueBranches; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: statueBranches; objectName: "StatueBranches"; x: 640; y: 760; width: 180; height: 90; source: "map/branches" }
            }
            Item {
                objectName: "DrivewayStatueRemoveWoodClutterDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayStatueRemoveWoodClutter" }
                DebrisDefinition { debrisItems: [DebrisItem { target: statueWoodClutter; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: statueWoodClutter; objectName: "StatueWoodClutter"; x: 760; y: 770; width: 200; height: 110; source: "map/wood_clutter" }
            }
            Item {
                objectName: "DrivewayStatueCleanUpDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayStatueCleanUp" }
                DebrisDefinition { debrisItems: [DebrisItem { target: statueMoss; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: statueMoss; objectName: "StatueMoss"; x: 700; y: 580; width: 160; height: 192; source: "map/statue_moss" }
            }
            Item {
                objectName: "DrivewayStatueRemoveTarpaulinDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayStatueRemoveTarpaulin" }
                DebrisDefinition { debrisItems: [DebrisItem { target: statueTarpaulin; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: statueTarpaulin; objectName: "StatueTarpaulin"; x: 700; y: 576; width: 160; height: 190; source: "map/tarpaulin" }
            }
            Item {
                objectName: "DrivewayStatuePlantFlowersDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayStatuePlantFlowers" }
                DebrisDefinition { debrisItems: [DebrisItem { target: statueFlowers; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: statueFlowers; objectName: "StatueFlowers"; x: 685; y: 770; width: 190; height: 110; source: "map/flowers" }
            }
        }

        Item {
            objectName: "DrivewayGate"
            anchors.fill: parent
            Picture { objectName: "Gate"; x: 570; y: 1170; width: 420; height: 220; source: "map/gate" }
            Item {
                objectName: "DrivewayGateRemoveLongGrassDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayGateRemoveLongGrass" }
                DebrisDefinition { debrisItems: [DebrisItem { target: gateLongGrass; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: gateLongGrass; objectName: "GateLongGrass"; x: 430; y: 1090; width: 260; height: 140; source: "map/long_grass" }
            }
            Item {
                objectName: "DrivewayGateRemoveFallenTreeDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayGateRemoveFallenTree" }
                DebrisDefinition { debrisItems: [DebrisItem { target: gateFallenTree; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: gateFallenTree; objectName: "GateFallenTree"; x: 780; y: 1040; width: 300; height: 130; source: "map/fallen_tree" }
            }
            Item {
                objectName: "DrivewayGateRemoveGroundDirtDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayGateRemoveGroundDirt" }
                DebrisDefinition { debrisItems: [DebrisItem { target: gateGroundDirt; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: gateGroundDirt; objectName: "GateGroundDirt"; x: 1000; y: 1190; width: 200; height: 110; source: "map/ground_dirt" }
            }
            Item {
                objectName: "DrivewayGateClearVellmoorSignDebris"
                anchors.fill: parent
                SceneObject.tag: "DebrisGroup"
                DebrisToHotspotBinder { hotspotId: "DrivewayGateClearVellmoorSign" }
                DebrisDefinition { debrisItems: [DebrisItem { target: signDirty; action: DebrisAction.RemoveWithAnimation; delayBeforeNext: 0.3 }, DebrisItem { target: signClean; action: DebrisAction.AddWithAnimation; delayBeforeNext: 0.3 }] }
                Picture { id: signDirty; objectName: "SignDirty"; x: 670; y: 1110; width: 220; height: 100; source: "map/sign_dirty" }
                Picture { id: signClean; objectName: "SignClean"; x: 670; y: 1110; width: 220; height: 100; source: "map/sign_clean" }
            }
        }

        Item {
            id: placeholderMap
            objectName: "PlaceholderMap"
            anchors.fill: parent
        }

        EstateDecorations { id: estateDecorations }

        // The estate's plan with the names of its areas, which the plan button fades over the map by halves: half seen,
        // wholly seen, gone.
        Picture {
            id: estatePlan
            objectName: "EstatePlan"
            width: map.width
            height: map.height
            source: "map/estate_plan"
            preserveAspect: false
            color: Qt.rgba(1, 1, 1, 0)
        }
        EstateAmbient {}
        EstateCharacters {}

        // The names of the areas that the plan rings, each with the part of the drawing that it names, where it keeps
        // in view while the buttons leave room. Where they stand at first, they are clear of the title bar where the
        // camera stops at the top. They lie over what lives on the estate, so that no butterfly or character crosses
        // a name.
        Item {
            objectName: "EstatePlanNames"
            anchors.fill: parent
            PlanLabel { id: garageName; objectName: "PlanGarageYard"; x: 125; y: 490; textKey: "EstatePlan_GarageYard"; place: Qt.rect(0, 140, 470, 500); freeArea: house.freeArea }
            PlanLabel { id: wellName; objectName: "PlanOldWell"; x: 140; y: 725; textKey: "EstatePlan_OldWell"; place: Qt.rect(0, 680, 470, 500); freeArea: house.freeArea }
            PlanLabel { id: houseName; objectName: "PlanHouse"; x: 670; y: 130; textKey: "EstatePlan_House"; place: Qt.rect(500, 90, 560, 470); freeArea: house.freeArea }
            PlanLabel { id: gardenName; objectName: "PlanGarden"; x: 1190; y: 130; textKey: "EstatePlan_Garden"; place: Qt.rect(1100, 90, 600, 760); freeArea: house.freeArea }
            PlanLabel { id: drivewayName; objectName: "PlanDriveway"; x: 1060; y: 1060; textKey: "EstatePlan_Driveway"; place: Qt.rect(400, 560, 900, 840); freeArea: house.freeArea }
            PlanLabel { id: laneName; objectName: "PlanLane"; x: 445; y: 1600; textKey: "EstatePlan_Lane"; place: Qt.rect(0, 1400, 1700, 900); freeArea: house.freeArea }
        }

        // The anchors of the hotspots: each marker stands on its bottom left corner. While the player decorates, the
        // markers make way for the droplets of the slots.
        Item {
            objectName: "Hotspots"
            anchors.fill: parent
            visible: !estateDecorations.editing

            HotspotAnchor { hotspot: "DrivewayRemoveTrash1"; x: 600; y: 890 }
            HotspotAnchor { hotspot: "DrivewayRemoveTree"; x: 915; y: 545 }
            HotspotAnchor { hotspot: "VellmoorStairsRemoveTrash"; x: 730; y: 480 }
            HotspotAnchor { hotspot: "DrivewayGateRemoveLongGrass"; x: 520; y: 1100 }
            HotspotAnchor { hotspot: "DrivewayGateRemoveFallenTree"; x: 890; y: 1050 }
            HotspotAnchor { hotspot: "DrivewayGateRemoveGroundDirt"; x: 1060; y: 1200 }
            HotspotAnchor { hotspot: "DrivewayGateClearVellmoorSign"; x: 740; y: 1115 }
            HotspotAnchor { hotspot: "DrivewayRemoveLeaves1"; x: 440; y: 650 }
            HotspotAnchor { hotspot: "DrivewayRemoveGrass"; x: 1140; y: 770 }
            HotspotAnchor { hotspot: "DrivewayRemoveLeaves2"; x: 1080; y: 630 }
            HotspotAnchor { hotspot: "DrivewayPrepareFlowerbed1"; x: 525; y: 610 }
            HotspotAnchor { hotspot: "DrivewayPlantFlower1"; x: 525; y: 610 }
            HotspotAnchor { hotspot: "DrivewayPrepareFlowerbed2"; x: 955; y: 610 }
            HotspotAnchor { hotspot: "DrivewayPlantFlower2"; x: 955; y: 610 }
            HotspotAnchor { hotspot: "DrivewayStatueRemoveBranches"; x: 700; y: 800 }
            HotspotAnchor { hotspot: "DrivewayStatueRemoveWoodClutter"; x: 840; y: 780 }
            HotspotAnchor { hotspot: "DrivewayStatueRemoveTarpaulin"; x: 740; y: 610 }
            HotspotAnchor { hotspot: "DrivewayStatueCleanUp"; x: 740; y: 640 }
            HotspotAnchor { hotspot: "DrivewayStatuePlantFlowers"; x: 745; y: 790 }
            HotspotAnchor { hotspot: "DrivewayFixPavement"; x: 740; y: 1020 }
            HotspotAnchor { hotspot: "DrivewayUnlockGardenRight"; x: 1230; y: 590 }
        }
    }

    SpeechBubbles {}

    Item {
        objectName: "EstatePlanToggle"
        MapOverlayToggle {
            id: planToggle
            spriteRenderers: [estatePlan]
            legendRenderers: [
                garageName.tag, garageName.name, wellName.tag, wellName.name, houseName.tag, houseName.name,
                gardenName.tag, gardenName.name, drivewayName.tag, drivewayName.name, laneName.tag, laneName.name
            ]
        }
    }

    // Over the garage's button, where the thumb of a hand that holds the phone reaches. It comes and goes with the
    // house view's interface. It shows the plan's step at once, as the plan takes a moment to fade: lit while the plan
    // shows, with one pip for half seen and two for whole.
    RoundButton {
        id: planButton
        objectName: "EstatePlanButton"
        anchors { right: parent.right; rightMargin: 60; bottom: parent.bottom; bottomMargin: 320 }
        tone: planToggle.mapState > 0 ? Theme.gold : Theme.wood
        symbol: "map/plan_symbol"
        tweened.onPressed: planToggle.ToggleOverlayMap()

        UiElement { id: planButtonElement }
        Row {
            objectName: "EstatePlanSteps"
            visible: planToggle.mapState > 0
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 7

            Repeater {
                model: 2
                Plate {
                    width: 18
                    height: 18
                    radius: 9
                    borderWidth: 3
                    borderColor: Theme.gold.edge
                    color: index < planToggle.mapState ? Theme.paper : Theme.gold.dark
                }
            }
        }
    }

    // The offers side panel stands here: down the left side, below the title bar and the maintenance notice, over the
    // map and under the HUD. The shop puts its panel into it.
    Column {
        id: offersPlace
        objectName: "OffersSidePanelPlace"
        x: 28
        y: 420
        spacing: Theme.gap

        OffersSidePanelColumn { id: offersColumn }
    }
}
