import QtQuick
import Engine
import Client

// One chain of the codex: its levels in rows of four, and the reward for the whole chain or what it is about.
Card {
    id: row

    width: 860
    height: 785
    radius: Theme.radius

    CodexItem {
        id: component
        text: title
        itemParent: cells
        chainCell: CodexItemCell {}
        bottomContainer: bottom
        completionRewardContainer: rewardArea
        completionReward: reward.indicator
        completionRewardLabel: rewardLabel
        completionRewardClaimButton: claim.tweened
        descriptionContainer: description
        descriptionLabel: descriptionText
        celebration: glow
    }
    Heading { id: title; objectName: "CodexChainTitle"; y: 22; anchors.horizontalCenter: parent.horizontalCenter; width: row.width - 80; height: 64; alignment: Qt.AlignHCenter; oneLineShrink: Theme.oneLineShrink }
    Grid { id: cells; objectName: "CodexCells"; x: 30; y: 110; columns: 4; columnSpacing: 40; rowSpacing: 50 }

    Item {
        id: bottom
        y: row.height - height - 24
        width: row.width
        height: 300

        Plate { x: 40; width: parent.width - 80; height: 4; color: Theme.hollowShade }
        Item {
            id: rewardArea
            anchors.fill: parent

            Icon { id: glow; anchors.centerIn: reward; size: 300; source: "symbols/rays"; color: Theme.gold.base }
            Caption { id: rewardLabel; objectName: "CodexCompletionLabel"; x: 60; y: 26; width: 420; height: 60; alignment: Qt.AlignLeft | Qt.AlignVCenter; oneLineShrink: Theme.oneLineShrink }
            RewardCell { id: reward; objectName: "CodexCompletionReward"; x: 80; y: 86; size: 150 }
            Button { id: claim; objectName: "CodexClaim"; x: 460; y: 130; width: 340; textKey: "Codex_Claim"; onClicked: component.OnClickCompletionReward() }
        }
        Item {
            id: description
            anchors.fill: parent

            Icon { x: 60; y: 40; size: 110; source: "codex_trophy" }
            BodyText { id: descriptionText; objectName: "CodexDescription"; x: 200; y: 30; width: parent.width - 260; height: 220; alignment: Qt.AlignLeft | Qt.AlignVCenter; wrap: true }
        }
    }
}
