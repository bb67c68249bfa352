import QtQuick
import Engine
import Client

RoundButton {
    objectName: "CloseButton"
    tone: Theme.red
    symbol: "symbols/close"
}
