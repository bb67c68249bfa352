import QtQuick
import Engine
import Client

// The title of an offer group on a wide ribbon, with the popup's close button at its end.
Item {
    id: header

    width: parent ? parent.width : 1000
    height: 200

    OfferHeader { id: component; headerText: ribbon.label }
    Ribbon { id: ribbon; objectName: "OfferGroupTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 900; height: 150; tone: Theme.red }
    CloseButton { objectName: "OfferGroupClose"; x: header.width - 110; y: 20; onClicked: component.OnCloseButton() }
}
