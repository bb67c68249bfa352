import QtQuick
import Engine
import Kit

// Running text. It wraps once it is given a width.
Label {
    color: Theme.ink
    fontSize: Theme.bodySize
    wrap: true
}
