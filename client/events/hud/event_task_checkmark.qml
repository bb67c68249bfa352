import QtQuick
import Engine
import Client

// A board event's mark on a board item that one of its tasks wants. It shows the picture that the event's art entry
// names, and takes the size and place of the standard mark.
Picture {
    width: 31
    height: 31
    resolution: 1.44
    source: "board/task_event"

    BoardEventCheckmarkItem {}
}
