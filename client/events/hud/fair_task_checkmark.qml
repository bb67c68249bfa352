import QtQuick
import Engine
import Client

// The strawberry fair's mark on a board item that one of its tasks wants.
// It takes the size and place of the standard mark.
Picture {
    width: 31
    height: 31
    resolution: 1.44
    source: "events/fair_checkmark"

    BoardEventCheckmarkItem {}
}
