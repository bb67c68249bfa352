import QtQuick
import Engine
import Kit

// One of the white pictures of art/symbols/, standing up from a coloured surface.
Icon {
    id: shade

    property Tone tone: Theme.wood

    color: tone.edge
    flat: true

    Picture { y: -shade.size * 0.07; width: shade.width; height: shade.height; source: shade.source }
}
