import QtQuick
import Engine
import Client

// An event currency reward on its way to its counter, showing the icon of the currency's art entry; this picture is
// for a currency without one.
Picture {
    width: 90
    height: 90
    resolution: 1.5
    source: "items/event_progress_02"

    EventCurrencyImage {}
    ObjectPoolElement {}
}
