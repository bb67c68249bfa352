import QtQuick
import Engine
import Client

// The sign of a fair's stall: the awning in the fair's green, over the shop's name.
Item {
    width: 900
    height: 230

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 900; height: 170; source: "shop_awning_fair" }
    Ribbon { objectName: "ShopName"; anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 700; height: 118; tone: Theme.green }
}
