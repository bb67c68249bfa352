import QtQuick
import Engine
import Kit

// Makes anything a button that shrinks under the finger. C++ takes it as an Engine::Button, or its `tweened` as a
// TweenedButton when it wants to show and hide it. Only the signals of `tweened` keep quiet during those animations.
ButtonBase {
    readonly property alias tweened: tweened

    TweenedButton { id: tweened }
}
