import QtQuick
import Engine
import Client

// The shop's sign: a striped awning over a banner with the shop's name.
Item {
    width: 900
    height: 230

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 900; height: 170; source: "shop_awning" }
    Ribbon { objectName: "ShopName"; anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 700; height: 118; tone: Theme.red }
}
