import QtQuick
import Engine
import Client

// The shop of a shop event. Each shop event has one, made from this template unless its art names another.
PopupFrame {
    id: frame
    objectName: "EventShopPopup"
    titleKey: "EventShop_Title"
    tone: Theme.red
    panelWidth: 960

    EventShopPopup {
        id: popup
        endingSoonGo: endingSoon
        itemsContent: offers
        itemTemplate: EventShopCell {}
        timeLeftLabel: timeLeft
        rewardProgressBar: track.bar
        playButton: play
        titleLabel: frame.titleLabel
    }

    Item {
        width: frame.contentWidth
        height: 170

        Icon { id: banner; x: 0; anchors.verticalCenter: parent.verticalCenter; size: 160; source: popup.banner }
        BodyText { x: 180; y: 0; width: parent.width - 180 - 90; alignment: Qt.AlignLeft | Qt.AlignVCenter; fontSize: 32; textKey: "EventShop_Description" }
        Row {
            x: 180
            y: 100
            spacing: Theme.smallGap

            Plate {
                objectName: "EventShopTimer"
                width: 280
                height: 60
                radius: height / 2
                color: Theme.track

                Icon { x: 3; anchors.verticalCenter: parent.verticalCenter; size: 54; source: "icons/clock" }
                Label { id: timeLeft; objectName: "EventShopTimeLeft"; x: 60; width: parent.width - 74; height: parent.height; fontSize: 34 }
            }
            Badge { id: endingSoon; objectName: "EventShopEndingSoon"; visible: false; height: 60; textKey: "EventShop_EndingSoon" }
        }
        RoundButton { objectName: "EventShopInfo"; anchors { right: parent.right; top: parent.top } size: 80; symbol: "symbols/info"; onClicked: popup.InfoButtonClicked() }
    }
    MultiLevelRewardBar { id: track; objectName: "EventShopRewardBar"; width: frame.contentWidth; tone: Theme.red }
    Grid {
        id: offers
        objectName: "EventShopOffers"
        columns: 4
        spacing: (frame.contentWidth - 4 * 200) / 3
    }
    Button { id: play; objectName: "EventShopPlay"; width: 420; tone: Theme.green; textKey: "EventShop_Play"; onClicked: popup.PlayButtonClicked() }
}
