import QtQuick
import Kit

// A column that keeps each child in its middle.
Column {
    id: column

    function centerChildren() {
        for (let i = 0; i < children.length; ++i) children[i].anchors.horizontalCenter = column.horizontalCenter
    }

    spacing: Theme.gap
    onChildrenChanged: centerChildren()
}
