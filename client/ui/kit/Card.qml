import QtQuick
import Engine
import Kit

// A light tile that lies on a panel: a list row, a shop offer, a reward.
Slab {
    tone: Theme.cream
    borderWidth: 3
    lip: 8
    gloss: 0
}
