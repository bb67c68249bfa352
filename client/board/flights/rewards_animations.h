// Shows rewards flying from where they were won to the HUD elements that count them. They have been granted already.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"
#include "logic/events/event_ids.h"
#include "logic/player/rewards/player_reward.h"

namespace Client {

class IRewardsAnimations {
public:
    using Callback = std::function<void()>;
    /// A reward, and the world position that it starts from.
    using PlacedReward = std::pair<Engine::Vector2, Vantor::Shared<const GameLogic::PlayerReward>>;

    /// These return at once. `onCompletion` may be empty; it runs after the last landing, or in the next frame when
    /// nothing flies. With `overrideTarget` everything lands there, and the destinations are still told.
    virtual void AnimateRewardsCollection(Engine::Vector2 from, const GameLogic::RewardList& rewards,
                                          std::optional<Engine::Vector2> overrideTarget, Callback onCompletion) = 0;
    virtual void AnimateRewardsCollection(const std::vector<PlacedReward>& rewards, Callback onCompletion) = 0;

    /// The first registration stays.
    virtual void AddEventCurrencyDestination(GameLogic::EventCurrencyId eventCurrencyId, Engine::ObjectArg item) = 0;
    /// The last registration wins.
    virtual void SetEventPointsTarget(Engine::ObjectArg target, GameLogic::EventId eventId) = 0;

protected:
    ~IRewardsAnimations() = default;
};

} // namespace Client
