import QtQuick
import Engine
import Client

// The producer's hint for a new player, which spells out what to do.
EffectSkeleton {
    id: hint
    source: "looping_effects#TapHint"
    statesFile: "looping_effect"

    OutlinedText {
        x: 2; y: 70
        width: 64; height: 30
        textKey: "Board_TapHint"
        tone: Theme.blue
        fontSize: 25
        resolution: hint.resolution
    }
}
