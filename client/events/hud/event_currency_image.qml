import QtQuick
import Engine
import Client

// An event currency reward on its way to its counter, for a currency without a picture of its own.
Picture {
    width: 90
    height: 90
    resolution: 1.5
    source: "items/event_progress_02"

    EventCurrencyImage {}
    ObjectPoolElement {}
}
