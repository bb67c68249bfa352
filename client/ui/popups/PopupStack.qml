import QtQuick
import Engine
import Kit

// The layer of a scene in which its popups appear.
Item {
    id: stack

    property alias allowDirectorAccess: controller.allowDirectorAccess
    property alias menus: controller.menus

    objectName: "PopupStack"
    anchors.fill: parent

    MenuController { id: controller; popupContainer: stack; blockingLayer: blocker }
    Item {
        id: blocker
        objectName: "BlockingLayer"
        anchors.fill: parent

        PointerEvents { onClicked: controller.InputInBlockingLayer() }
    }
}
