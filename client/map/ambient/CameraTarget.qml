import QtQuick
import Engine
import Client

// A named place of the map that the camera can go to.
Item {
    property alias cameraTargetName: target.cameraTargetName

    SceneObject.tag: "CameraMoveTarget"
    CameraMoveTarget { id: target }
}
