import QtQuick
import Engine
import Kit

Label {
    color: Theme.ink
    fontSize: Theme.headingSize
}
