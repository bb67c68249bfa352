import QtQuick
import Engine
import Kit

ToggleBase {
    id: toggle

    implicitWidth: 80
    implicitHeight: 80

    Well { anchors.fill: parent; radius: 20; borderWidth: Theme.outline; borderColor: Theme.cream.edge }
    Picture { anchors.fill: parent; source: "icons/check"; scale: toggle.onAmount }
}
