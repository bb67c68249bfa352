import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "PlayerLevelPopup"
    tone: Theme.purple

    PlayerLevelPopup {
        id: popup
        headerLabel: frame.titleLabel
        playerLevelText: level
        playerExperienceProgressBar: bar
        experienceText: bar.label
        mainText: mainText
        rewardsArea: rewards
        rewardItems: [first.indicator, second.indicator, third.indicator, fourth.indicator]
        completeButton: complete
        buttonLabelText: complete.label
        levelUpConfettiFx: confetti
    }

    Item {
        z: 1
        width: 300
        height: 280

        Icon { anchors.centerIn: parent; size: 440; source: "symbols/rays"; color: Qt.alpha(Theme.gold.base, 0.55) }
        Icon { anchors.centerIn: parent; size: 290; source: "icons/star" }
        OutlinedText {
            id: level
            objectName: "PopupLevel"
            anchors { centerIn: parent; verticalCenterOffset: 8 }
            width: 150
            height: 140
            tone: Theme.purple
            fontSize: 110
        }
        Item {
            id: confetti
            visible: false
            anchors.centerIn: parent

            Repeater {
                model: 14
                Item {
                    rotation: index * 360 / 14
                    Icon {
                        y: -(index % 2 ? 150 : 110) - size / 2
                        x: -size / 2
                        size: index % 2 ? 34 : 24
                        source: index % 2 ? "symbols/star" : "symbols/sparkle"
                        color: [Theme.gold, Theme.red, Theme.blue, Theme.green][index % 4].base
                        resolution: 2.5
                    }
                }
            }
            TweenAnimation { autoPlay: true; from: 0.5; to: 2.6; options { duration: 1.1; ease: Easing.OutCubic } }
            TweenAnimation { autoPlay: true; kind: TweenAnimation.Fade; from: 1; to: 0; options { duration: 1.1; ease: Easing.InCubic } }
        }
    }
    ProgressBar { id: bar; objectName: "PopupExperience"; label.objectName: "PopupExperienceText"; width: 640; height: 68; tone: Theme.purple }
    BodyText { id: mainText; objectName: "LevelText"; width: frame.contentWidth }
    Well {
        id: rewards
        width: frame.contentWidth
        height: 320

        Row {
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            spacing: 32

            // A name takes its cell's width and a second line; the gap beside it, as wide as a letter is high, keeps
            // a long word apart from its neighbour's, so that the names never read as one phrase.
            RewardCell { id: first; objectName: "LevelReward1"; size: 176; nameLines: 2; nameSizeGroup: "LevelUpRewards" }
            RewardCell { id: second; objectName: "LevelReward2"; size: 176; nameLines: 2; nameSizeGroup: "LevelUpRewards" }
            RewardCell { id: third; objectName: "LevelReward3"; size: 176; nameLines: 2; nameSizeGroup: "LevelUpRewards" }
            RewardCell { id: fourth; objectName: "LevelReward4"; size: 176; nameLines: 2; nameSizeGroup: "LevelUpRewards" }
        }
    }
    Button { id: complete; objectName: "LevelUp"; width: 460; onClicked: popup.PositiveActionButton() }

    // The story's level hint taps 230 below the middle of the screen, so the panel stands with its button there: with
    // the button's foot there, under its caption, so that the finger points below the word and the hand, which hangs
    // down from the finger, leaves it in sight. The button is the column's last child; without it the panel keeps its
    // foot where it was. A panel too tall for that, as with a message on two lines, comes down as far as it must to
    // keep its ribbon's top a gap below the top of the screen.
    Binding {
        readonly property Item column: complete.parent

        target: frame.panel
        property: "anchors.verticalCenterOffset"
        value: Math.max(230 + complete.height * 0.1 - (column.y + column.implicitHeight),
                        Theme.gap - frame.ribbon.y - frame.height / 2) + frame.panel.height / 2
    }
}
