import QtQuick
import Engine
import Client

// A green header, for the groups of the garden.
Item {
    id: header

    width: parent ? parent.width : 1000
    height: 200

    OfferHeader { id: component; headerText: ribbon.label }
    Ribbon { id: ribbon; objectName: "OfferGroupTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 900; height: 150; tone: Theme.green }
    CloseButton { objectName: "OfferGroupClose"; x: header.width - 110; y: 20; onClicked: component.OnCloseButton() }
}
