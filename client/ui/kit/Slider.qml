import QtQuick
import Engine
import Kit

SliderBase {
    id: slider

    property alias tone: bar.tone

    implicitWidth: 560
    implicitHeight: 84
    handleWidth: handle.width

    ProgressBar {
        id: bar
        anchors { left: parent.left; right: parent.right; margins: Theme.smallGap; verticalCenter: parent.verticalCenter }
        height: slider.height * 0.5
        value: slider.normalizedValue
    }
    Card {
        id: handle
        x: (slider.width - width) * slider.normalizedValue
        width: height
        height: slider.height
        radius: height / 2
        borderColor: Theme.wood.dark
        shadow: 8
    }
}
