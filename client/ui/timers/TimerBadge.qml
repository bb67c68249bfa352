import QtQuick
import Engine
import Kit

// A countdown on a dark pill, led by a clock or, with `showsProgress`, by a dial that fills up. C++ takes its `timer`.
// The clock rides on the pill's left end, half outside it, so that the time has nearly the whole pill: a pill that keeps
// within a small button still shows the longest times at a readable size. The time keeps a gap from the clock, so that
// a long one, shrunk to its room, never runs into it.
Plate {
    id: badge

    property bool showsProgress: false
    /// Hung under its parent, a button: the pill centres itself, its clock included, and keeps a margin from either
    /// side of the button; a longer time shrinks its text instead of widening the pill.
    property bool hangsUnderParent: false
    /// How far the clock stands out to the left of the pill, which a row must leave free before it.
    readonly property real clockOverhang: 0.5 * height
    /// The width that the pill takes with its clock: from the clock's left edge to the pill's right end.
    readonly property real footprint: clockOverhang + width
    /// The margin that a hung pill keeps from either side of its button.
    readonly property real sideMargin: 5
    /// The clock, or the dial in its place.
    readonly property Item clock: showsProgress ? face : clockIcon
    readonly property alias timer: timer
    readonly property alias label: label

    // The clock reaches 0.6 of the height into the pill; the time begins a little after it and ends before the round end.
    readonly property real textStart: 0.72 * height
    readonly property real textEnd: 0.15 * height

    implicitWidth: label.implicitWidth + textStart + textEnd
    implicitHeight: 56
    width: hangsUnderParent && parent ? Math.min(implicitWidth, parent.width - 2 * sideMargin - clockOverhang) : implicitWidth
    x: hangsUnderParent && parent ? (parent.width - footprint) / 2 + clockOverhang : 0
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
