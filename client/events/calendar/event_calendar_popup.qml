import QtQuick
import Engine
import Client

// The calendar of story events.
PopupFrame {
    id: frame
    objectName: "EventCalendarPopup"
    tone: Theme.purple

    EventCalendarPopup {
        id: popup
        headerLabel: frame.titleLabel
        scrollListContent: entries
        quessaEntryTemplate: EventCalendarEntry { picture: "events/story_quessa" }
        tinCanEntryTemplate: EventCalendarEntry { picture: "events/story_tin_can" }
        orrithEntryTemplate: EventCalendarEntry { picture: "events/story_orrith" }
    }

    BodyText { width: frame.contentWidth; textKey: "EventCalendar_Description" }
    Column { id: entries; objectName: "EventCalendarEntries"; spacing: Theme.gap }
    BodyText { visible: entries.children.length === 0; width: frame.contentWidth; color: Theme.softInk; textKey: "EventCalendar_Empty" }
}
