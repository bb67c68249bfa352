import QtQuick
import Engine
import Client

// A caption between the rows of the to-do list.
Item {
    width: 840
    height: 84

    ToDoTaskItemTitle { titleLabel: title; firstElementTopPadding: 20 }
    Heading { id: title; anchors.fill: parent; alignment: Qt.AlignCenter }
}
