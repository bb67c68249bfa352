import QtQuick
import Engine
import Client

// The droplet over a slot, shown while the player picks a slot to decorate.
Item {
    id: droplet

    property alias slotNumber: spot.slotNumber
    readonly property alias spot: spot
    signal tapped(int slotIndex)

    objectName: "DecorationDroplet" + slotNumber
    x: 30
    y: -70
    width: 80
    height: 80
    SceneObject.hitTarget: true

    DecorationSpotClickable { id: spot; onClicked: slotIndex => droplet.tapped(slotIndex) }
    Picture {
        id: drop
        width: droplet.width
        height: droplet.height
        source: "decorations/droplet"
        transformOrigin: Item.Bottom
        TweenAnimation {
            autoPlay: true
            kind: TweenAnimation.Move
            from: Qt.vector2d(0, 0)
            to: Qt.vector2d(0, 14)
            loops: -1
            yoyo: true
            options { duration: 0.6; ease: Easing.InOutSine }
        }
    }
}
