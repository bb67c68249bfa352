// A player's states of all activables of one kind, and the way in for rules and views. A state is made when its
// activable first starts; from then on it keeps its address and is never removed.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/features/activables/activable_state.h"
#include "sdk/features/activables/activable_visible_status.h"
#include "sdk/serialization/table.h"

namespace Vantor {

namespace ActivableSetUtil {

inline constexpr int32_t ActivableStatesMemberTagId = 100;
inline constexpr int32_t ErroneousActivableStatesMemberTagId = 101;

} // namespace ActivableSetUtil

/// All that a set does, with items and states of any type. An item of another kind throws `InvalidCastException`.
/// Without a state, a question about the activable's activation answers false and an operation on it does nothing.
class IVantActivableSet {
public:
    using DebugPhase = VantActivableState::DebugPhase;

    virtual ~IVantActivableSet() = default;

    const VantActivableState* TryGetState(const IVantActivableInfo& info) const { return FindState(info); }
    const VantActivableState* TryGetState(const AnyConfigKey& id) const { return FindState(id); }

    /// Limits and cooldown belong to the state, so they never hold back the first activation.
    bool CanStartActivation(const IVantActivableInfo& info, const IPlayerModelBase& player) const;
    bool TryStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player);
    void ForceStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player);

    bool IsInPreview(const IVantActivableInfo& info, const IPlayerModelBase& player) const;
    bool IsActive(const IVantActivableInfo& info, const IPlayerModelBase& player) const;
    bool IsInReview(const IVantActivableInfo& info, const IPlayerModelBase& player) const;
    /// Active comes before preview, preview before review, and review before tentative. Null when it is none of them.
    Nullable<VantActivableVisibleStatus> TryGetVisibleStatus(const IVantActivableInfo& info,
                                                             const IPlayerModelBase& player) const;

    bool TryConsume(const IVantActivableInfo& info, IPlayerModelBase& player);
    void ForceEndActivation(const IVantActivableInfo& info, IPlayerModelBase& player);
    bool CanBeFinalized(const IVantActivableInfo& info, const IPlayerModelBase& player) const;
    bool TryFinalize(const IVantActivableInfo& info, IPlayerModelBase& player);

    /// Returns how many states changed.
    int32_t TryAdjustEachActivation(IPlayerModelBase& player);
    /// A null phase lets the activable follow its params again.
    void DebugForceSetPhase(const IVantActivableInfo& info, IPlayerModelBase& player, Nullable<DebugPhase> phase);

protected:
    virtual bool CustomCanStartActivation(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
        return true;
    }
    /// The state exists by then.
    virtual void OnJustBeforeStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {}
    virtual void OnStartedActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {}
    virtual void OnFinalizedActivation(VantActivableState& state, IPlayerModelBase& player) {}

    // The storage, which `VantActivableSet` provides. It shows only the valid states.
    virtual VantActivableState* FindState(const IVantActivableInfo& info) const = 0;
    virtual VantActivableState* FindState(const AnyConfigKey& id) const = 0;
    virtual VantActivableState& EnsureHasState(const IVantActivableInfo& info, IPlayerModelBase& player) = 0;
    virtual std::vector<VantActivableState*> AllStates() const = 0;

    // What the operations by item and those by id share. `state` may be null.
    static bool StateIsActive(const VantActivableState* state, const IPlayerModelBase& player);
    static bool StateIsInReview(const VantActivableState* state, const IPlayerModelBase& player);
    static bool StateCanBeFinalized(const VantActivableState* state, const IPlayerModelBase& player);
    static bool ConsumeState(VantActivableState* state, IPlayerModelBase& player);
    static void EndState(VantActivableState* state, IPlayerModelBase& player);
    bool FinalizeState(VantActivableState* state, IPlayerModelBase& player);

private:
    void ForceActivePhase(const IVantActivableInfo& info, VantActivableState& state, IPlayerModelBase& player,
                          DebugPhase phase);
};

/// A concrete set implements `CreateActivableState`, and keeps its members outside the tags 100 to 199.
template <class TId, class TInfo, class TState, class TBase = IVantActivableSet>
class VantActivableSet : public TBase {
public:
    using InfoType = TInfo;
    using StateType = TState;

    TState* TryGetState(TId id) { return Find(id); }
    const TState* TryGetState(TId id) const { return Find(id); }
    TState* TryGetState(const TInfo& info) { return Find(info.ActivableId()); }
    const TState* TryGetState(const TInfo& info) const { return Find(info.ActivableId()); }

