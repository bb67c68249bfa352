// The kinds of requirement.
#pragma once

#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/player_requirement.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

/// A number of visible items of one type, on all of the player's boards together.
class PlayerItemRequirement final : public PlayerRequirement {
public:
    // Refers to the definition by key when built from an item type; Item() follows it, so the
    // definition must be available by then.
    VantRef<ItemDefinition> ItemRef;
    // At least 1 when set through the constructor; the default constructor leaves it at 0.
    int32_t Requirement = 0;

    PlayerItemRequirement() = default;
    PlayerItemRequirement(ItemType itemType, int32_t requirement);

    const ItemDefinition& Item() const;
    bool Matches(const PlayerModel& player) const override;
};
VANT_DECLARE(PlayerItemRequirement);

// Holds the hotspot for the three kinds below and leaves Matches to them, so it cannot be created
// by itself.
class HotspotRequirement : public PlayerRequirement {
public:
    VantRef<HotspotDefinition> Hotspot;

    HotspotRequirement() = default;
    // For code that already has the definition at hand, which is then referenced directly instead
    // of through its key.
    explicit HotspotRequirement(const HotspotDefinition& hotspot);
    /// For sheet rows, which are built before the hotspot library is.
    explicit HotspotRequirement(HotspotId hotspotId);
};

// Passes only on completion; a hotspot that is merely visible is not enough.
class HotspotCompletedRequirement final : public HotspotRequirement {
public:
    using HotspotRequirement::HotspotRequirement;

    bool Matches(const PlayerModel& player) const override;
    void ForceComplete(PlayerModel& player) const override;
};
VANT_DECLARE(HotspotCompletedRequirement);

// Asks only about visibility and does not look at completion; the kind below accepts either.
class HotspotVisibleRequirement final : public HotspotRequirement {
public:
    using HotspotRequirement::HotspotRequirement;

    bool Matches(const PlayerModel& player) const override;
    void ForceComplete(PlayerModel& player) const override;
};
VANT_DECLARE(HotspotVisibleRequirement);

class HotspotVisibleOrCompletedRequirement final : public HotspotRequirement {
public:
    using HotspotRequirement::HotspotRequirement;

    bool Matches(const PlayerModel& player) const override;
    void ForceComplete(PlayerModel& player) const override;
};
VANT_DECLARE(HotspotVisibleOrCompletedRequirement);

// Never passes, and the inherited ForceComplete does nothing, so developer tools cannot make it
// hold either.
class ImpossibleRequirement final : public PlayerRequirement {
public:
    bool Matches(const PlayerModel& player) const override { return false; }
};
VANT_DECLARE(ImpossibleRequirement);

// Asks whether the player could pay at this moment. Nothing is withdrawn, so the answer can change
// as the balance does, and ForceComplete adds no currency.
class CostRequirement final : public PlayerRequirement {
public:
    // Shared and const, so several owners can hold the same cost. It must be set before Matches is
    // called, which the default constructor does not do.
    Shared<const ICost> RequiredCost;

    CostRequirement() = default;
    explicit CostRequirement(Shared<const ICost> cost);

    bool Matches(const PlayerModel& player) const override { return RequiredCost->CanPay(player); }
};
VANT_DECLARE(CostRequirement);

// Passes once the item type has been discovered, whether or not the player has one on a board now;
// PlayerItemRequirement counts the items themselves.
class PlayerSeenItemRequirement final : public PlayerRequirement {
public:
    // Kept as a plain value and not as a reference, since the progress state is asked by type and
    // no definition is needed.
    GameLogic::ItemType ItemType{};
    /// Stored, and never read.
    int32_t Requirement = 0;

    PlayerSeenItemRequirement() = default;
    explicit PlayerSeenItemRequirement(GameLogic::ItemType itemType);

    bool Matches(const PlayerModel& player) const override;
    void ForceComplete(PlayerModel& player) const override;
};
VANT_DECLARE(PlayerSeenItemRequirement);

// Follows the player's developer flag. ForceComplete is inherited and empty, so it does not turn a
// player into a developer.
class PlayerIsDeveloperRequirement final : public PlayerRequirement {
public:
    bool Matches(const PlayerModel& player) const override;
};
VANT_DECLARE(PlayerIsDeveloperRequirement);

/// Both bounds are inclusive.
class PlayerLevelRequirement final : public PlayerRequirement {
public:
    // Null leaves this side open, and the same holds for Max, but Validate demands at least one of
    // them.
    Nullable<int32_t> Min;
    Nullable<int32_t> Max;

    PlayerLevelRequirement() = default;
    PlayerLevelRequirement(Nullable<int32_t> min, Nullable<int32_t> max) : Min(min), Max(max) {}

    void Validate(const SharedGameConfig& config) const override;
    bool Matches(const PlayerModel& player) const override;
    void ForceComplete(PlayerModel& player) const override;
};
VANT_DECLARE(PlayerLevelRequirement);

} // namespace GameLogic
