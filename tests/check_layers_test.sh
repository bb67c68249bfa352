#!/usr/bin/env bash
# Plants one way to reach upward at a time in an otherwise empty tree (the kit or client/app to a screen, anything but
# the game's top folder to that folder, a screen to another's header that its face does not list, an include that
# closes a round among the screens, a face that lists a header that no other screen includes), and expects the layer
# check to refuse each, and to pass the tree that reaches only below or through a face.
check=$(realpath "$(dirname "$0")/check_layers.sh")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# expect STATUS FILE TEXT [BACK_EDGES]: the tree's HUD includes its story, the story its map, and the map its board.
expect() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/client/ui/popups/deep" "$tree/client/ui/hud" "$tree/client/board" "$tree/client/ui/lists"
    mkdir -p "$tree/client/map" "$tree/client/story"
    printf 'map_view.h\n' >"$tree/client/map/FACE"
    printf 'director.h\n' >"$tree/client/story/FACE"
    printf '#include "client/board/board_view.h"\n' >"$tree/client/map/map_view.h"
    printf '#include "client/map/map_view.h"\n' >"$tree/client/story/director.h"
    printf '#include "client/story/director.h"\n' >"$tree/client/ui/hud/hud.cpp"
    printf '%b' "${4-}" >"$tree/back_edges"
    touch "$tree/client/ui/hud/hud_popups.h" "$tree/client/board/board_view.h" "$tree/client/ui/lists/list.h"
    printf 'import QtQuick\nItem {}\n' >"$tree/client/board/BoardView.qml"
    printf 'class BoardTray : public QObject {\n    Q_OBJECT\n    QML_ELEMENT\n};\n' >"$tree/client/board/board_tray.h"
    printf '# the face\n\nboard_view.h\n' >"$tree/client/board/FACE"
    mkdir -p "$(dirname "$tree/$2")"
    printf '%b' "$3" >"$tree/$2"
    (cd "$tree" && LAYERS_BACK_EDGES="$tree/back_edges" bash "$check" >/dev/null)
    local status=$?
    if [ "$status" != "$1" ]; then
        echo "check_layers_test: $2 holding \"$3\" gives status $status, not $1" >&2
        failures=1
    fi
}

expect 0 client/ui/popups/a.cpp '#include "client/ui/lists/list.h"\n#include "../lists/list.h"\n'
expect 0 client/ui/popups/A.qml 'Item {\n    // BoardView {}\n    BoardViewer {}\n}\n'
expect 1 client/ui/popups/a.cpp '#include "client/board/board_view.h"\n'
expect 1 client/ui/popups/a.cpp '#include <client/board/board_view.h>\n'
expect 1 client/ui/popups/a.h '  #  include "client/ui/hud/hud_popups.h"\n'
expect 1 client/ui/popups/a.cpp '#include "../hud/hud_popups.h"\n'
expect 1 client/ui/popups/deep/a.cpp '#include "../../../board/board_view.h"\n'
expect 1 client/ui/popups/a.cpp '#include "client/ui/lists/../hud/hud_popups.h"\n'
expect 1 client/ui/popups/a.cpp '#include "client//board/board_view.h"\n'
expect 1 client/ui/popups/A.qml 'Item {\n    BoardView { }\n}\n'
expect 1 client/ui/popups/A.qml 'Item { BoardTray {} }\n'
expect 1 client/ui/popups/A.qml 'Loader { source: "qrc:/vellmoor/client/board/BoardView.qml" }\n'
expect 1 client/ui/popups/a.inl '#include "client/board/board_view.h"\n'
expect 0 client/ui/popups/A.qml 'import QtQuick\nimport Engine\nimport Kit\nimport Kit as K\nItem { K.Button {} }\n'
expect 0 client/ui/popups/A.qml 'Loader { source: "../lists/List.qml" }\nLoader { source: "qrc:/vellmoor/client/ui/lists/List.qml" }\n'
expect 1 client/ui/popups/A.qml 'import Client\nItem {}\n'
expect 1 client/ui/popups/A.qml 'import Client as Screens\nItem { Screens.Board {} }\n'
expect 1 client/ui/popups/A.qml 'import "../../board"\nItem {}\n'
expect 1 client/ui/popups/A.qml 'Item { property BoardView view }\n'
expect 1 client/ui/popups/A.qml 'Item { property list<BoardTray> trays }\n'
expect 1 client/ui/popups/A.qml 'Item { width: BoardTray.size }\n'
expect 1 client/ui/popups/A.qml 'Loader { source: "../../board/BoardView.qml" }\n'
expect 1 client/ui/popups/A.qml 'Item {\n    BoardView\n    {\n    }\n}\n'
expect 1 client/analytics/a.cpp '#include "client/board/board_view.h"\n'
expect 0 client/game/a.cpp '#include "client/board/board_view.h"\n#include "client/ui/hud/hud_popups.h"\n'
expect 1 client/app/a.cpp '#include "client/board/board_view.h"\n'
expect 1 client/app/A.qml 'Item { BoardView {} }\n'
expect 1 client/app/A.qml 'import Client\nItem {}\n'
expect 1 client/board/a.cpp '#include "client/game/game_setup.h"\n'
expect 0 client/ui/hud/a.cpp '#include "client/board/board_view.h"\n#include "../../board/board_view.h"\n'
expect 0 client/board/a.cpp '#include "client/board/board_tray.h"\n#include "board_tray.h"\n'
expect 0 client/game/a.cpp '#include "client/board/board_tray.h"\n'
expect 1 client/ui/hud/a.cpp '#include "client/board/board_tray.h"\n'
expect 1 client/ui/hud/a.cpp '#include "../../board/board_tray.h"\n'
expect 1 client/analytics/a.cpp '#include "client/board/board_tray.h"\n'
expect 1 client/board/a.cpp '#include "client/ui/hud/hud_popups.h"\n'
expect 1 client/ui/popups/a.cpp '#include "client/game/game_setup.h"\n'
expect 0 client/ui/hud/a.cpp '#include "client/story/director.h"\n#include "client/board/board_view.h"\n'
expect 1 client/board/a.cpp '#include "client/map/map_view.h"\n'
expect 1 client/board/a.cpp '#include "client/story/director.h"\n'
expect 1 client/board/a.h '#include "../story/director.h"\n'
expect 0 client/board/a.cpp '#include "client/story/director.h"\n' '# the board asks the story\nclient/board client/story\n'
expect 1 client/board/a.cpp '#include "client/story/director.h"\n' 'client/board client/map\n'
expect 1 client/board/a.cpp '' 'client/board client/story\n'
expect 1 client/board/FACE 'board_view.h\nboard_tray.h\n'
exit $failures
