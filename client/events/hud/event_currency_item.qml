import QtQuick
import Engine
import Client

// The counter of an event currency below the title bar. The item is as large as its icon, where rewards land.
Item {
    id: counter

    objectName: "EventCurrency"
    width: 92
    height: 92

    EventCurrencyItem { id: item; currencyLabel: face.label }
    Counter { id: face; width: 254; height: counter.height; picture.visible: false; label.objectName: "EventCurrencyAmount" }
    Icon { size: counter.height; source: item.icon }
}
