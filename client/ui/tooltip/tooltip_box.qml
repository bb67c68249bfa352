import QtQuick
import Engine

Rectangle {
    property alias text: label.text

    width: label.width
    height: Math.max(label.height, 30)
    color: Qt.rgba(0.25, 0.25, 0.25, 1)
    border { width: 1; color: "black" }
    SceneObject.ignoresPointer: true

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 250)
        padding: 8
        color: "white"
        font.pixelSize: 22
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
