import QtQuick
import Engine
import Client

// One occupied cell. Its item, fog and effects are borrowed from the pools and become its children.
Item {
    width: 100
    height: 100

    BoardItemHandler { id: handler }
    ItemEffectsFollower {}
    Draggable { isMovable: handler.movable }
    Actionable {}
}
