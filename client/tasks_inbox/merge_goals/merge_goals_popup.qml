import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "MergeGoalsPopup"
    tone: Theme.green

    MergeGoalsPopup {
        id: popup
        titleText: frame.titleLabel
        descriptionText: description
        rewardText: rewardCaption
        buttonLabelText: action.label
        requirements: [need1.indicator, need2.indicator, need3.indicator]
        rewards: [reward1.indicator, reward2.indicator, reward3.indicator]
    }

    BodyText { id: description; objectName: "Description"; width: frame.contentWidth; fontSize: 46 }
    Well {
        width: frame.contentWidth
        height: needs.height + 2 * Theme.padding

        Row {
            id: needs
            anchors.centerIn: parent
            spacing: 28

            RequirementCell { id: need1; objectName: "Requirement1"; size: 190; showsName: false }
            RequirementCell { id: need2; objectName: "Requirement2"; size: 190; showsName: false }
            RequirementCell { id: need3; objectName: "Requirement3"; size: 190; showsName: false }
        }
    }
    Heading { id: rewardCaption; objectName: "RewardCaption"; width: frame.contentWidth }
    Row {
        // A name may take a little of the gap beside its cell; what it leaves, as wide as a letter is high, keeps it
        // apart from its neighbour's.
        spacing: 40

        RewardCell { id: reward1; objectName: "Reward1"; size: 150; nameWidth: 158; nameSizeGroup: "MergeGoalRewards"; nameLines: 2 }
        RewardCell { id: reward2; objectName: "Reward2"; size: 150; nameWidth: 158; nameSizeGroup: "MergeGoalRewards"; nameLines: 2 }
        RewardCell { id: reward3; objectName: "Reward3"; size: 150; nameWidth: 158; nameSizeGroup: "MergeGoalRewards"; nameLines: 2 }
    }
    Button { id: action; objectName: "ActionButton"; width: 460; onClicked: popup.PositiveActionButton() }
}
