import QtQuick
import Engine
import Kit

Label {
    color: Theme.softInk
    fontSize: Theme.captionSize
}
