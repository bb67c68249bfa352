import QtQuick
import Engine
import Client

// One hotspot of the developer menu's list, with the button that opens it.
Item {
    width: 600
    height: 70

    HotspotListEntry { id: entry; labelField: label; buttonText: buttonLabel }
    Label { id: label; width: 380; height: parent.height; fontSize: 26; color: Theme.ink }
    Item {
        x: 400
        width: 200
        height: parent.height
        SceneObject.hitTarget: true
        PointerEvents { onClicked: entry.ActivateHotspot() }
        Label { id: buttonLabel; anchors.fill: parent; fontSize: 26; color: Theme.ink; text: "Open" }
    }
}
