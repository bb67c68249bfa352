import QtQuick
import Engine
import Client

// The HUD button of a timed event: its picture, a countdown below it, and a mark while it starts or ends soon.
HudEventButton {
    objectName: "EventButton"
}
