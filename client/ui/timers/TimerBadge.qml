import QtQuick
import Engine
import Kit

// A countdown on a dark pill, led by a clock or, with `showsProgress`, by a dial that fills up. C++ takes its `timer`.
// The clock rides on the pill's left end, half outside it, so that the time has nearly the whole pill: a pill that keeps
// within a small button still shows the longest times at a readable size.
Plate {
    id: badge

    property bool showsProgress: false
    /// How far the clock stands out to the left of the pill, which a row must leave free before it.
    readonly property real clockOverhang: 0.5 * height
    readonly property alias timer: timer
    readonly property alias label: label

    implicitWidth: label.implicitWidth + 0.85 * height
    implicitHeight: 56
    radius: height / 2
    color: Theme.track

    TimerControl { id: timer; timerLabel: label; timerIcon: badge.showsProgress ? dial : null }
    Icon { visible: !badge.showsProgress; anchors.centerIn: face; size: face.width; source: "icons/clock" }
    Plate {
        id: face
        visible: badge.showsProgress
        anchors.verticalCenter: parent.verticalCenter
        x: -badge.clockOverhang
        width: 1.1 * badge.height
        height: width
        radius: width / 2
        color: Theme.paper
        borderWidth: Theme.outline
        borderColor: Theme.wood.edge

        Icon { id: dial; anchors.centerIn: parent; size: face.width * 0.8; source: "symbols/circle"; color: Theme.green.base; fillMethod: Fill.Radial }
    }
    Label {
        id: label
        x: 0.6 * badge.height
        width: badge.width - 0.85 * badge.height
        height: badge.height
        fontSize: badge.height * 0.58
    }
}
