import QtQuick
import Engine
import Client

Picture {
    property real size: 72

    width: size
    height: size
}
