import QtQuick
import Engine
import Client

// The droplet over a slot, shown while the player picks a slot to decorate. The item is the droplet's tap area, wider
// and taller than the drop, so that a finger finds it wherever the bob has taken the drop. The bob places the drop by
// its foot relative to the area's foot (both pivots stand there), and lifts it between 12 and 26 above it.
Item {
    id: droplet

    property alias slotNumber: spot.slotNumber
    readonly property alias spot: spot
    signal tapped(int slotIndex)

    objectName: "DecorationDroplet" + slotNumber
    x: 15
    y: -142
    width: 110
    height: 124
    transformOrigin: Item.Bottom
    SceneObject.hitTarget: true

    DecorationSpotClickable { id: spot; onClicked: slotIndex => droplet.tapped(slotIndex) }
    Picture {
        id: drop
        objectName: "DropletPicture"
        width: 80
        height: 80
        source: "decorations/droplet"
        transformOrigin: Item.Bottom
        TweenAnimation {
            autoPlay: true
            kind: TweenAnimation.Move
            from: Qt.vector2d(0, 12)
            to: Qt.vector2d(0, 26)
            loops: -1
            yoyo: true
            options { duration: 0.6; ease: Easing.InOutSine }
        }
    }
}
