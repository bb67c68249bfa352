import QtQuick
import Engine
import Kit

// A raised, glossy surface in one of the theme's tones.
Plate {
    property Tone tone: Theme.green

    radius: Theme.radius
    color: tone.light
    bottomColor: tone.base
    lip: Math.min(12, height * 0.09)
    lipColor: tone.dark
    borderWidth: Theme.outline
    borderColor: tone.edge
    gloss: 0.3
}
