import QtQuick
import Engine
import Client

// The decoration slots of the estate, in the drawing's own pixels: each slot has an object per decoration that may
// stand there, and a droplet. An empty slot shows the estate as it is. Each decoration's picture is that of
// decoration_visuals.json.
Item {
    id: estate

    /// True while the player decorates.
    readonly property bool editing: decorations.editing

    width: 1500
    height: 1400

    MapController { id: map }
    ScreenHudButtons { screen: "Decoration" }
    DecorationController {
        id: decorations
        slotBinders: [
            strawberryCart.binder, flowerCart.binder, gardenBench.binder, stonePlanter.binder,
            fairBunting.binder, lanterns.binder, topiary.binder,
            birdbath.binder, sundial.binder, gnomes.binder,
            scarecrow.binder, beehive.binder, picnic.binder
        ]
        droplets: [lawnDroplet.spot, stairsDroplet.spot, gardenDroplet.spot, wellDroplet.spot]
        onDecorationSpotClicked: slotIndex => map.DecorationClicked(slotIndex + 1)
    }

    // 1: the lawn on the right of the drive, inside the gate.
    DecorationSlot {
        x: 1130; y: 845
        Decoration { id: strawberryCart; decorationId: "StrawberryCart"; slotNumber: 1 }
        Decoration { id: flowerCart; decorationId: "FlowerCart"; slotNumber: 1 }
        Decoration { id: gardenBench; decorationId: "GardenBench"; slotNumber: 1 }
        Decoration { id: stonePlanter; decorationId: "Spring2022_Decoration_07"; slotNumber: 1 }
        DecorationDroplet { id: lawnDroplet; slotNumber: 1; onTapped: slotIndex => decorations.DecorationSlotClicked(slotIndex) }
    }
    // 2: beside the house, on the way to the garden.
    DecorationSlot {
        x: 1040; y: 250
        Decoration { id: fairBunting; decorationId: "FairBunting"; slotNumber: 2 }
        Decoration { id: lanterns; decorationId: "LanternPair"; slotNumber: 2 }
        Decoration { id: topiary; decorationId: "PottedTopiary"; slotNumber: 2 }
        DecorationDroplet { id: stairsDroplet; slotNumber: 2; onTapped: slotIndex => decorations.DecorationSlotClicked(slotIndex) }
    }
    // 3: the lawn between the garage and the house.
    DecorationSlot {
        x: 370; y: 380
        Decoration { id: birdbath; decorationId: "Birdbath"; slotNumber: 3 }
        Decoration { id: sundial; decorationId: "Sundial"; slotNumber: 3 }
        Decoration { id: gnomes; decorationId: "GnomeFamily"; slotNumber: 3 }
        DecorationDroplet { id: gardenDroplet; slotNumber: 3; onTapped: slotIndex => decorations.DecorationSlotClicked(slotIndex) }
    }
    // 4: below the old well, by the hedge.
    DecorationSlot {
        x: 260; y: 1010
        Decoration { id: scarecrow; decorationId: "Scarecrow"; slotNumber: 4 }
        Decoration { id: beehive; decorationId: "Beehive"; slotNumber: 4 }
        Decoration { id: picnic; decorationId: "PicnicBlanket"; slotNumber: 4 }
        DecorationDroplet { id: wellDroplet; slotNumber: 4; onTapped: slotIndex => decorations.DecorationSlotClicked(slotIndex) }
    }
}
