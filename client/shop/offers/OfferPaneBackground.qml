import QtQuick
import Engine
import Client

// The painted inside of an offer pane: a picture, or a fill and a gradient in its place, with a character at each
// side. `frame` is tinted with the offer's title colour, as the title is.
Item {
    id: back

    property Graphic frame: null
    property alias titlePlate: painter.titleImage
    readonly property alias painter: painter
    /// Where the pane's controls keep clear of the character at the right.
    readonly property alias rightCharacter: right

    clip: true

    OfferContainerVisuals {
        id: painter
        backgroundImage: picture
        backgroundImageFill: fill
        backgroundGradientImage: gradient
        leftCharacter: left
        rightCharacter: right
        frameImage: back.frame
    }
    Picture { id: picture; objectName: "Background"; anchors.fill: parent; preserveAspect: false }
    Plate { id: fill; objectName: "Fill"; visible: false; anchors.fill: parent; radius: 34 }
    Plate { id: gradient; objectName: "Gradient"; visible: false; anchors.fill: parent; radius: 34; bottomColor: Qt.darker(color, 1.35); gloss: 0.15 }
    Picture { id: left; objectName: "LeftCharacter"; visible: false; anchors { left: parent.left; bottom: parent.bottom; leftMargin: -10 } width: 230; height: 300 }
    Picture { id: right; objectName: "RightCharacter"; visible: false; anchors { right: parent.right; bottom: parent.bottom; rightMargin: -10 } width: 230; height: 300; mirrored: true }
}
