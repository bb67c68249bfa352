import QtQuick
import Engine
import Client

// The producer's hint for a new player, which spells out what to do. The text runs from the cell's left edge up to the
// energy badge, which sits in from the right edge, clear of the next cell's marks: a gap apart at rest, and the badge
// tucks no further than under the last letter's outline at the top of its pulse.
EffectSkeleton {
    id: hint
    objectName: "TapHintWithText"
    source: "looping_effects#TapHint"
    statesFile: "looping_effect"

    OutlinedText {
        objectName: "TapHintText"
        x: 0; y: 70
        width: 61; height: 30
        textKey: "Board_TapHint"
        tone: Theme.blue
        fontSize: 25
        resolution: hint.resolution
    }
}
