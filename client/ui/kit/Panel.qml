import QtQuick
import Engine
import Kit

// A sheet of paper in a wooden frame. It stops pointer events from reaching what lies behind it.
Slab {
    id: frame

    SceneObject.hitTarget: true
    tone: Theme.wood
    radius: Theme.panelRadius
    lip: 12
    gloss: 0
    shadow: 26
    // A popup's rows grow, move and go while it shows.
    coversContent: false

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
}
