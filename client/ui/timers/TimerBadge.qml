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
    /// Hung under its parent, a button: the pill takes the button's width, its clock included, and keeps to its foot;
    /// a longer time shrinks its text, down to `readableSize`, and past that takes a second line, one unit on each, the
    /// pill growing downwards below the button's foot: the button grows by `secondLine`, so that the pill covers no more
    /// of it than with one line. Each hung pill takes its second line for its own time alone: a neighbour's long time
    /// leaves a time that fits on one line there.
    property bool hangsUnderParent: false
    /// Of a hung pill, with one line of time; it sets its own height. Its time reads near the size of the board's.
    property real lineHeight: 52
    /// The smallest letters that a hung pill's time shrinks to on one line, a little under the board's timers.
    property real readableSize: 28
    /// A hung pill writes its time on two lines when the widest time of its range (`TimeRange`), alone on one line
    /// across the widest that the pill may be, would show below `readableSize`. So a pill keeps its lines while its
    /// time counts down through a range: "18h" between "18h 1m" and "17h 59m" keeps the room of two, its lone part on
    /// one line in the middle. A pill that shows no time, hidden or empty, keeps to one line, and so does one whose
    /// button is laid out before it takes its width, which says nothing of the need yet.
    readonly property bool twoLines: hangsUnderParent && showsTime && widest > 0 && oneLineFit.shownSize < readableSize
    /// The pill is seen with a time in it.
    readonly property bool showsTime: visible && label.text.length > 0
    /// How much taller a hung pill that shows a time would be with a second line.
    readonly property real secondLineRoom: hangsUnderParent && showsTime ? 0.7 * lineHeight : 0
    /// How much taller a hung pill is with its second line, by which its button grows.
    readonly property real secondLine: twoLines ? secondLineRoom : 0
    /// How far the clock stands out to the left of the pill, which a row must leave free before it.
    readonly property real clockOverhang: 0.5 * oneLine
    /// The width that the pill takes with its clock: from the clock's left edge to the pill's right end.
    readonly property real footprint: clockOverhang + width
    /// The clock, or the dial in its place.
    readonly property Item clock: showsProgress ? face : clockIcon
    readonly property alias timer: timer
    /// The label that C++ writes the time into.
    readonly property alias label: label
    /// The label that shows the time: `label` itself, or its two lines.
    readonly property Label shown: twoLines ? twoLineLabel : label

    // The height of one line; a hung pill's own, or the whole pill's.
    readonly property real oneLine: hangsUnderParent ? lineHeight : height
    // The clock reaches 0.6 of the height into the pill; the time begins a little after it and ends before the round end.
    readonly property real textStart: 0.72 * oneLine
    readonly property real textEnd: 0.15 * oneLine
    // The widest that a hung pill may be, its clock within its button.
    readonly property real widest: parent ? parent.width - clockOverhang : 0

    // The text before the second number and the rest, on two lines: "23 h 29 min" as "23 h" over "29 min". A time of
    // one unit, "11 h", stays whole on one line.
    function unitPerLine(text) {
        const parts = /^(\D*\d+(?!\d)\D*?)\s*(\d[\s\S]*)$/.exec(text);
        return parts ? parts[1] + "\n" + parts[2] : text;
    }

    implicitWidth: shown.implicitWidth + textStart + textEnd
    implicitHeight: 56
    width: hangsUnderParent && parent ? Math.min(implicitWidth, widest) : implicitWidth
    height: hangsUnderParent ? lineHeight + secondLine : implicitHeight
    x: hangsUnderParent && parent ? (parent.width - footprint) / 2 + clockOverhang : 0
    y: hangsUnderParent && parent ? parent.height - height - 4 : 0
    radius: Math.min(height, oneLine) / 2
    color: Theme.track

    TimerControl { id: timer; timerLabel: label; timerIcon: badge.showsProgress ? dial : null }
    Icon { id: clockIcon; visible: !badge.showsProgress; anchors.centerIn: face; size: face.width; source: "icons/clock" }
    Plate {
        id: face
        visible: badge.showsProgress
        anchors.verticalCenter: parent.verticalCenter
        x: -badge.clockOverhang
        width: 1.1 * badge.oneLine
        height: width
        radius: width / 2
        color: Theme.paper
        borderWidth: Theme.outline
        borderColor: Theme.wood.edge

        Icon { id: dial; anchors.centerIn: parent; size: face.width * 0.8; source: "symbols/circle"; color: Theme.green.base; fillMethod: Fill.Radial }
    }
    Label {
        id: label
        visible: !badge.twoLines
        x: badge.textStart
        width: badge.width - badge.textStart - badge.textEnd
        height: badge.height
        fontSize: badge.oneLine * 0.58
    }
    Label {
        id: twoLineLabel
        objectName: label.objectName === "" ? "" : label.objectName + "Lines"
        visible: badge.twoLines
        x: badge.textStart
        width: badge.width - badge.textStart - badge.textEnd
        height: badge.height
        fontSize: label.fontSize
        text: badge.twoLines ? badge.unitPerLine(label.text) : ""
        sizeGroup: label.sizeGroup
    }
    /// The time with each figure the widest one, 4: measured so, a time keeps its lines while its figures tick ("20h 4m"
    /// as "20h 5m"), and changes them only where a number gains or loses a digit.
    function atItsWidest(text) {
        return text.replace(/\d/g, "4");
    }

    // The widest time of the hung pill's range: it changes its lines only where the time moves to a range of smaller
    // units ("1d 0h" to "23h 59m") or its larger number loses a figure, and not as its figures tick or a part is 0.
    TimeRange { id: range; time: badge.hangsUnderParent ? label.text : "" }
    // That time alone on one line across the widest that the pill may be, never shown: it tells whether the time needs
    // a second line (`twoLines`), as the label's own width is rounded up to whole units, which would put a time that
    // fits there on two lines as its minutes tick. It comes after the labels that show, the first of which is `label`.
    Label {
        id: oneLineLabel
        visible: false
        width: Math.max(0, badge.widest - badge.textStart - badge.textEnd)
        height: badge.lineHeight
        fontSize: label.fontSize
        text: range.widest
    }
    LineFit { id: oneLineFit; label: oneLineLabel }
}
