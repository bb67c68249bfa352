import QtQuick
import Engine
import Client

// One dot of a pattern: a hollow, and the gold that fills it where the pattern lies.
Item {
    id: dot

    property real size: 22

    width: size
    height: size

    GarageCleanupPatternDot { image: hollow; fullImage: full }
    Plate { id: hollow; anchors.fill: parent; radius: width / 2; color: Theme.hollowShade }
    Icon { id: full; anchors.centerIn: parent; size: dot.size * 1.25; source: "cleanup/pattern_dot"; color: Qt.rgba(1, 1, 1, 0) }
}
