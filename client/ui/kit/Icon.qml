import QtQuick
import Engine
import Kit

Picture {
    property real size: 72

    width: size
    height: size
}
