import QtQuick
import Engine
import Client

// Event points on their way to the HUD.
Icon {
    size: 100
    source: "items/event_progress_01"

    EventPointsImage {}
    ObjectPoolElement {}
}
