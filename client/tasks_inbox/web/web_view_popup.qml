import QtQuick
import Engine
import Client

// The frame of the in-app web view: the page covers the area of `page`.
PopupFrame {
    id: frame
    objectName: "WebViewPopup"
    tone: Theme.blue
    panelWidth: 1000

    WebViewPopup {
        id: popup
        frame: page
        titleLabel: frame.titleLabel
        loadingElement: spinner
        progressBar: bar
        // Degrees a second; the spinner must be seen to turn.
        loadingIndicatorRotationSpeed: 180
    }
    Well {
        id: page
        objectName: "WebPage"
        width: frame.contentWidth
        height: 1240

        Icon { id: spinner; objectName: "WebLoading"; anchors.centerIn: parent; size: 140; source: "symbols/refresh"; color: Theme.blue.base }
    }
    ProgressBar { id: bar; objectName: "WebProgress"; width: frame.contentWidth; height: 30; tone: Theme.blue }
}
