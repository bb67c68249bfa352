import QtQuick
import Engine
import Kit

// Pages as wide as the pager, side by side over a row of bullets. Add them through `pages`.
Item {
    id: pager

    property bool turnsByItself: false
    readonly property alias pages: pages
    readonly property alias paginator: paginator
    readonly property alias timer: timer
    readonly property real pageHeight: view.height

    ToggleGroup {}
    Paginator {
        id: paginator
        bulletsMountPoint: bullets
        bulletTemplate: ToggleBase {
            id: bullet
            width: 52
            height: 52

            Plate {
                anchors.centerIn: parent
                width: 30
                height: 30
                radius: 15
                scale: 0.75 + 0.25 * bullet.onAmount
                color: bullet.isOn ? Theme.gold.base : Theme.hollowShade
            }
        }
        onPageSelected: page => snapping.SnapTo(page)
    }
    TimedPaginator { id: timer; enabled: pager.turnsByItself; paginator: paginator; snappingScrollRect: snapping }

    ScrollRect {
        id: view
        width: pager.width
        height: bullets.y
        horizontal: true
        vertical: false
        inertia: false

        SnappingScrollRect { id: snapping; contentContainer: row }
        PaginatedScrollRect { id: pages; paginator: paginator; contentContainer: row }
        Row { id: row }
    }
    Row { id: bullets; objectName: "Bullets"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } height: 52 }
}
