import QtQuick
import Engine
import Client

// A slide: a picture in a frame with its caption below. It fades and grows in, waits for the container, and fades out
// at the trigger "Disappear". A tap moves on; the skip button ends the show.
Item {
    id: root

    objectName: "Slide"
    anchors.fill: parent
    opacity: 0
    SceneObject.hitTarget: true

    SlideShowSlide { id: slide; animator: animator; textLabel: caption; picture: picture }
    PointerEvents { onClicked: slide.OnClick() }
    StateAnimator {
        id: animator
        enabled: false

        AnimatorState {
            name: "Appear"
            next: "Shown"
            onFinished: slide.OnAppeared()
            KeyTrack { target: root; property: "opacity"; keys: [[0, 0], [0.4, 1, "OutQuad"]] }
            KeyTrack { target: frame; property: "scale"; keys: [[0, 0.92], [0.4, 1, "OutBack"]] }
        }
        AnimatorState { name: "Shown"; loop: true }
        AnimatorState {
            name: "Disappear"
            trigger: "Disappear"
            onFinished: slide.OnDisappeared()
            KeyTrack { target: root; property: "opacity"; keys: [[0, 1], [0.3, 0, "InQuad"]] }
        }
    }

    Panel {
        id: frame
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -120 }
        width: 960
        height: 1040

        Picture {
            id: picture
            objectName: "SlidePicture"
            anchors { fill: parent; margins: 48; bottomMargin: 60 }
            preserveAspect: false
        }
    }
    // Room for three lines, so that every caption of a show is drawn at one size.
    Card {
        anchors { left: frame.left; right: frame.right; top: frame.bottom; topMargin: Theme.gap }
        height: 260

        BodyText {
            id: caption
            objectName: "SlideCaption"
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding; topMargin: Theme.gap; bottomMargin: Theme.gap }
            fontSize: 46
            alignment: Qt.AlignHCenter | Qt.AlignVCenter
        }
    }
    Button {
        objectName: "SlideSkip"
        anchors { right: parent.right; top: parent.top; margins: 40 }
        tone: Theme.wood
        textKey: "Dialog_Skip"
        onClicked: slide.OnSkip()
    }
}
