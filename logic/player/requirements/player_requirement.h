// What a player must have done or own before something unlocks. The kinds are in requirements.h.
#pragma once

#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/nullable.h"
#include "sdk/core/pointers.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class IPlayerRequirement {
public:
    virtual ~IPlayerRequirement() = default;

    virtual bool Matches(const PlayerModel& player) const = 0;
    /// For developer tools: changes the player so that the requirement holds, where its kind can.
    virtual void ForceComplete(PlayerModel& player) const = 0;
};

class PlayerRequirement : public IPlayerRequirement {
public:
    virtual void Validate(const SharedGameConfig& config) const {}
    void ForceComplete(PlayerModel& player) const override {}
};
VANT_DECLARE(PlayerRequirement);

using RequirementList = std::vector<Shared<const PlayerRequirement>>;

/// Asks in order, and no further than the first that fails. An empty or missing list passes.
bool PassesRequirements(const RequirementList& requirements, const PlayerModel& player);
bool PassesRequirements(const Nullable<RequirementList>& requirements, const PlayerModel& player);

template <class T>
concept IHasRequirements =
    requires(const T& owner, const PlayerModel& player) { PassesRequirements(owner.Requirements, player); };

template <IHasRequirements T>
bool PassesRequirements(const T& owner, const PlayerModel& player) {
    return PassesRequirements(owner.Requirements, player);
}

} // namespace GameLogic
