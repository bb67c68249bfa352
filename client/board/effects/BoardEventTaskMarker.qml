import QtQuick
import Engine
import Client

// The badge on an item that a task of a running board event wants: the event's own checkmark, or the standard one.
TaskMarker {
    id: marker

    source: "board/task_event"
    place: 1

    BoardEventTaskItemObjectPoolElement { checkmarkParent: marker; defaultIcon: marker.icon }
}
