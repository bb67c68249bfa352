import QtQuick
import Engine
import Client

// The start scene, to which the game returns whenever it needs a new session.
Item {
    anchors.fill: parent

    TabletUIScaler {}

    VantorParent {}
    LoadingScreen {}
    PopupStack { allowDirectorAccess: false }
    // The help that its popups offer is a page.
    GameWebView {}
}
