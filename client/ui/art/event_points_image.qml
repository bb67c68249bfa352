import QtQuick
import Engine
import Kit

// Event points on their way to the HUD.
Icon {
    size: 100
    source: "items/event_progress_01"

    EventPointsImage {}
    ObjectPoolElement {}
}
