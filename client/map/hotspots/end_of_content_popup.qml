import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "EndOfContentPopup"

    EndOfContentPopup { id: popup; headerLabel: frame.titleLabel; mainText: mainText }

    Icon { size: 240; source: "items/flower_06" }
    BodyText { id: mainText; objectName: "EndOfContentText"; width: frame.contentWidth }
}
