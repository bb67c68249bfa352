// The scene's `IRewardsAnimations`: it finds each reward's picture and destination, and spaces the flights out in time.
#pragma once

#include <map>

#include "client/board/flights/flight_controller.h"
#include "client/board/flights/rewards_animations.h"

namespace Client {

/// Where a category of rewards flies to. Without a destination, it does not fly.
class FlightDestination : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(Client::Flights::RewardCategory, category)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, destination)

    friend class RewardAnimationController;
};

/// The item whose picture stands for a category in flight, by the name of its type.
class AnimationProperties : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlightPicture)
    ENGINE_PROPERTY(Client::Flights::RewardCategory, category)
    ENGINE_STRING(itemType)

    friend class RewardAnimationController;
};

class RewardAnimationController : public SceneBoundSingleton<RewardAnimationController>, public IRewardsAnimations {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::FlightController, flightController)
    /// An `ISharedBoardController`. Without one, the board counts as hidden.
    ENGINE_OPTIONAL_REFERENCE(Engine::Component, boardController)
    ENGINE_REFERENCES(Client::FlightDestination, inGarageDestinations)
    ENGINE_REFERENCES(Client::FlightDestination, outsideOfGarageDestinations)
    ENGINE_REFERENCES(Client::AnimationProperties, animationProperties)
    ENGINE_PROPERTY(Client::Flights::FlightMode, rewardsFlightMode, FlightMode::Jump)
    ENGINE_PROPERTY(float, delayBetweenItems, 0.2f)
    ENGINE_PROPERTY(float, delayBetweenItemsDispersion, 0.1f)
    ENGINE_PROPERTY(float, delayBetweenCategories, 0.1f)
    ENGINE_PROPERTY(float, delayBetweenCategoriesDispersion, 0.1f)

public:
    void AnimateRewardsCollection(Engine::Vector2 from, const GameLogic::RewardList& rewards,
                                  std::optional<Engine::Vector2> overrideTarget, Callback onCompletion) override;
    void AnimateRewardsCollection(const std::vector<PlacedReward>& rewards, Callback onCompletion) override;
    void AddEventCurrencyDestination(GameLogic::EventCurrencyId eventCurrencyId, Engine::ObjectArg item) override;
    void SetEventPointsTarget(Engine::ObjectArg target, GameLogic::EventId eventId) override;

    IFlightControl& FlightControl() const { return *_flightController; }

protected:
    void OnAwake() override;

private:
    using Destinations = std::map<RewardCategory, Engine::Ref<FlightDestination>>;

    /// A reward that is going to fly.
    struct Delivery {
        Engine::Vector2 From;
        Engine::Ref<QQuickItem> Destination;
        std::shared_ptr<ElementPool> Visuals;
        int Chunks;
    };

    void Animate(const std::vector<PlacedReward>& rewards, std::optional<Engine::Vector2> overrideTarget,
                 Callback onCompletion);
    std::vector<Delivery> Plan(const std::vector<PlacedReward>& rewards) const;
    void Schedule(const Delivery& delivery, Engine::Vector2 to, float delay, Callback afterLanding);

    bool IsOnTheBoard() const;
    QQuickItem* ToDestination(const GameLogic::PlayerReward& reward, RewardCategory category, bool onTheBoard) const;
    std::shared_ptr<ElementPool> ToPool(const GameLogic::PlayerReward& reward, RewardCategory category) const;

    Destinations _inGarage;
    Destinations _outsideOfGarage;
    std::map<RewardCategory, Engine::Ref<AnimationProperties>> _animationProps;
    std::map<GameLogic::EventCurrencyId, Engine::Ref<QQuickItem>> _eventCurrencyDestinations;
    std::map<GameLogic::EventId, Engine::Ref<QQuickItem>> _eventPointTargets;
};

} // namespace Client
