import QtQuick
import Engine
import Client

Label {
    color: Theme.softInk
    fontSize: Theme.captionSize
}
