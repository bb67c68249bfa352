import QtQuick
import Engine
import Client

// More time for an event that has run out, for a price. The event's banner and name tell which event it is.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventExtendPopup"
    titleKey: "SeasonalEvent_Extend_Title"
    tone: Theme.purple
    closable: false

    SeasonalEventExtendPopup {
        id: popup
        eventNameLabel: name
        extensionDurationLabel: days
        timeLeftLabel: timeLeft
        offerTimerLabel: offerTimer
        priceLabel: buy.label
    }

    SeasonalBanner { objectName: "ExtendBanner"; source: frame.art; height: 260 }
    Heading { id: name; objectName: "ExtendEventName"; width: frame.contentWidth; fontSize: 52 }
    Row {
        spacing: Theme.gap

        Item {
            width: 160
            height: 160

            Icon { anchors.centerIn: parent; size: 200; source: "symbols/glow" }
            Icon { anchors.centerIn: parent; size: 150; source: "seasonal/hourglass" }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            OutlinedText { id: days; objectName: "ExtendDays"; width: 280; height: 120; fontSize: 110; tone: Theme.green }
            Heading { objectName: "ExtendDaysUnit"; width: 280; textKey: days.text === "+1" ? "SeasonalEvent_Extend_Day" : "SeasonalEvent_Extend_Days" }
        }
    }
    BodyText { width: frame.contentWidth; textKey: "SeasonalEvent_Extend_Description" }
    Plate {
        width: frame.contentWidth
        height: 72
        radius: 36
        color: Theme.hollow

        Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; size: 56; source: "icons/clock" }
        Label { id: timeLeft; objectName: "ExtendTimeLeft"; x: 80; width: parent.width - 100; height: parent.height; color: Theme.ink; fontSize: 36 }
    }
    Label { id: offerTimer; objectName: "ExtendOfferTimer"; width: frame.contentWidth; height: 48; color: Theme.badInk; fontSize: 34 }
    Button { id: buy; objectName: "ExtendBuy"; width: 460; tone: Theme.green; onClicked: popup.ExtendTimeButtonClicked() }
    Button { objectName: "ExtendDecline"; width: 360; height: 84; tone: Theme.grey; textKey: "SeasonalEvent_Extend_Decline"; onClicked: popup.FinalizeRelatedEvents() }
}
