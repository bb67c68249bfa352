import QtQuick
import Engine
import Kit

// What shows over everything while the game waits: the sign of a poor connection, and the spinner of a purchase.
Item {
    anchors.fill: parent

    ShowConnectionError { connectionErrorIndicator: indicator }
    FullscreenLoading { bg: shade; rotator: spinner }

    Slab {
        id: indicator
        objectName: "ConnectionIndicator"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        width: notice.width + 2 * Theme.gap
        height: 92
        radius: height / 2
        tone: Theme.red
        visible: false

        Row {
            id: notice
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            spacing: Theme.smallGap

            Icon { anchors.verticalCenter: parent.verticalCenter; source: "icons/warning"; size: 56 }
            OutlinedText { anchors.verticalCenter: parent.verticalCenter; textKey: "Connection_Unstable"; tone: Theme.red }
        }
    }

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.overlay
        opacity: 0.6
        visible: false
        SceneObject.hitTarget: true
    }
    Symbol { id: spinner; objectName: "Spinner"; anchors.centerIn: parent; source: "symbols/refresh"; size: 180; visible: false }
}
