import QtQuick
import Engine
import Kit

// A bar filled to `value`, with an optional text on it. C++ takes it as an Engine::Slider.
SliderBase {
    id: bar

    property Tone tone: Theme.green
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: 560
    implicitHeight: 60
    interactable: false

    Plate {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
        lip: -height * 0.1
        lipColor: Theme.wood.edge
    }
    // The fill covers the share of the bar that the value says. Shorter than it is high, it is the start of a
    // rounded fill, cut off.
    Item {
        objectName: "ProgressBarFill"
        visible: bar.normalizedValue > 0
        width: Math.round(bar.width * bar.normalizedValue)
        height: bar.height
        clip: width < height

        Slab {
            width: Math.max(parent.width, bar.height)
            height: bar.height
            tone: bar.tone
            radius: height / 2
            borderColor: Theme.wood.edge
        }
    }
    OutlinedText { id: caption; anchors { fill: parent; bottomMargin: 4 } fontSize: bar.height * 0.6 }
}
