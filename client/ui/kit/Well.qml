import QtQuick
import Engine
import Kit

// A hollow in a panel, for an item or a scrolling list.
Plate {
    radius: Theme.radius
    color: Theme.hollow
    lip: -7
    lipColor: Theme.hollowShade
}
