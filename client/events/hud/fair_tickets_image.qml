import QtQuick
import Engine
import Client

// Fair tickets on their way to their counter.
Picture {
    width: 90
    height: 90
    resolution: 1.5
    source: "event_currencies/fair_tickets"

    EventCurrencyImage {}
    ObjectPoolElement {}
}
