import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "BuyMoreEnergyPopup"
    titleKey: "BuyMoreEnergy_Title"

    BuyMoreEnergyPopup {
        id: popup
        descriptionLabel: description
        amountLabel: amount
        buyButton: buy.currencyButton
    }
    BodyText { id: description; objectName: "Description"; width: frame.contentWidth }
    Well {
        width: frame.contentWidth
        height: 360

        Icon { anchors.centerIn: bolt; size: 330; source: "symbols/glow" }
        Icon { id: bolt; anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 220; source: "icons/energy" }
        OutlinedText { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 250; fontSize: 76 }
    }
    CostButton { id: buy; objectName: "BuyEnergy"; width: 420; onClicked: popup.PositiveActionButton() }
}
