import QtQuick
import Engine
import Client

// The one kind of button of the to-do list, whichever row it stands in: an event task's "Play" or "Complete", the
// clean-up's "Start" and a goal's "Go" are of one size, and their captions share one size. It is low enough for an
// event task's row and wide enough that a long "Complete", "Continue" or "Start" fits at its size in the longer
// languages, rather than pulling every caption of the list down to a small one.
Button {
    sizeGroup: "ToDoActions"
    width: 270
    height: 100
}
