import QtQuick
import Engine
import Kit

// A countdown on a dark pill, led by a clock or, with `showsProgress`, by a dial that fills up. C++ takes its `timer`.
// The clock rides on the pill's left end, half outside it, so that the time has nearly the whole pill: a pill that keeps
// within a small button still shows long times. The time keeps a gap from the clock, so that
// a long one, shrunk to its room, never runs into it.
Plate {
    id: badge

    property bool showsProgress: false
    /// Hung under its parent, a button: the pill takes the button's width, its clock included, and keeps to its foot.
    /// Its time keeps to one line, which a longer time shrinks to fit; the side buttons' times share one size, that of
    /// the longest among them, so that no pill grows taller than its neighbours or pushes the buttons below it down.
    property bool hangsUnderParent: false
    /// Of a hung pill; it sets its own height. Its time reads near the size of the board's.
    property real lineHeight: 52
    /// How far the clock stands out to the left of the pill, which a row must leave free before it.
    readonly property real clockOverhang: 0.5 * height
    /// The width that the pill takes with its clock: from the clock's left edge to the pill's right end.
    readonly property real footprint: clockOverhang + width
    /// The clock, or the dial in its place.
    readonly property Item clock: showsProgress ? face : clockIcon
    readonly property alias timer: timer
    /// The label that C++ writes the time into, and that shows it.
    readonly property alias label: label

    // The clock reaches 0.6 of the height into the pill; the time begins a little after it and ends before the round end.
    readonly property real textStart: 0.72 * height
    readonly property real textEnd: 0.15 * height
    // The widest that a hung pill may be, its clock within its button.
    readonly property real widest: parent ? parent.width - clockOverhang : 0

    implicitWidth: label.implicitWidth + textStart + textEnd
    implicitHeight: 56
    width: hangsUnderParent && parent ? Math.min(implicitWidth, widest) : implicitWidth
    height: hangsUnderParent ? lineHeight : implicitHeight
    x: hangsUnderParent && parent ? (parent.width - footprint) / 2 + clockOverhang : 0
    y: hangsUnderParent && parent ? parent.height - height - 4 : 0
    radius: height / 2
    color: Theme.track

    TimerControl { id: timer; timerLabel: label; timerIcon: badge.showsProgress ? dial : null }
    Icon { id: clockIcon; visible: !badge.showsProgress; anchors.centerIn: face; size: face.width; source: "icons/clock" }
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
        x: badge.textStart
        width: badge.width - badge.textStart - badge.textEnd
        height: badge.height
        fontSize: badge.height * 0.58
    }
}
