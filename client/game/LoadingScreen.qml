import QtQuick
import Engine
import Client

// The game's name over the estate, with the progress bar and a tip. It stays over the main scene until that is ready.
Item {
    id: screen

    objectName: "LoadingScreen"
    anchors.fill: parent
    SceneObject.hitTarget: true

    LoadingController {
        id: loading
        progressBar: bar
        progressPercentageText: bar.label
        loadingText: tip
        splashImage: splash
        sceneToLoad: "Vellmoor"
        gracefulDisappearTime: 0.15
        textRotationInterval: 4
        loadingTextsLocIds: ["Loading_Tip_Merge", "Loading_Tip_Producers", "Loading_Tip_Energy", "Loading_Tip_Crates",
                             "Loading_Tip_Cobwebs"]
        onLoadingComplete: loading.Destroy()
    }
    // Until the main scene has taken over, a fatal error of the game's services leads to the support screen.
    SupportSceneOnError {}
    AnimatedTransition { id: splash; animator: animator }
    StateAnimator {
        id: animator

        AnimatorState { name: "Shown" }
        AnimatorState {
            name: "Disappear"
            trigger: "Disappear"
            onFinished: splash.OnDisappeared()
            KeyTrack { property: "opacity"; keys: [[0, 1], [0.3, 0, "InQuad"]] }
        }
    }

    Picture {
        anchors.centerIn: parent
        width: Math.max(screen.width, screen.height * 0.75)
        height: width / 0.75
        source: "scenery/estate_backdrop"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.07

        OutlinedText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Vellmoor"
            fontSize: 196
            color: Theme.gold.light
        }
        OutlinedText {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "Loading_Tagline"
            fontSize: Theme.headingSize
            tone: Theme.blue
        }
    }

    OutlinedText {
        id: tip
        objectName: "LoadingTip"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.gap }
        width: 900
        height: 130
        fontSize: 44
        wrap: true
    }
    ProgressBar {
        id: bar
        objectName: "LoadingBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        width: 820
        height: 72
        tone: Theme.gold
    }
    // At a caption's size, which a phone still shows readably; it is the line that players read out to support.
    OutlinedText {
        id: version
        objectName: "VersionInfo"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: 1040
        height: 48
        fontSize: Theme.captionSize
        richText: false
        tone: Theme.green

        VersionInfoUpdater { versionInfoText: version }
    }
}
