import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "EndOfContentPopup"
    onCloseClicked: popup.CloseMenuButton()

    EndOfContentPopup { id: popup; panel: frame.panel; overlay: frame.overlay; headerLabel: frame.titleLabel; mainText: mainText }

    Icon { size: 240; source: "items/flower_06" }
    BodyText { id: mainText; objectName: "EndOfContentText"; width: frame.contentWidth }
}
