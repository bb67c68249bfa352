import QtQuick
import Engine
import Client

// The clean-up's card with its level, timer and progress, and below it the panel of the level's state. The fill and
// pattern panels open over it.
PopupFrame {
    id: frame

    objectName: "GarageCleanupEventPopup"
    titleKey: "GarageCleanup_Popup_Title"
    tone: Theme.blue

    GarageCleanupEventMenu {
        id: popup
        eventTimer: timer.timer
        progressBar: progress
        progressBarRewardContainer: progressReward
        progressBarRewardIndicator: progressRewardIcon.indicator
        progressBarRewardSkeletonIndicator: progressRewardItem
        endingSoonGo: endingSoon
        boardParent: board
        fillSlotPopup: fill
        patternInfoPopup: patternInfo
        patternsPanel: patternsPanel
        patternParent: patternRow
        patternTemplate: GarageCleanupPatternView { nameSizeGroup: "CleanupCardPatterns" }
        newBoardPanel: newBoardPanel
        newBoardCostText: newBoardButton.label
        spawnerItemPanel: spawnerPanel
        spawnerItem: spawnerCell.indicator
        boardLevelText: level
        boardCompletedBanner: completedBanner
        startPanel: startPanel
        completedPanel: completedPanel
    }

    Item {
        width: frame.contentWidth
        height: 60

        // It gives way to the ending-soon badge, which a longer language makes wide.
        Heading { id: level; objectName: "CleanupLevel"; width: Math.min(300, (endingSoon.visible ? endingSoon.x : timer.x) - 12); height: parent.height; alignment: Qt.AlignLeft | Qt.AlignVCenter }
        Plate {
            id: endingSoon
            objectName: "CleanupEndingSoon"
            visible: false
            // Clear of the timer's clock, which stands out to the left of its pill by half its height.
            anchors { right: timer.left; rightMargin: 12 + timer.height / 2; verticalCenter: parent.verticalCenter }
            width: soonText.implicitWidth + 36
            height: timer.height
            radius: height / 2
            color: Theme.red.base
            borderWidth: Theme.outline
            borderColor: Theme.red.edge

            // At the size of the timer's time beside it.
            OutlinedText { id: soonText; anchors.centerIn: parent; tone: Theme.red; fontSize: timer.label.fontSize; textKey: "GarageCleanup_Popup_EndingSoon" }
        }
        TimerBadge { id: timer; objectName: "CleanupTimer"; anchors { right: info.left; rightMargin: 14; verticalCenter: parent.verticalCenter } }
        RoundButton { id: info; objectName: "CleanupInfo"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 72; tone: Theme.blue; symbol: "symbols/info"; onClicked: popup.OpenInfoPopup() }
    }
    Item {
        width: frame.contentWidth
        height: 84

        ProgressBar { id: progress; objectName: "CleanupProgress"; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 120; height: 52; tone: Theme.green }
        Pressable {
            id: progressReward
            objectName: "CleanupProgressReward"
            // Until the first card starts, there is no reward to show.
            visible: false
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 104
            height: 104
            onClicked: popup.OnPressProgressBarReward()

            Card { anchors.fill: parent; radius: 28 }
            Item {
                anchors.fill: parent

                SkeletonInfoItemIndicator { id: progressRewardItem; visualParent: progressRewardHolder; image: progressRewardImage }
                ItemHolder { id: progressRewardHolder; anchors.centerIn: parent; size: 84 }
                Icon { id: progressRewardImage; anchors.centerIn: parent; size: 70; visible: false }
            }
            IndicatorIcon { id: progressRewardIcon; anchors.centerIn: parent; size: 76 }
        }
    }
    Well {
        id: card
        width: 5 * 120 + 4 * 8 + 36
        height: width
        radius: 44
        color: Theme.paperShade

        Grid {
            id: board
            objectName: "CleanupBoard"
            anchors.centerIn: parent
            columns: 5
            spacing: 8

            GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 }
            GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 }
            GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 }
            GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 }
            GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 } GarageCleanupSlot { size: 120 }
        }
        Ribbon {
            id: completedBanner
            objectName: "CleanupCompletedBanner"
            visible: false
            anchors.centerIn: parent
            width: parent.width - 60
            height: 120
            tone: Theme.gold
            textKey: "GarageCleanup_Popup_BoardCompleted"
        }
    }

    // One of these, by the state of the level. The card keeps its height from state to state, unless a longer text
    // needs more.
    Item {
        width: frame.contentWidth
        height: {
            let tallest = 350
            for (const panel of [startPanel, spawnerPanel, patternsPanel, newBoardPanel, completedPanel]) {
                if (panel.visible) tallest = Math.max(tallest, panel.height)
            }
            return tallest
        }

        CenteredColumn {
            id: startPanel
            objectName: "CleanupStartPanel"
            visible: false
            width: parent.width
            spacing: Theme.smallGap

            BodyText { width: parent.width; textKey: "GarageCleanup_Popup_Start_Description" }
            Button { objectName: "CleanupStart"; width: 420; textKey: "GarageCleanup_Popup_Button_Start"; onClicked: popup.OnPressStartEventButton() }
        }
        Row {
            id: spawnerPanel
            objectName: "CleanupSpawnerPanel"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RequirementCell { id: spawnerCell; size: 170; showsName: false }
            Column {
                width: frame.contentWidth - 170 - Theme.gap
                spacing: Theme.smallGap

                BodyText { width: parent.width; textKey: "GarageCleanup_Popup_Spawner_Description" }
                Button { objectName: "CleanupClaimSpawner"; width: 420; textKey: "GarageCleanup_Popup_Button_Claim"; onClicked: popup.OnPressClaimSpawnerItemButton() }
            }
        }
        Column {
            id: patternsPanel
            objectName: "CleanupPatternsPanel"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.smallGap

            Row { id: patternRow; objectName: "CleanupPatterns"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 18 }
            Button { objectName: "CleanupToBoard"; anchors.horizontalCenter: parent.horizontalCenter; height: 104; width: 400; tone: Theme.gold; textKey: "GarageCleanup_Popup_Button_Board"; onClicked: popup.OnPressBoardButton() }
        }
        CenteredColumn {
            id: newBoardPanel
            objectName: "CleanupNewBoardPanel"
            visible: false
            width: parent.width
            spacing: Theme.smallGap

            BodyText { width: parent.width; textKey: "GarageCleanup_Popup_NewBoard_Description" }
            Button { id: newBoardButton; objectName: "CleanupNewBoard"; width: 420; tone: Theme.blue; onClicked: popup.OnPressNewBoardButton() }
        }
        CenteredColumn {
            id: completedPanel
            objectName: "CleanupCompletedPanel"
            visible: false
            width: parent.width
            spacing: Theme.smallGap

            BodyText { width: parent.width; textKey: "GarageCleanup_Popup_Completed_Description" }
            Button { objectName: "CleanupDone"; width: 420; textKey: "GarageCleanup_Popup_Button_Done"; onClicked: popup.OnPressEventCompletedButton() }
        }
    }

    // The two panels over the card lie over the whole frame.
    Item {
        id: fillLayer
        parent: frame
        anchors.fill: parent

        GarageCleanupFillSlotPopup {
            id: fill
            blueOverlay: fillOverlay
            panel: fillPanel
            fillItem: fillCell.indicator
            rewardPanel: fillRewards
            rewardParent: fillRewardRow
            rewardTemplate: GarageCleanupRewardEntry {}
        }
        visible: false

        Plate { id: fillOverlay; SceneObject.hitTarget: true; anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.6) }
        Panel {
            id: fillPanel
            objectName: "CleanupFillPanel"
            anchors.centerIn: parent
            width: 760
            height: fillColumn.y + fillColumn.implicitHeight + Theme.padding + lip

            CenteredColumn {
                id: fillColumn
                x: Theme.padding
                y: 110
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                GarageCleanupFillCell { id: fillCell }
                Column {
                    id: fillRewards
                    spacing: Theme.smallGap

                    Caption { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.ink; textKey: "GarageCleanup_Fill_Rewards" }
                    Row { id: fillRewardRow; objectName: "CleanupFillRewards"; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.smallGap }
                }
                Button { objectName: "CleanupFill"; width: 420; textKey: "GarageCleanup_Fill_Button"; onClicked: fill.TryFillSlot() }
            }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: parent.width - 150; tone: Theme.green; textKey: "GarageCleanup_Fill_Title" }
            CloseButton { objectName: "CleanupFillClose"; x: parent.width - 80; y: -24; onClicked: fill.Close() }
        }
    }
    Item {
        parent: frame
        anchors.fill: parent
        visible: false

        GarageCleanupPatternInfoPopup {
            id: patternInfo
            blueOverlay: patternOverlay
            panel: patternPanel
            pattern: patternView.pattern
            rewardPanel: patternRewards
            rewardParent: patternRewardRow
            rewardTemplate: GarageCleanupRewardEntry {}
        }

        Plate { id: patternOverlay; SceneObject.hitTarget: true; anchors.fill: parent; color: Qt.alpha(Theme.overlay, 0.6) }
        Panel {
            id: patternPanel
            objectName: "CleanupPatternPanel"
            anchors.centerIn: parent
            width: 700
            height: patternColumn.y + patternColumn.implicitHeight + Theme.padding + lip

            CenteredColumn {
                id: patternColumn
                x: Theme.padding
                y: 110
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                GarageCleanupPatternView { id: patternView; dotSize: 40; width: 330 }
                Column {
                    id: patternRewards
                    spacing: Theme.smallGap

                    Caption { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.ink; textKey: "GarageCleanup_PatternInfo_Rewards" }
                    Row { id: patternRewardRow; objectName: "CleanupPatternRewards"; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.smallGap }
                }
            }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: parent.width - 150; tone: Theme.gold; textKey: "GarageCleanup_PatternInfo_Title" }
            CloseButton { objectName: "CleanupPatternClose"; x: parent.width - 80; y: -24; onClicked: patternInfo.Close() }
        }
    }
}
