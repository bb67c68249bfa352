import QtQuick
import Engine
import Client

// A reward with its amount beneath, as a message lists what it brings. C++ takes its `ShopSimpleRewardItem`.
Item {
    width: 170
    height: 200

    ShopSimpleRewardItem { itemName: amount; image: picture }
    Card { anchors.fill: parent }
    Icon { id: picture; objectName: "RewardPicture"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 120 }
    OutlinedText { id: amount; objectName: "RewardAmount"; x: 8; y: 138; width: parent.width - 2 * x; height: 48; fontSize: 40; tone: Theme.gold }
}
