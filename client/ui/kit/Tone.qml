import QtQuick

// The shades of one coloured surface, from its lit top to its outline.
QtObject {
    property color light
    property color base
    property color dark
    property color edge
}
