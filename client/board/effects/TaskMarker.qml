import QtQuick
import Engine
import Client

// A badge in a corner of an item that some task wants.
Item {
    property alias source: icon.source

    width: 100
    height: 100

    Picture { id: icon; x: 2; y: 2; width: 31; height: 31; resolution: 1.44 }
}
