import QtQuick
import Engine
import Kit

// A sheet of paper in a wooden frame. It stops pointer events from reaching what lies behind it. What is declared inside
// lies on the paper.
Slab {
    id: frame

    default property alias content: sheet.data

    SceneObject.hitTarget: true
    tone: Theme.wood
    radius: Theme.panelRadius
    lip: 12
    gloss: 0
    shadow: 26

    // The frame and the paper hold still on the panel, and hide what lies beneath them, which is then not painted.
    Plate {
        anchors { fill: parent; margins: 20; bottomMargin: 20 + frame.lip }
        radius: frame.radius - 18
        color: Theme.paper
        bottomColor: Theme.paperShade
        borderWidth: 3
        borderColor: frame.tone.dark
        lip: -6
        lipColor: Theme.hollow
    }
    // A popup's rows grow, move and go while it shows, so they claim to hide nothing. It shows no picture of its own.
    Picture {
        id: sheet
        anchors.fill: parent
        coversContent: false
    }
}
