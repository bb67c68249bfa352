import QtQuick
import Engine
import Client

// The in-app web view with the addresses that the sample game's pages may have. Every scene that can show a page
// brings it: the start scene, where a player whose account is to be deleted may ask for help, and the main scene.
Item {
    WebViewGlobal {
        allowPattern: "^http://127\\.0\\.0\\.1:[0-9]+/"
        denyPattern: "^http://127\\.0\\.0\\.1:[0-9]+/(analytics|survey/answers)"
    }
}