    // Lists of the valid states, in the order of their first activations. The set may grow while they are walked.
    std::vector<TState*> GetStates() {
        return Select<TState>([](const TState&) { return true; });
    }
    std::vector<const TState*> GetStates() const {
        return Select<const TState>([](const TState&) { return true; });
    }
    std::vector<TState*> GetActiveStates(const IPlayerModelBase& player) {
        return Select<TState>([&](const TState& state) { return state.IsActive(player); });
    }
    std::vector<const TState*> GetActiveStates(const IPlayerModelBase& player) const {
        return Select<const TState>([&](const TState& state) { return state.IsActive(player); });
    }
    /// Goes by the device's clock, so it is not for rules.
    std::vector<const TState*> GetItemsAtCoolDown() const {
        return Select<const TState>([](const TState& state) { return state.IsInCooldown(VantTime::Now()); });
    }

    using TBase::CanBeFinalized, TBase::ForceEndActivation, TBase::IsActive, TBase::IsInReview;
    using TBase::TryConsume, TBase::TryFinalize;
    bool IsActive(TId id, const IPlayerModelBase& player) const { return this->StateIsActive(Find(id), player); }
    bool IsInReview(TId id, const IPlayerModelBase& player) const { return this->StateIsInReview(Find(id), player); }
    bool CanBeFinalized(TId id, const IPlayerModelBase& player) const {
        return this->StateCanBeFinalized(Find(id), player);
    }
    bool TryConsume(TId id, IPlayerModelBase& player) { return this->ConsumeState(Find(id), player); }
    void ForceEndActivation(TId id, IPlayerModelBase& player) { this->EndState(Find(id), player); }
    bool TryFinalize(TId id, IPlayerModelBase& player) { return this->FinalizeState(Find(id), player); }

    /// Takes a range of items, or of references or pointers to them.
    void TryStartActivationForEach(const auto& infos, IPlayerModelBase& player) {
        for (const auto& info : infos) this->TryStartActivation(InfoOf(info), player);
    }
    /// Takes the same, or a range of ids.
    void TryFinalizeEach(const auto& activables, IPlayerModelBase& player) {
        for (const auto& activable : activables) TryFinalize(IdOf(activable), player);
    }

protected:
    virtual Owned<TState> CreateActivableState(const TInfo& info, IPlayerModelBase& player) const = 0;

    VantActivableState* FindState(const IVantActivableInfo& info) const final {
        return Find(Cast<TInfo>(info).ActivableId());
    }
    VantActivableState* FindState(const AnyConfigKey& id) const final { return Find(id.As<TId>()); }

    VantActivableState& EnsureHasState(const IVantActivableInfo& info, IPlayerModelBase& player) final {
        const TInfo& item = Cast<TInfo>(info);
        const TId id = item.ActivableId();
        if (!Find(id)) _activableStates.Add(id, CreateActivableState(item, player));
        return *Find(id);
    }

    std::vector<VantActivableState*> AllStates() const final {
        return Select<VantActivableState>([](const TState&) { return true; });
    }

    static const TInfo& InfoOf(const TInfo& info) { return info; }
    static const TInfo& InfoOf(const auto& reference)
        requires requires { *reference; }
    {
        return *reference;
    }
    static TId IdOf(TId id) { return id; }
    static TId IdOf(const auto& info) { return InfoOf(info).ActivableId(); }

private:
    using States = OrderedDictionary<TId, Owned<TState>>;

    TState* Find(TId id) const {
        const Owned<TState>* state = _activableStates.TryGetValue(id);
        return state ? state->Get() : nullptr;
    }

    template <class TResult>
    std::vector<TResult*> Select(const auto& predicate) const {
        std::vector<TResult*> selected;
        for (const Owned<TState>& state : _activableStates.Values()) {
            if (predicate(*state)) selected.push_back(state.Get());
        }
        return selected;
    }

    /// A state whose activable has left the config is kept aside, and returns to use if the activable does.
    void OrganizeActivableStatesByValidityOnDeserialization() {
        _activableStates.RemoveWhere([this](TId id, Owned<TState>& state) {
            if (state->IsValidState()) return false;
            _erroneousActivableStates.AddOrReplace(id, std::move(state));
            return true;
        });
        _erroneousActivableStates.RemoveWhere([this](TId id, Owned<TState>& state) {
            if (!state->IsValidState()) return false;
            _activableStates.AddIfAbsent(id, std::move(state));
            return true;
        });
    }

    States _activableStates;
    States _erroneousActivableStates;

    VANT_GENERIC_ABSTRACT(VantActivableSet, "Vantor.Core.Activables",
        Arguments(TId, TInfo, TState),
        ReservedMembers(100, 200),
        Member(ActivableSetUtil::ActivableStatesMemberTagId, _activableStates),
        Member(ActivableSetUtil::ErroneousActivableStatesMemberTagId, _erroneousActivableStates),
        OnDeserialized(OrganizeActivableStatesByValidityOnDeserialization));
};

} // namespace Vantor
