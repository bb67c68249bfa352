import QtQuick
import Engine
import Client

// Where the story's slide shows are played, over everything but the screen transition.
Item {
    id: layer

    anchors.fill: parent

    SlideshowController { container: container }
    Item {
        id: mount
        objectName: "SlideShow"
        anchors.fill: parent
        visible: false
        SlideShowContainer { id: container; mountPoint: mount }
    }
}
