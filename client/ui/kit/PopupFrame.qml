import QtQuick
import Engine
import Kit

// A whole popup but for its content: the dimmed background, a panel that grows to fit, a title ribbon and a close
// button. What is declared inside goes into a column on the panel. A popup declared inside finds the panel and the
// background, and closes when the close button is tapped.
Item {
    id: frame

    default property alias content: column.data
    property alias title: ribbon.text
    property alias titleKey: ribbon.textKey
    property alias tone: ribbon.tone
    property bool closable: true
    property real panelWidth: Theme.popupWidth
    readonly property real contentWidth: panelWidth - 2 * Theme.padding

    readonly property alias overlay: overlay
    readonly property alias panel: panel
    readonly property alias titleLabel: ribbon.label
    readonly property alias ribbon: ribbon
    readonly property alias closeButton: closeButton

    /// For a frame without a popup, such as one that a `DynamicPopup` moves.
    signal closeClicked

    anchors.fill: parent

    PopupFrameParts { id: parts; panel: panel; overlay: overlay }
    Plate { id: overlay; objectName: "Overlay"; anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.8) }
    Panel {
        id: panel
        objectName: "Panel"
        anchors.centerIn: parent
        width: frame.panelWidth
        height: column.y + column.implicitHeight + Theme.padding + lip

        CenteredColumn { id: column; x: Theme.padding; y: 124; width: frame.contentWidth }
        Ribbon { id: ribbon; objectName: "PopupRibbon"; anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: parent.width - 150 }
        CloseButton { id: closeButton; visible: frame.closable; x: parent.width - 80; y: -24; onClicked: { parts.closeClicked(); frame.closeClicked() } }
    }
}
