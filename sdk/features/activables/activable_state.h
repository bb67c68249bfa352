// One player's history with one activable. An activation is ongoing, then ends, then cools down; once it has ended it
// can be finalized, once. Only the latest activation is kept. docs/activables.md shows how a game derives its own
// state.
#pragma once

#include <cstdint>

#include "sdk/features/activables/activable_info.h"
#include "sdk/features/activables/activable_key.h"
#include "sdk/model/player/player_location.h"

namespace Vantor {

struct ActivableActivation {
    /// The player's offset at the start if the schedule is in local time, else zero.
    VantDuration UtcOffset;
    VantTime StartedAt;
    /// Null for an activation without an end.
    Nullable<VantTime> EndAt;
    /// Whether it was cut short, which also costs it its review.
    bool EndedExplicitly = false;
    Nullable<VantTime> CooldownEndAt;
    int32_t NumConsumed = 0;
    bool IsFinalized = false;

    PlayerLocalTime LocalStartedAt() const { return {StartedAt, UtcOffset}; }
};
VANT_DECLARE(ActivableActivation);

/// The stored part of every state. Derived classes keep their members outside the tags 100 to 199.
class VantActivableStateStorage {
public:
    VANT_NESTED_ENUM(DebugPhase, Preview = 0, Active = 1, EndingSoon = 2, Review = 3, Inactive = 4);

    struct DebugState {
        DebugPhase Phase;
    };

    using Activation = ActivableActivation;

    VantActivableStateStorage(const VantActivableStateStorage&) = delete;
    VantActivableStateStorage& operator=(const VantActivableStateStorage&) = delete;
    virtual ~VantActivableStateStorage() = default;

    int32_t NumActivated = 0;
    /// Includes what was consumed while no activation was ongoing.
    int32_t TotalNumConsumed = 0;
    int32_t NumFinalized = 0;
    Nullable<Activation> LatestActivation;
    /// Present while a phase is forced.
    Nullable<DebugState> Debug;

protected:
    VantActivableStateStorage() = default;
};
VANT_DECLARE(VantActivableStateStorage);
VANT_DECLARE(VantActivableStateStorage::DebugState);

/// The rules of a state. Change it through its set, which runs its own hooks around these operations.
class VantActivableState : public VantActivableStateStorage {
    VANT_DECLARE_FRIEND(VantActivableState);

public:
    /// Throws for a state that is not valid.
    virtual const VantActivableParams& ActivableParams() const = 0;
    /// False when the config no longer has the activable.
    virtual bool IsValidState() const { return true; }
    virtual AnyConfigKey TryGetActivableId() const = 0;
    /// Null for a state that belongs to no kind.
    Nullable<VantActivableKey> TryGetActivableKey() const;

    bool HasOngoingActivation(VantTime time) const;
    bool IsActive(const IPlayerModelBase& player) const;
    bool IsInCooldown(VantTime time) const;
    virtual bool IsInReview(VantTime time) const;
    virtual Nullable<VantTime> GetActivationEndingSoonStartsAtTime(const IPlayerModelBase& player) const;
    virtual Nullable<VantTime> GetActivationVisibilityEndsAtTime(const IPlayerModelBase& player) const;

    bool TotalLimitsAreReached() const;
    /// Whether the time is before the latest activation's end on the schedule's clock. This keeps a player from
    /// entering an occasion again by changing time zone.
    bool IsScheduleOffsetBlocked(PlayerLocalTime localTime) const;
    VantDuration GetUtcOffsetForActivation(VantDuration playerLocalUtcOffset) const;
    bool CanStartActivation(const IPlayerModelBase& player) const;
    bool CanStartActivationAt(const IPlayerModelBase& player, VantTime time) const;
    bool TryStartActivation(IPlayerModelBase& player);
    /// Replaces the latest activation, finalized or not.
    void ForceStartActivation(IPlayerModelBase& player);
    void ForceStartDebugEndlessActivation(IPlayerModelBase& player);

    virtual bool AllowConsume(const IPlayerModelBase& player) const { return IsActive(player); }
    bool TryConsume(IPlayerModelBase& player);
    /// Ends the activation if this reaches one of its limits.
    void ForceConsume(IPlayerModelBase& player);

    /// Does nothing unless an activation is ongoing.
    void ForceEndActivation(const IPlayerModelBase& player, bool skipCooldown);

    virtual Nullable<VantTime> GetAdjustedActivationEndTime(const IPlayerModelBase& player) const;
    /// Brings the latest activation in line with the current params. True when that changed it.
    bool TryAdjustActivation(const IPlayerModelBase& player);

    virtual bool CanBeFinalized(const IPlayerModelBase& player) const;
    bool TryFinalize(IPlayerModelBase& player);

protected:
    virtual bool CustomCanStartActivation(const IPlayerModelBase& player, VantTime time) const { return true; }
    virtual void OnStartedActivation(IPlayerModelBase& player) {}
    virtual void Finalize(IPlayerModelBase& player) {}
    /// Runs when the state has been read.
    virtual void TryResolveInfo(const VantOnDeserializedParams& params) {}

    /// Gives the latest activation this end, and the cooldown that goes with it. True when either changed.
    bool SetActivationEnd(const Nullable<VantTime>& endAt);

private:
    void StartActivation(IPlayerModelBase& player, const Nullable<VantTime>& endAt);
    bool AdjustOngoingActivation(const IPlayerModelBase& player);
    bool ConsumeLimitsAreReached() const;
    Nullable<VantTime> CooldownEndOf(PlayerLocalTime start, const Nullable<VantTime>& endAt) const;
};

/// A state that stores its activable's id, under a tag that the derived class's table gives, and looks the item up
/// again whenever it has been read. It has no table: the derived class names `TBase` as its base.
template <class TId, class TInfo, class TBase = VantActivableState>
class TypedActivableState : public TBase {
public:
    TypedActivableState() = default;
    explicit TypedActivableState(const TInfo& info) : ActivableId(info.ActivableId()), ActivableInfo(&info) {}

    const VantActivableParams& ActivableParams() const override { return *ActivableInfo->ActivableParams; }
    bool IsValidState() const override { return ActivableInfo != nullptr; }
    AnyConfigKey TryGetActivableId() const final { return AnyConfigKey(ActivableId); }

    TId ActivableId;
    Ptr<const TInfo> ActivableInfo;

protected:
    void TryResolveInfo(const VantOnDeserializedParams& params) final {
        ActivableInfo = ActivableId && params.Resolver ? params.Resolver->TryResolve<TInfo>(ActivableId) : nullptr;
    }
};

} // namespace Vantor
