import QtQuick

// The parent of a pooled item view, which it shows `size` units wide.
Item {
    property real size: 140

    width: 100
    height: 100
    scale: size / width
}
