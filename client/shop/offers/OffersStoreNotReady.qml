import QtQuick
import Engine
import Client

// Said in place of the offers while the store has not started.
Well {
    width: 860
    height: 300

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 130; source: "icons/warning" }
    BodyText { objectName: "Text"; anchors { left: parent.left; right: parent.right; margins: Theme.gap } y: 175 }
}
