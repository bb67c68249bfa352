import QtQuick
import Engine
import Client

Label {
    color: Theme.ink
    fontSize: Theme.headingSize
}
