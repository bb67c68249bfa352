import QtQuick
import Engine
import Kit

// Running text. It wraps once it is given a width, in even lines: as many as it takes at that width, at the same size,
// ended where they come out as nearly alike as they can, so that a paragraph never ends in a word or two.
Label {
    color: Theme.ink
    fontSize: Theme.bodySize
    wrap: true
    evenLines: true
}
