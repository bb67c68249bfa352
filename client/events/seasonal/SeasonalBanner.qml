import QtQuick
import Engine
import Client

// The picture of a seasonal event at the top of its popups, framed like a postcard.
Item {
    property alias source: picture.source

    width: 720
    height: 360

    Picture { id: picture; anchors.fill: parent; source: "seasonal/event_banner" }
}
