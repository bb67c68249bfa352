import QtQuick
import Engine
import Kit

RoundButton {
    objectName: "CloseButton"
    tone: Theme.red
    symbol: "symbols/close"
}
