import QtQuick
import Engine
import Client

// Leads from the special offers on to the shop's diamonds.
Button {
    id: more

    objectName: "MoreOffers"
    width: 860
    tone: Theme.blue

    LabeledButton { button: more; label: more.label }
}
