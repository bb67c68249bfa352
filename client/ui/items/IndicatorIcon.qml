import QtQuick
import Engine
import Kit

// The corner icon for a kind of reward. C++ takes its `indicator`.
Icon {
    id: icon

    readonly property alias indicator: indicator

    visible: false
    size: 64

    ItemIndicator { id: indicator; icon: icon }
}
