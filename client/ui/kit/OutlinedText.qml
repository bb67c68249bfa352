import QtQuick
import Engine
import Kit

// White lettering that reads on any picture or coloured surface.
Label {
    property Tone tone: Theme.wood

    fontSize: Theme.bodySize
    outlineColor: tone.edge
    outlineWidth: Math.max(3, fontSize * 0.085)
    drop: fontSize * 0.06
}
