import QtQuick
import Engine
import Client

// The story characters of the estate and the places where they stand, in the drawing's own pixels.
Item {
    width: 1500
    height: 1400

    MapCharacterController {
        olvynTemplate: MapCharacter { source: "olvyn" }
        grandmaTemplate: MapCharacter { source: "grandma" }
        kestinTemplate: MapCharacter { source: "kestin" }
    }

    // By the gate. While the gate's tasks are open the two stand in front of it, on the lane: the bubble over a head
    // then has the gate behind it, and not the markers of the tasks beyond the gate.
    CharacterPosition { uniqueId: "DrivewayGateGenericGameplay"; x: 740; y: 1415 }
    CharacterPosition { uniqueId: "DrivewayGateOlvynOpenTheGate"; x: 760; y: 1240 }
    CharacterPosition { uniqueId: "DrivewayGateOlvynInFrontOfTheGate"; x: 700; y: 1420 }
    CharacterPosition { uniqueId: "DrivewayGateKestinInFrontOfTheGate"; x: 860; y: 1420 }
    CharacterPosition { uniqueId: "DrivewayGateRemoveTree"; x: 1090; y: 1085 }
    // Along the drive and round the statue. At the statue she waits in front of its ring, left of the crates: near
    // enough to their marker that a phone's narrow view between the buttons of its two sides holds her beside it and
    // grandma at the house.
    CharacterPosition { uniqueId: "DrivewayRemoveTrash1"; x: 520; y: 960 }
    CharacterPosition { uniqueId: "DrivewayStatue"; x: 720; y: 880 }
    CharacterPosition { uniqueId: "DrivewayStatueEventOlvyn"; x: 690; y: 900 }
    CharacterPosition { uniqueId: "DrivewayStatueEventGrandma"; x: 950; y: 830 }
    CharacterPosition { uniqueId: "DrivewayUpperHalf"; x: 880; y: 640 }
    CharacterPosition { uniqueId: "VellmoorStairsRemoveTrash"; x: 700; y: 600 }
    // The house and the garage. Grandma waits in front of the house, beside the statue: low enough to stand clear of the
    // title bar while the story looks at the first rubbish on the drive, and right of the buttons down the left side
    // when the house view opens.
    CharacterPosition { uniqueId: "GrandmasHouseGrandma"; x: 690; y: 705 }
    CharacterPosition { uniqueId: "GrandmasHouseOlvyn"; x: 560; y: 640 }
    CharacterPosition { uniqueId: "GarageEntrance"; x: 380; y: 470 }
    // The old well and the garden.
    CharacterPosition { uniqueId: "OldWellPathwayOlvyn"; x: 350; y: 900 }
    CharacterPosition { uniqueId: "GardenRightStairs"; x: 1230; y: 620 }
}
