// An offer's activations and purchases are counted twice: within each group that contains it, and for the player over
// all groups. The counts only grow.
#pragma once

#include <cstdint>

#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class IPlayerModelBase;
struct VantOfferInfoBase;

/// An offer's part in one activation of a group.
struct VantOfferPerGroupActivation {
    /// Counted from 0.
    int32_t GroupActivationIndex = 0;
    bool IsActive = false;
    int32_t NumPurchased = 0;
    /// Set when the group's activation is finalized.
    Nullable<VantTime> EndedAt = nullptr;
};
VANT_DECLARE(VantOfferPerGroupActivation);

/// `index` is that of the group's activation; only the latest one that included the offer can be changed.
class VantOfferPerGroupStateBase {
public:
    virtual ~VantOfferPerGroupStateBase() = default;

    virtual void StartActivation(IPlayerModelBase& player, const VantOfferInfoBase& offer, int32_t index);
    virtual void FinalizeActivation(IPlayerModelBase& player, int32_t index, VantTime endTime);
    virtual void OnPurchased(IPlayerModelBase& player, const VantOfferInfoBase& offer, int32_t index);
    virtual void SetInactiveDuringOngoingActivation(int32_t index);
    virtual void SetActiveDuringOngoingActivation(int32_t index);

    bool IsIncludedInGroupActivation(int32_t index) const {
        return LatestActivation && LatestActivation->GroupActivationIndex == index;
    }
    bool IsActiveInGroupActivation(int32_t index) const {
        return IsIncludedInGroupActivation(index) && LatestActivation->IsActive;
    }

    int32_t NumActivatedInGroup = 0;
    int32_t NumPurchasedInGroup = 0;
    Nullable<VantOfferPerGroupActivation> LatestActivation;

protected:
    VantOfferPerGroupStateBase() = default;
};
VANT_DECLARE(VantOfferPerGroupStateBase);

class DefaultVantOfferPerGroupState final : public VantOfferPerGroupStateBase {};
VANT_DECLARE(DefaultVantOfferPerGroupState);

struct VantOfferPerPlayerActivation {
    int32_t NumPurchased = 0;
    Nullable<VantTime> EndedAt;
};
VANT_DECLARE(VantOfferPerPlayerActivation);

class VantOfferPerPlayerStateBase {
public:
    virtual ~VantOfferPerPlayerStateBase() = default;

    virtual void OnActivated(IPlayerModelBase& player, const VantOfferInfoBase& offer);
    virtual void OnActivationFinalized(IPlayerModelBase& player, VantTime endTime);
    virtual void OnPurchased(IPlayerModelBase& player, const VantOfferInfoBase& offer);

    int32_t NumActivatedByPlayer = 0;
    int32_t NumPurchasedByPlayer = 0;
    Nullable<VantOfferPerPlayerActivation> LatestActivation;

protected:
    VantOfferPerPlayerStateBase() = default;
};
VANT_DECLARE(VantOfferPerPlayerStateBase);

class DefaultVantOfferPerPlayerState final : public VantOfferPerPlayerStateBase {};
VANT_DECLARE(DefaultVantOfferPerPlayerState);

} // namespace Vantor
