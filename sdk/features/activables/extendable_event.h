// Activables that a player can prolong during the review after they have run out. While an extension is still possible
// an ended event is only soft-finalized, once in each review; it is finalized when none is.
#pragma once

#include "sdk/features/activables/activable_set.h"

namespace Vantor {

/// Derived classes keep their members outside the tags 100 to 299.
class ExtendableEventStateBase : public VantActivableState {
public:
    virtual const Vantor::ExtendableEventParams& ExtendableEventParams() const = 0;

    bool LatestActivationCanBeExtended(const IPlayerModelBase& player) const;
    bool TryExtendLatestActivation(IPlayerModelBase& player);
    void ForceExtendLatestActivation(IPlayerModelBase& player);
    bool CanBeSoftFinalized(const IPlayerModelBase& player) const;
    bool TrySoftFinalize(IPlayerModelBase& player);

    bool IsInReview(VantTime time) const override;
    bool CanBeFinalized(const IPlayerModelBase& player) const override;
    Nullable<VantTime> GetAdjustedActivationEndTime(const IPlayerModelBase& player) const override;
    Nullable<VantTime> GetActivationEndingSoonStartsAtTime(const IPlayerModelBase& player) const override;
    Nullable<VantTime> GetActivationVisibilityEndsAtTime(const IPlayerModelBase& player) const override;

    // All three are of the latest activation.
    Nullable<VantTime> LastExtensionStartedAt;
    int32_t LatestActivationNumExtended = 0;
    int32_t NumSoftFinalizedInLatestActivation = 0;

protected:
    /// An override must call this one.
    void OnStartedActivation(IPlayerModelBase& player) override;
    virtual void OnExtendedActivation(IPlayerModelBase& player) {}
    virtual void SoftFinalize(IPlayerModelBase& player) {}
};
VANT_DECLARE(ExtendableEventStateBase);

/// The derived class's table says `Base(ExtendableEventStateBase)`.
template <class TId, class TInfo>
using ExtendableEventState = TypedActivableState<TId, TInfo, ExtendableEventStateBase>;

/// The operations of `ExtendableEventSet`, on a state that may be null.
class ExtendableEventSetBase : public IVantActivableSet {
protected:
    static bool ExtendState(ExtendableEventStateBase* state, IPlayerModelBase& player);
    static bool SoftFinalizeState(ExtendableEventStateBase* state, IPlayerModelBase& player);
};

template <class TId, class TInfo, class TState>
class ExtendableEventSet : public VantActivableSet<TId, TInfo, TState, ExtendableEventSetBase> {
public:
    bool CanExtendLatestActivation(TId id, const IPlayerModelBase& player) const {
        const TState* state = this->TryGetState(id);
        return state && state->LatestActivationCanBeExtended(player);
    }
    bool TryExtendLatestActivation(TId id, IPlayerModelBase& player) {
        return this->ExtendState(this->TryGetState(id), player);
    }
    bool TrySoftFinalize(TId id, IPlayerModelBase& player) {
        return this->SoftFinalizeState(this->TryGetState(id), player);
    }

    /// Takes a range of ids, of items, or of references or pointers to items.
    void TrySoftFinalizeEach(const auto& events, IPlayerModelBase& player) {
        for (const auto& event : events) TrySoftFinalize(this->IdOf(event), player);
    }

    VANT_GENERIC_ABSTRACT(ExtendableEventSet, "Vantor.Core.Activables",
        Arguments(TId, TInfo, TState),
        Base(VantActivableSet<TId, TInfo, TState, ExtendableEventSetBase>));
};

} // namespace Vantor
