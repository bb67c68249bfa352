import QtQuick
import Engine
import Client

// The level, energy, coins and diamonds at the top of the screen.
Item {
    // Where rewards fly to.
    readonly property alias level: star
    readonly property alias energy: energyCounter
    readonly property alias coins: coinCounter
    readonly property alias diamonds: diamondCounter

    objectName: "TitleBar"
    width: 1080
    height: 190

    TitleBarController {
        id: controller
        coins: coinAmount
        diamonds: diamondAmount
        energy: energyAmount
        playerLevelText: levelText
        playerLevelIcon: star
        playerLevelIconParticles: rays
        levelAndExperienceProgressBar: bar
        // The star hides the bar's first 45 % at its middle and half of it at its right point; a fill that starts
        // at 55 % shows its rounded end beside the star from the first points of a level, and the part in view shows
        // the share.
        levelAndExperienceProgressBarMinValue: 0.55
    }

    Pressable {
        objectName: "Level"
        x: 12
        y: 14
        width: 250
        height: 136
        onClicked: controller.OpenPlayerLevelMenu()

        ProgressBar { id: bar; objectName: "Experience"; x: 22; y: 40; width: 222; height: 56; tone: Theme.purple }
        Icon {
            id: rays
            objectName: "LevelRays"
            visible: false
            anchors.centerIn: star
            size: 220
            source: "symbols/rays"
            color: Theme.gold.light
            TweenAnimation { autoPlay: true; kind: TweenAnimation.Rotate; from: 0; to: -360; options { duration: 12; ease: Easing.Linear } loops: -1 }
        }
        Icon {
            id: star
            objectName: "LevelIcon"
            y: -4
            size: 136
            source: "icons/star"
            resolution: 1.15

            OutlinedText { id: levelText; objectName: "LevelNumber"; x: 28; y: 38; width: 80; height: 68; tone: Theme.purple; fontSize: 52 }
        }
    }

    Pressable {
        objectName: "Energy"
        x: 272
        y: 36
        width: energyCounter.fullWidth
        height: energyCounter.height
        onClicked: controller.BuyMoreEnergyButtonClicked()

        Plate {
            id: timer
            objectName: "EnergyTimerBackground"
            visible: false
            x: 62
            y: 66
            width: 166
            height: 66
            radius: 22
            color: Theme.track
            borderWidth: 3
            borderColor: Theme.wood.edge

            Label { id: timerText; objectName: "EnergyTimer"; x: 12; y: 18; width: parent.width - 2 * x; height: 42; fontSize: 30 }
        }
        TitleCounter {
            id: energyCounter
            icon: "icons/energy"
            label.objectName: "EnergyAmount"
            EnergyTitleBar {
                id: energyAmount
                text: energyCounter.label
                timerText: timerText
                timerBackground: timer
                infinityIcon: infinity
                landingAnimation: energyCounter.landing
            }
        }
        Icon { id: infinity; objectName: "Infinity"; visible: false; x: 116; y: 0; size: 88; source: "symbols/infinity"; color: Theme.blue.dark }
    }

    Pressable {
        id: coins
        objectName: "Coins"
        x: 540
        y: 36
        width: coinCounter.fullWidth
        height: coinCounter.height
        onClicked: controller.CoinsTapped(coins)

        TitleCounter {
            id: coinCounter
            icon: "icons/coin"
            label.objectName: "CoinAmount"
            CurrencyTitleBar { id: coinAmount; text: coinCounter.label; landingAnimation: coinCounter.landing }
        }
    }
    Pressable {
        id: diamonds
        objectName: "Diamonds"
        x: 808
        y: 36
        width: diamondCounter.fullWidth
        height: diamondCounter.height
        onClicked: controller.DiamondsTapped(diamonds)

        TitleCounter {
            id: diamondCounter
            icon: "icons/diamond"
            label.objectName: "DiamondAmount"
            CurrencyTitleBar { id: diamondAmount; text: diamondCounter.label; landingAnimation: diamondCounter.landing }
        }
    }
}
