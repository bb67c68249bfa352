import QtQuick
import Engine
import Client

// The name of an area on the estate's plan: a flat paper tag that fades with the plan. Both of its pictures start unseen
// and are faded by the colours' alpha, as the plan's own picture is. It keeps to the part of the screen that the buttons
// leave free, within its place on the map.
Item {
    id: label

    property alias textKey: name.textKey
    readonly property alias tag: tag
    readonly property alias name: name
    property Item freeArea: null
    /// The area that it names, in the map's pixels.
    property rect place

    width: 230
    height: 60

    FreeAreaKeeper { freeArea: label.freeArea; place: label.place }

    // Flat and evenly coloured, with a thin line for an edge: a name written on the plan, with nothing raised about it
    // that a finger would take for a button.
    Plate {
        id: tag
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 0.965, 0.886, 0)
        borderWidth: 2
        borderColor: Theme.hollowShade
    }
    Label {
        id: name
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        alignment: Qt.AlignCenter
        fontSize: 30
        fontWeight: Font.DemiBold
        color: Qt.rgba(0.388, 0.239, 0.133, 0)
    }
}
