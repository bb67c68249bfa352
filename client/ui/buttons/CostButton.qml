import QtQuick
import Engine
import Kit

// A price button that C++ fills through its `currencyButton`.
PriceButton {
    id: button

    readonly property alias currencyButton: currencyButton

    CurrencyButton { id: currencyButton; buttonLabel: button.label; currencyImage: button.picture }
}
