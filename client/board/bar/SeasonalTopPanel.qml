import QtQuick
import Engine
import Client

// The strip over the board of a running seasonal event: its time left on a dark pill, a badge while it ends soon,
// and its info button. It sits on the top edge of the item bar, which shows no item while the strip is there: a
// selection hides it, and the bar that shows nothing again brings it back.
Slab {
    id: panel

    objectName: "SeasonalInfoPanel"
    width: row.width + 2 * Theme.padding
    height: 92
    radius: height / 2
    tone: Theme.gold
    lip: 6
    gloss: 0
    shadow: 8

    SeasonalEventInfoPanel { id: info; timeRemainingLabel: time; endingSoonGo: endingSoon }

    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -panel.lip / 2
        spacing: Theme.smallGap

        Plate {
            anchors.verticalCenter: parent.verticalCenter
            width: time.implicitWidth + 1.9 * height
            height: 58
            radius: height / 2
            color: Theme.track

            Icon { x: 0.15 * parent.height; anchors.verticalCenter: parent.verticalCenter; size: parent.height * 0.9; source: "icons/clock" }
            Label {
                id: time
                objectName: "SeasonalInfoTime"
                x: 1.25 * parent.height
                width: implicitWidth
                height: parent.height
                fontSize: parent.height * 0.58
            }
        }
        Badge {
            id: endingSoon
            objectName: "SeasonalInfoEndingSoon"
            visible: false
            anchors.verticalCenter: parent.verticalCenter
            height: 54
            textKey: "SeasonalEvent_Panel_EndingSoon"
        }
        RoundButton {
            objectName: "SeasonalInfoButton"
            anchors.verticalCenter: parent.verticalCenter
            size: 68
            tone: Theme.blue
            symbol: "symbols/info"
            onClicked: info.InfoItemPressed()
        }
    }
}
