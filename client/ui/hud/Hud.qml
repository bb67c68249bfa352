import QtQuick
import Engine
import Client

// The title bar and the navigation's buttons. On a board the buttons keep to the lowest 180 units, under the item bar.
Item {
    id: hud

    property alias vellmoorUi: navigation.vellmoorUi
    readonly property alias titleBar: titleBar
    readonly property alias pocket: pocket
    readonly property alias garageButton: garage
    readonly property alias freeArea: freeArea
    /// Whether the item, one of the house view's buttons that the HUD is told of, makes way for a story banner now.
    function givesWayToBanner(item) { return clearance.othersAway.includes(item); }
    /// Between the screen's edges and the buttons along them, on the house view and on a board alike.
    readonly property real edgeMargin: 40
    /// The house view's own button at the screen's foot, the estate plan's, which a story banner keeps clear of too.
    property Item planButton: null
    /// What a story banner shows while it is up, its strip and its skip button, which the HUD's buttons make way for.
    property list<Item> banner
    /// How high above the screen's foot a story banner stands on the house view to leave the buttons along the foot
    /// whole below it: while they keep to the lowest third of the screen, just above them; 0, the banner's own place,
    /// on a board, whose bar lies below it, and where the buttons reach higher, which then make way (`BannerClearance`).
    readonly property real bannerFloor: {
        if (leftButtons.onBoard) return 0;
        let top = hud.height - leftButtons.y;
        if (garage.visible) top = Math.max(top, hud.height - garage.y);
        if (planButton && planButton.visible) top = Math.max(top, hud.height - planButton.y);
        return top <= hud.height / 3 ? top + Theme.gap : 0;
    }

    objectName: "Hud"
    anchors.fill: parent

    NavigationController {
        id: navigation
        allButtonsParent: buttons
        titleBar: titleBar
        overlay: sheet
        focusShade: focus.shade
        garageMergeGridButton: garage.tweened
        timedEventMergeGridButton: storyEventBoard.tweened
        timedEventTimeLeftText: storyEventBoard.timeLeft
        maintenanceUpcomingButton: maintenance.tweened
        settingsButton: settings.tweened
        settingsRedDotIndicator: settingsDot.indicator
        backButton: back.tweened
        pocketButtonGroup: pocket
        pocketButtonItemGroup: pocketItem
        mergeGridInventoryButton: inventory.tweened
        mergeGridShopButton: shopButton.tweened
        shopRedDotIndicator: shopDot.indicator
        itemInventoryEffect: inventoryEffect
        toDoButton: toDo.tweened
        todoRedDotIndicator: toDoDot.indicator
        redDotNumberIndicator: toDoCount.indicator
        decorationButton: decoration.tweened
        codexButton: codex
        dailyTasksButtonNew: dailyTasks
        specialOffersButton: specialOffers.tweened
        inboxButton: inbox.tweened
        boardEventButtonGroup: boardEventButtons
        shopEventButtonGroup: shopEventButtons
        garageCleanupEventButtonGroup: cleanupEventButtons
        eventCurrencyGroup: eventCurrencies
    }

    // The buttons say what was pressed; here is what each press does.
    VellmoorUIInputDispatcher {
        id: input
        onBoardButtonPressed: navigation.TransitionToGarage()
        onMaintenanceButtonPressed: navigation.MaintenanceButtonTapped()
        onSettingsButtonPressed: navigation.SettingsButtonTapped()
        onBackButtonPressed: navigation.TransitionFromMergeGrid()
        onInventoryButtonPressed: navigation.MergeGridInventoryButtonTapped()
        onShopButtonPressed: navigation.MergeGridShopButtonTapped()
        onPocketButtonPressed: navigation.PocketButtonTapped()
        onDecorButtonPressed: navigation.DecorationSelectionButtonClicked()
        onToDoButtonPressed: navigation.ToDoButtonTapped()
        onItemDirectoryButtonPressed: navigation.CodexButtonTapped()
        onDailyTasksButtonPressed: navigation.DailyTasksButtonTapped()
    }

    BoardEventManager {}
    InboxServices {}
    ShopEventManager {}
    GarageCleanupEventManager {}
    ScreenHudButtons { screen: "Shop" }
    SpecialOffersHudButton { button: specialOffers; timer: specialOffers.timer; redDot: specialOffers.redDot }
    SeasonalPopupLinks {}
    BannerClearance {
        id: clearance
        banner: hud.banner
        // Each of the buttons down the right side for itself, as the side places them.
        buttons: {
            const items = [leftButtons, garage];
            for (let i = 0; i < eventButtons.children.length; ++i)
                items.push(eventButtons.children[i]);
            return items;
        }
        others: [hud.planButton]
        watching: !leftButtons.onBoard
    }

    component BoardBarButton: Pressable {
        property alias tone: face.tone

        width: 150
        height: 132

        Slab { id: face; anchors.fill: parent; radius: 38; gloss: 0.15; shadow: 8 }
    }

    Item {
        id: buttons
        anchors.fill: parent

        // Below the title bar's level. The settings are in the house view alone, where the board leaves room for them.
        Column {
            id: leftTopButtons
            x: 28
            y: titleBar.height + Theme.gap
            spacing: Theme.gap

            RoundButton {
                id: settings
                objectName: "Settings"
                // Where the garage's button is, in the house view and not while the story holds the screen; it goes
                // with the title bar above it when a conversation puts that away.
                visible: garage.visible && titleBar.visible
                tone: Theme.wood
                symbol: "symbols/gear"
                tweened.onPressed: input.SettingsButtonPressed()

                RedDot { id: settingsDot; x: parent.width - 34; y: -6 }
            }
            RoundButton {
                id: maintenance
                objectName: "Maintenance"
                visible: false
                tone: Theme.gold
                symbol: "symbols/exclamation"
                tweened.onPressed: input.MaintenanceButtonPressed()
            }
        }

        Pressable {
            id: garage
            objectName: "Garage"
            visible: false
            anchors { right: parent.right; bottom: parent.bottom; margins: hud.edgeMargin }
            width: 250
            height: 250
            tweened.onPressed: input.BoardButtonPressed("Garage")

            BoardButton {}
            Slab { anchors.fill: parent; tone: Theme.gold; radius: 60; gloss: 0.2; shadow: 12 }
            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 172; source: "icons/garage" }
            OutlinedText { objectName: "GarageLabel"; x: 18; y: 172; width: parent.width - 2 * x; height: 58; tone: Theme.gold; fontSize: 46; textKey: "Hud_Garage" }
        }

        // The buttons of the timed events that are on, down the right side of the house view. When more are on than
        // the side holds above the estate plan's button, the rest begin a second column to the left. A time that takes
        // a second line makes its button taller, and the buttons of its column then stand closer, down to a small gap,
        // to keep within the side. A column holds a button while that leaves the buttons the side's gap apart with
        // their times on one line and the small gap apart with them on two, so that no button changes column as a time
        // ticks.
        Item {
            id: eventButtons

            readonly property real spacing: Theme.gap
            /// Of each button, or column of buttons, that shows, in order: its column, 0 the rightmost, and how far
            /// that column stands from the right edge. It follows from the buttons that show and not from their times.
            readonly property var columns: {
                const columns = [];
                let column = 0;
                let count = 0;
                let oneLine = 0;
                let twoLines = 0;
                let right = 0;
                let widest = 0;
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i];
                    const shortest = extent(child, false);
                    const tallest = extent(child, true);
                    if (!child.visible || child.width <= 0 || tallest <= 0)
                        continue;
                    if (count > 0 && (oneLine + shortest + count * spacing > height
                                      || twoLines + tallest + count * Theme.smallGap > height)) {
                        ++column;
                        right += widest + spacing;
                        count = 0;
                        oneLine = 0;
                        twoLines = 0;
                        widest = 0;
                    }
                    columns.push({ item: child, column: column, right: right });
                    ++count;
                    oneLine += shortest;
                    twoLines += tallest;
                    widest = Math.max(widest, child.width);
                }
                return columns;
            }
            /// Where each of them stands, at its height now.
            readonly property var places: {
                const heights = {};
                const counts = {};
                for (const entry of columns) {
                    heights[entry.column] = (heights[entry.column] || 0) + entry.item.height;
                    counts[entry.column] = (counts[entry.column] || 0) + 1;
                }
                const places = [];
                let top = 0;
                for (let i = 0; i < columns.length; ++i) {
                    const entry = columns[i];
                    if (i > 0 && entry.column !== columns[i - 1].column)
                        top = 0;
                    places.push({ item: entry.item, x: width - entry.right - entry.item.width, y: top });
                    const count = counts[entry.column];
                    const room = count > 1 ? (height - heights[entry.column]) / (count - 1) : spacing;
                    top += entry.item.height + Math.max(Theme.smallGap, Math.min(spacing, room));
                }
                return places;
            }

            // How tall it is with every time in it on one line, or on two.
            function extent(item, twoLines) {
                if (item.tallest !== undefined)
                    return !item.visible ? 0 : twoLines ? item.tallest : item.shortest;
                if (!(item instanceof Column))
                    return item.height;
                let height = 0;
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    const own = extent(child, twoLines);
                    if (child.visible && child.width > 0 && own > 0)
                        height += (height > 0 ? item.spacing : 0) + own;
                }
                return height;
            }
            function place() {
                for (const place of places) {
                    place.item.x = place.x;
                    place.item.y = place.y;
                }
            }

            objectName: "EventButtons"
            anchors { right: parent.right; rightMargin: 40 }
            y: titleBar.height + Theme.gap
            width: 2 * 196 + Theme.gap
            height: parent.height - y - 454
            onPlacesChanged: place()
            Component.onCompleted: place()

            SpecialOffersButton { id: specialOffers; tweened.onPressed: navigation.SpecialOffersButtonTapped() }
            BoardEventButtonGroup { id: boardEventButtons; targetParent: boardEventButtonParent }
            ShopEventButtonGroup { id: shopEventButtons; targetParent: shopEventButtonParent }
            GarageCleanupEventButtonGroup { id: cleanupEventButtons; targetParent: cleanupEventButtonParent }
            // The buttons of one kind of event stand together.
            Column { id: shopEventButtonParent; objectName: "ShopEventButtons"; spacing: Theme.gap }
            Column { id: boardEventButtonParent; objectName: "BoardEventButtons"; spacing: Theme.gap }
            Column { id: cleanupEventButtonParent; objectName: "GarageCleanupEventButtons"; spacing: Theme.gap }
            EventCalendarButton {}
            StoryEventBoardButton { id: storyEventBoard; tweened.onPressed: navigation.TransitionToEventBoard() }
        }

        // The map's own buttons, down the left side. On a board the to-do button joins the bar at the bottom.
        Column {
            id: leftButtons

            readonly property bool onBoard: back.visible

            anchors { left: parent.left; bottom: parent.bottom; leftMargin: onBoard ? boardRow.x + boardRow.toDoX : hud.edgeMargin; bottomMargin: hud.edgeMargin }
            spacing: Theme.gap

            // The inbox, the codex and the daily tasks belong to the house view alone.
            Item {
                objectName: "InboxButtonGroup"
                visible: !parent.onBoard
                width: 170
                height: 170

                Pressable {
                    id: inbox
                    objectName: "Inbox"
                    anchors.fill: parent
                    tweened.onPressed: navigation.InboxButtonTapped()

                    InboxButton { tweenedButton: inbox.tweened; redDot: inboxDot.indicator; itemIndicator: inboxItem.indicator }
                    Slab { anchors.fill: parent; tone: Theme.blue; radius: 48; gloss: 0.2; shadow: 10 }
                    Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 124; source: "icons/mail" }
                    IndicatorIcon { id: inboxItem; objectName: "InboxItemIndicator"; x: parent.width - 70; y: -16; size: 84 }
                    RedDot { id: inboxDot; objectName: "InboxRedDot"; x: parent.width - 36; y: -6 }
                }
            }
            Item {
                id: codex
                objectName: "CodexButtonGroup"
                width: 170
                height: 170

                CodexMenuButton { container: codexButton; redDotIndicator: codexDot.indicator }
                ScreenHudButtons { screen: "Codex" }
                Pressable {
                    id: codexButton
                    objectName: "Codex"
                    anchors.fill: parent
                    tweened.onPressed: input.ItemDirectoryButtonPressed()

                    Slab { anchors.fill: parent; tone: Theme.purple; radius: 48; gloss: 0.2; shadow: 10 }
                    Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 124; source: "codex_book" }
                    RedDot { id: codexDot; objectName: "CodexRedDot"; x: parent.width - 36; y: -6 }
                }
            }
            Pressable {
                id: dailyTasks
                objectName: "DailyTasks"
                visible: false
                width: 170
                height: 170
                tweened.onPressed: input.DailyTasksButtonPressed()

                ScreenHudButtons { screen: "DailyTasks" }
                Slab { anchors.fill: parent; tone: Theme.gold; radius: 48; gloss: 0.2; shadow: 10 }
                Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 124; source: "daily_tasks_calendar" }
            }
            Pressable {
                id: decoration
                objectName: "Decoration"
                visible: false
                width: 170
                height: 170
                tweened.onPressed: input.DecorButtonPressed()

                Slab { anchors.fill: parent; tone: Theme.purple; radius: 48; gloss: 0.2; shadow: 10 }
                Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 124; source: "decorations/hud_button" }
            }
            Pressable {
                id: toDo
                objectName: "ToDo"
                visible: false
                width: parent.onBoard ? 150 : 170
                height: parent.onBoard ? 132 : 170
                tweened.onPressed: input.ToDoButtonPressed()

                Slab { anchors.fill: parent; tone: Theme.teal; radius: 40; gloss: 0.2; shadow: 10 }
                Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: parent.height * 0.72; source: "todo/list" }
                RedDot { id: toDoDot; x: parent.width - 36; y: -6 }
                RedDotNumber { id: toDoCount; x: parent.width - 48; y: -12 }
            }
        }

        // As wide as the board above it.
        Item {
            id: boardRow

            /// Where the to-do button joins the row, beside the inventory's.
            readonly property real toDoX: 190

            objectName: "BoardButtonRow"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: hud.edgeMargin }
            width: 1040
            height: 132

            BoardBarButton {
                id: back
                objectName: "Back"
                visible: false
                anchors.right: parent.right
                tone: Theme.green
                tweened.onPressed: input.BackButtonPressed()

                Symbol { anchors.centerIn: parent; tone: back.tone; size: 82; source: "symbols/home" }
            }

            Item {
                id: pocket
                objectName: "Pocket"
                visible: false
                anchors.centerIn: parent
                width: pocketButton.width
                height: pocketButton.height

                PocketButton {}
                BoardBarButton {
                    id: pocketButton
                    width: 190
                    tone: Theme.gold
                    onClicked: input.PocketButtonPressed()

                    ItemHolder { id: pocketItem; objectName: "PocketItem"; anchors { centerIn: parent; verticalCenterOffset: -6 } size: 104 }
                    Icon { x: parent.width - 42; y: -6; size: 54; source: "icons/gift" }
                }
            }

            BoardBarButton {
                id: shopButton
                objectName: "Shop"
                visible: false
                anchors { right: back.left; rightMargin: 24 }
                tone: Theme.red
                tweened.onPressed: input.ShopButtonPressed()

                Icon { anchors { centerIn: parent; verticalCenterOffset: -6 } size: 100; source: "shop_button" }
                RedDot { id: shopDot; x: parent.width - 36; y: -6 }
            }

            BoardBarButton {
                id: inventory
                objectName: "Inventory"
                visible: false
                tone: Theme.blue
                tweened.onPressed: input.InventoryButtonPressed()

                AnimatedSkeleton {
                    id: trunk
                    anchors { centerIn: parent; verticalCenterOffset: -6 }
                    width: 104
                    height: 104
                    source: "inventory_trunk"
                    statesFile: "inventory_trunk"
                    ItemInventoryEffect { id: inventoryEffect; animationRunner: trunk.runner }
                }
            }
        }
    }

    TitleBar { id: titleBar; anchors.horizontalCenter: parent.horizontalCenter }

    // What the house view's buttons leave free: below the title bar, between the buttons down the left side and those
    // down the right, the garage's and the timed events' in as many columns as they fill at the window's size. What lies
    // on the map, such as the names on the estate's plan and the markers that the camera brings in, keeps to it.
    Item {
        id: freeArea

        /// Where the buttons down the right side begin: the garage's, or the leftmost column of event buttons.
        readonly property real rightButtonsX: {
            let left = garage.x;
            for (let i = 0; i < eventButtons.children.length; ++i) {
                const child = eventButtons.children[i];
                if (child.visible && child.width > 0 && child.height > 0)
                    left = Math.min(left, eventButtons.x + child.x);
            }
            return left;
        }

        /// The house view's buttons and the title bar around the free part. What the camera brings in on the estate,
        /// a marker or a character, may also stand between two buttons of a side, but never under one of these.
        readonly property list<Item> around: {
            const items = [titleBar, garage];
            for (const side of [leftTopButtons, leftButtons, eventButtons]) {
                for (let i = 0; i < side.children.length; ++i)
                    items.push(side.children[i]);
            }
            if (hud.planButton)
                items.push(hud.planButton);
            return items;
        }

        /// The room kept between the buttons, or the screen's edges, and what the camera brings in.
        readonly property real margin: Theme.gap

        objectName: "FreeArea"
        x: Math.max(leftTopButtons.x + leftTopButtons.width, leftButtons.x + leftButtons.width) + Theme.gap
        y: titleBar.y + titleBar.height + Theme.gap
        width: rightButtonsX - Theme.gap - x
        height: parent.height - y - hud.edgeMargin
    }

    // The currencies of the event whose board is shown, in the gap between the title bar's counters and a board.
    Column {
        id: eventCurrencyParent
        objectName: "EventCurrencies"
        x: parent.width - 300
        y: 128
        spacing: Theme.smallGap
        EventCurrencyGroup { id: eventCurrencies; targetParent: eventCurrencyParent }
    }

    Plate {
        id: sheetImage
        objectName: "HudOverlay"
        visible: false
        anchors.fill: parent
        SceneObject.hitTarget: true
        Overlay { id: sheet; image: sheetImage }
    }

    // Over the buttons, so that the one in its window is the only one that shows.
    FocusShadeOverlay { id: focus }
}
