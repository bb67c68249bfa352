import QtQuick
import Engine
import Client

// The account's parts of the main scene, which draw nothing.
Item {
    AccountServices {}
    NotificationController {}
    HelpShiftReceiver {
        id: receiver
        onReceivedUnreadMessages: receiver.MarkSupportMessageWaiting()
    }
}
