import QtQuick
import Engine
import Client

// The estate, cropped so that it fills a window of any shape.
Item {
    id: house

    readonly property alias ui: ui
    readonly property real aspect: 3 / 4

    objectName: "House"
    anchors.fill: parent

    MapCamera {}
    VellmoorUi { id: ui }

    Picture {
        anchors.centerIn: parent
        width: Math.max(house.width, house.height * house.aspect)
        height: width / house.aspect
        source: "scenery/estate_backdrop"
    }
}
