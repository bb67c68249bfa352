import QtQuick
import Engine
import Client

// The HUD button of a garage clean-up: its card, its countdown, and a dot while there is something to do. The dot
// takes the right corner, so the marks of its start and end stand on the left.
HudEventButton {
    objectName: "GarageCleanupButton"
    cardTone: Theme.blue
    marksX: -10
    redDot: dot.indicator

    RedDot { id: dot; objectName: "CleanupRedDot"; x: parent.width - 36; y: -6 }
}
