import QtQuick
import Engine
import Kit

// An on/off toggle with a sliding knob.
ToggleBase {
    id: toggle

    implicitWidth: 150
    implicitHeight: 80

    Plate {
        readonly property Tone tone: toggle.isOn && toggle.interactable ? Theme.green : Theme.grey

        anchors.fill: parent
        radius: height / 2
        color: tone.base
        lip: -7
        lipColor: tone.dark
        borderWidth: Theme.outline
        borderColor: tone.edge
    }
    Card {
        x: 8 + (toggle.width - toggle.height) * toggle.onAmount
        y: 8
        width: height
        height: toggle.height - 16
        radius: height / 2
        lip: 6
        shadow: 5
    }
}
