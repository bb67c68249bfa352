import QtQuick
import Engine
import Client

// The main scene, from the back to the front. It is loaded once a session and its player exist.
Item {
    anchors.fill: parent

    TabletUIScaler {}

    // Services that draw nothing.
    MainPools {}

    // The house.

    // The board.

    // The HUD.

    // Popups, and what flies over them.
    PopupStack {}
    RewardFlights { id: flights }
    AlertMessage {}

    Story {}
    ScreenOverlays {}
}
