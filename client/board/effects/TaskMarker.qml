import QtQuick
import Engine
import Client

// A badge in a corner of an item that some task wants.
Item {
    property alias source: icon.source
    readonly property alias icon: icon
    // Each kind of task has its own place down the left edge, as an item may be wanted by several.
    property int place: 0

    width: 100
    height: 100

    Picture { id: icon; x: 2; y: 2 + 21 * parent.place; width: 31; height: 31; resolution: 1.44 }
}
