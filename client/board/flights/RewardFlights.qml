import QtQuick
import Engine
import Client

// The layer in which rewards fly, and where each kind goes. A target may carry an IRewardDestination.
Item {
    id: flights

    property alias board: rewards.boardController
    property Item coinsTarget
    property Item diamondsTarget
    property Item experienceTarget
    property Item energyTarget
    // Items go to the pocket while the board is shown, and to the way to the board while it is not.
    property Item pocketTarget
    property Item boardButtonTarget
    readonly property alias rewards: rewards
    readonly property alias flightController: flightController

    anchors.fill: parent
    SceneObject.ignoresPointer: true

    FlightController { id: flightController; flightParent: flights; flightDuration: 0.85; easeType: Easing.InCubic }
    RewardAnimationController {
        id: rewards
        flightController: flightController
        rewardsFlightMode: Flights.Bezier
        delayBetweenItems: 0.1
        delayBetweenItemsDispersion: 0.04
        animationProperties: [
            FlightPicture { category: Flights.Coin; itemType: "BronzeCoin_01" },
            FlightPicture { category: Flights.Diamond; itemType: "Diamond_01" },
            FlightPicture { category: Flights.Experience; itemType: "Experience_01" },
            FlightPicture { category: Flights.Energy; itemType: "Energy_01" }
        ]
        inGarageDestinations: [
            FlightDestination { category: Flights.Item; destination: flights.pocketTarget },
            FlightDestination { category: Flights.Coin; destination: flights.coinsTarget },
            FlightDestination { category: Flights.Diamond; destination: flights.diamondsTarget },
            FlightDestination { category: Flights.Experience; destination: flights.experienceTarget },
            FlightDestination { category: Flights.Energy; destination: flights.energyTarget },
            FlightDestination { category: Flights.EventProgress; destination: flights.experienceTarget }
        ]
        outsideOfGarageDestinations: [
            FlightDestination { category: Flights.Item; destination: flights.boardButtonTarget },
            FlightDestination { category: Flights.Coin; destination: flights.coinsTarget },
            FlightDestination { category: Flights.Diamond; destination: flights.diamondsTarget },
            FlightDestination { category: Flights.Experience; destination: flights.experienceTarget },
            FlightDestination { category: Flights.Energy; destination: flights.energyTarget },
            FlightDestination { category: Flights.EventProgress; destination: flights.boardButtonTarget }
        ]
    }
}
