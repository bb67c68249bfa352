import QtQuick
import Engine
import Client

// The offers' side panel: a column of buttons, one for each active group of the panel's placements.
Column {
    id: column

    readonly property alias panel: panel

    objectName: "OffersSidePanel"
    spacing: Theme.gap

    OffersSidePanel { id: panel; mountTransform: column }
}
