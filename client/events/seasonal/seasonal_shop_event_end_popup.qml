import QtQuick
import Engine
import Client

// A shop event is over: its leftover currency turns into coins.
PopupFrame {
    id: frame

    property string art: "seasonal/coin_jar"

    objectName: "SeasonalShopEventEndPopup"
    titleKey: "SeasonalShopEvent_End_Title"
    tone: Theme.teal
    closable: false

    SeasonalShopEventEndPopup { id: popup; currencyElement: coins; currencyIcon: coinIcon; currencyLabel: coinAmount }

    Icon { size: 240; source: frame.art }
    BodyText { width: frame.contentWidth; textKey: "SeasonalShopEvent_End_Description" }
    Plate {
        id: coins
        objectName: "ShopEndCoins"
        width: coinAmount.implicitWidth + 150
        height: 96
        radius: 48
        color: Theme.track

        Icon { id: coinIcon; x: -6; anchors.verticalCenter: parent.verticalCenter; size: 110 }
        Label { id: coinAmount; objectName: "ShopEndCoinAmount"; x: 116; height: parent.height; fontSize: 56 }
    }
    Button { objectName: "ShopEndConfirm"; width: 420; textKey: "SeasonalShopEvent_End_Button"; onClicked: popup.EndConfirmButtonClicked() }
}
