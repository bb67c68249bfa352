// The condition that an earlier activable has ended, consumed or not, at least some time ago. It chains activables.
#pragma once

#include "sdk/features/activables/activable_set.h"
#include "sdk/model/segments/player_condition.h"

namespace Vantor {

/// The part that does not depend on the type of the id.
class VantActivablePrecursorConditionBase : public PlayerCondition {
public:
    bool MatchesPlayer(const IPlayerModelBase& player) const final;

    bool Consumed = false;
    VantDuration Delay;

protected:
    VantActivablePrecursorConditionBase() = default;
    VantActivablePrecursorConditionBase(bool consumed, VantDuration delay) : Consumed(consumed), Delay(delay) {}

    /// Where the precursor's state is. Null means that the condition is not met.
    virtual const IVantActivableSet* GetActivableSet(const IPlayerModelBase& player) const = 0;
    virtual AnyConfigKey PrecursorId() const = 0;
};

template <class TId>
class VantActivablePrecursorCondition : public VantActivablePrecursorConditionBase {
public:
    VantActivablePrecursorCondition() = default;
    VantActivablePrecursorCondition(TId id, bool consumed, VantDuration delay)
        : VantActivablePrecursorConditionBase(consumed, delay), Id(id) {}

    TId Id;

private:
    AnyConfigKey PrecursorId() const final { return AnyConfigKey(Id); }

    VANT_GENERIC_ABSTRACT(VantActivablePrecursorCondition, "Vantor.Core.Activables",
        Arguments(TId),
        Base(PlayerCondition),
        Member(1, Id),
        Member(2, Consumed),
        Member(3, Delay));
};

} // namespace Vantor
