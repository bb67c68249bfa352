import QtQuick
import Engine
import Client

// The chest of an event that is over: it grows, opens and lets its rewards fly out, and the button collects them.
PopupFrame {
    id: frame

    property string art: "seasonal/event_banner"

    objectName: "SeasonalEventRewardClaimPopup"
    titleKey: "SeasonalEvent_Claim_Title"
    tone: Theme.gold
    closable: false

    SeasonalEventRewardClaimPopup {
        id: popup
        rewardsParent: rewards
        // A reward's picture and amount: the chest gives no name and no way to the reward's information.
        rewardTemplate: RewardCell { size: 170; info.visible: false }
        chestAnimator: chestAnimator
        continueButton: collect
        chest: chest
        chestFlyFromTransform: chestMouth
        fxReward: glow
    }

    Item {
        width: frame.contentWidth
        height: 360

        Icon { id: glow; objectName: "ClaimGlow"; visible: false; anchors.centerIn: parent; size: 420; source: "symbols/rays"; opacity: 0.6 }
        Item {
            id: chest
            objectName: "ClaimChest"
            anchors.centerIn: parent
            width: 300
            height: 300

            Icon { id: closed; anchors.fill: parent; source: "events/reward_chest" }
            Icon { id: open; anchors.fill: parent; source: "seasonal/chest_open"; opacity: 0 }
            Item { id: chestMouth; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 1; height: 1 }
            StateAnimator {
                id: chestAnimator

                AnimatorState {
                    name: "Idle"
                    KeyTrack { target: open; property: "opacity"; keys: [[0, 0]] }
                    KeyTrack { target: closed; property: "opacity"; keys: [[0, 1]] }
                }
                AnimatorState {
                    name: "Chest_Open"
                    KeyTrack { target: open; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
                    KeyTrack { target: closed; property: "opacity"; keys: [[0, 1], [0.15, 0]] }
                    KeyTrack { target: chest; property: "scale"; keys: [[0, 1], [0.1, 1.12, "OutQuad"], [0.4, 1, "OutBack"]] }
                }
            }
        }
    }
    Row { id: rewards; objectName: "ClaimRewards"; height: 230; spacing: Theme.smallGap }
    Item {
        width: frame.contentWidth
        height: Theme.buttonHeight

        Button { id: collect; objectName: "ClaimContinue"; visible: false; anchors.centerIn: parent; width: 420; textKey: "SeasonalEvent_Claim_Continue"; onClicked: popup.ClaimRewardsClicked() }
    }
}
