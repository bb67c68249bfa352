import QtQuick
import Engine
import Client

// One text message: the sender's picture beside a bubble, on the left for the others and on the right for Olvyn,
// whose phone it is. Its parts stay hidden until the message begins to grow.
Item {
    id: message

    property bool onLeft: true
    readonly property real bubbleWidth: Math.min(560, words.implicitWidth + 2 * 34)

    width: parent ? parent.width : 760
    height: Math.max(avatar.height, words.implicitHeight + 2 * 26)

    TextMessage {
        background: bubble
        character: avatar
        text: words
        characters: ["portrait#Olvyn@Default", "portrait#Hestel@Default", "portrait#Kestin@Default",
            "portrait#Pendrik@Default", "portrait#Borrel@Default", "portrait#Wendrick@Default"]
    }

    Skeleton {
        id: avatar
        visible: false
        x: message.onLeft ? 0 : message.width - width
        width: 110
        height: 110
    }
    Plate {
        id: bubble
        visible: false
        x: message.onLeft ? avatar.width + 16 : message.width - avatar.width - 16 - width
        width: message.bubbleWidth
        height: message.height
        radius: 34
        color: message.onLeft ? "white" : Theme.green.light
        bottomColor: message.onLeft ? "#f1f1f1" : Theme.green.base
        borderWidth: 3
        borderColor: message.onLeft ? Theme.grey.dark : Theme.green.edge
    }
    BodyText {
        id: words
        visible: false
        x: bubble.x + 34
        y: 26
        width: 560 - 2 * 34
        fontSize: 38
        alignment: Qt.AlignLeft | Qt.AlignTop
    }
}
