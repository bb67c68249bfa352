import QtQuick

// Cells side by side, placed in the width of their parent by `alignment`, as an offer's background asks.
Row {
    property int alignment: Qt.AlignHCenter

    x: (alignment & Qt.AlignLeft) ? 0 : (alignment & Qt.AlignRight) ? parent.width - width : (parent.width - width) / 2
    spacing: 22
}
