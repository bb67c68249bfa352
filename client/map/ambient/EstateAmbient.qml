import QtQuick
import Engine
import Client

// What lives on the estate by itself: butterflies, the named places that the camera goes to, the objects that show
// while the player's state allows, and the stored end poses of animated objects. In the drawing's own pixels.
Item {
    width: 1500
    height: 1400

    UniversalPositionFinder {}
    PermanentAnimationController {}

    // The camera's named places.
    CameraTarget { cameraTargetName: "VellmoorOverview"; x: 780; y: 760 }
    CameraTarget { cameraTargetName: "Gate"; x: 780; y: 1260 }
    CameraTarget { cameraTargetName: "DrivewayTrash1"; x: 900; y: 1100 }
    CameraTarget { cameraTargetName: "KestinFirstAppearance"; x: 860; y: 1230 }
    CameraTarget { cameraTargetName: "DrivewayRemoveGrass"; x: 560; y: 900 }
    CameraTarget { cameraTargetName: "DrivewayStatue"; x: 780; y: 760 }
    CameraTarget { cameraTargetName: "KestinSecondAppearance"; x: 380; y: 480 }
    // Far enough below the top hedge that the opening's first line, which jumps here at the default zoom, sees nothing
    // beyond the estate over the roof.
    CameraTarget { cameraTargetName: "GrandmasHouse"; x: 780; y: 500 }
    CameraTarget { cameraTargetName: "Garage"; x: 230; y: 300 }
    CameraTarget { cameraTargetName: "GardenRightFountain"; x: 1245; y: 330 }

    // While the fair is on, its pennants hang over the gate.
    Item {
        x: 640
        y: 1220
        width: 280
        height: 120
        MapStatefulController {}
        Picture {
            x: 0; y: 0; width: 280; height: 120
            objectName: "FairPennants"
            visible: false
            source: "ambient/fair_pennants"
            MapStatefulBoardEvent { boardEventId: "StrawberryFair" }
        }
    }

    // Butterflies over the garden, the pond and the well.
    Item { id: garden0; x: 1180; y: 380 }
    Item { id: garden1; x: 1320; y: 300 }
    Item { id: garden2; x: 1400; y: 460 }
    Item { id: garden3; x: 1240; y: 520 }
    FlyingButterfly { x: 1218; y: 498; path: [garden0, garden1, garden2, garden3] }
    Item { id: pond0; x: 1230; y: 1080 }
    Item { id: pond1; x: 1380; y: 1020 }
    Item { id: pond2; x: 1420; y: 1180 }
    Item { id: pond3; x: 1260; y: 1220 }
    Item { id: pond4; x: 1160; y: 1150 }
    FlyingButterfly { x: 1138; y: 1128; path: [pond0, pond1, pond2, pond3, pond4] }
    Item { id: well0; x: 180; y: 820 }
    Item { id: well1; x: 320; y: 760 }
    Item { id: well2; x: 260; y: 1000 }
    FlyingButterfly { x: 238; y: 978; path: [well0, well1, well2] }
}
