// A player's offer groups: the activable set of the groups, and the counts of each offer over all of them. Groups and
// offers come and go only in a refresh (offer_refresh.cpp), or when a purchase leaves a group with nothing to sell.
#pragma once

#include <vector>

#include "sdk/features/activables/activable_set.h"
#include "sdk/features/offers/offer_group_model.h"
#include "sdk/features/offers/offer_status.h"

namespace Vantor {

/// All that the model does, whatever the game's type of group.
class IPlayerVantOfferGroups : public IVantActivableSet {
public:
    const VantOfferGroupModelBase* TryGetState(VantOfferGroupId groupId) const { return FindGroup(groupId); }
    const VantOfferGroupModelBase* TryGetState(const VantOfferGroupInfoBase& group) const {
        return FindGroup(group.GroupId);
    }
    std::vector<const VantOfferGroupModelBase*> GetStates() const;
    std::vector<const VantOfferGroupModelBase*> GetActiveStates(const IPlayerModelBase& player) const;
    /// Whether no active group is shown there.
    virtual bool PlacementIsAvailable(const IPlayerModelBase& player, OfferPlacementId placement) const;

    const VantOfferPerPlayerStateBase* TryGetOfferPerPlayerState(VantOfferId offerId) const;
    int32_t GetOfferNumActivatedByPlayer(VantOfferId offerId) const;
    int32_t GetOfferNumPurchasedByPlayer(VantOfferId offerId) const;
    VantOfferPerPlayerStateBase& EnsureContainsOfferState(const VantOfferInfoBase& offer, IPlayerModelBase& player);

    /// All offers of the group, active or not, in the group's order.
    std::vector<VantOfferStatus> GetOffersInGroup(const VantOfferGroupInfoBase& group,
                                                  const IPlayerModelBase& player) const;
    VantOfferStatus GetOfferStatus(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                                   const IPlayerModelBase& player) const;
    virtual bool OfferIsPurchasable(const VantOfferStatus& status) const {
        return status.IsActive && !status.AnyPurchaseLimitReached();
    }

    /// Lets one offer, the first that should, join or leave an active group. True when one did.
    virtual bool RefreshPerOfferActivations(const VantOfferGroupInfoBase& group, IPlayerModelBase& player);
    virtual bool HasAnyPerOfferActivationsToRefresh(const VantOfferGroupInfoBase& group,
                                                    const IPlayerModelBase& player) const;

    /// The player has paid, so the purchase is counted even if the offer could no longer be bought.
    virtual void OnPurchasedOffer(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                                  IPlayerModelBase& player);

    /// In the order of the offers' first activations.
    OrderedDictionary<VantOfferId, Owned<VantOfferPerPlayerStateBase>> OfferStates;

protected:
    virtual Owned<VantOfferPerPlayerStateBase> CreateOfferState(const VantOfferInfoBase& offer,
                                                                IPlayerModelBase& player) const = 0;

    bool CustomCanStartActivation(const IVantActivableInfo& info, const IPlayerModelBase& player) const override;
    void OnJustBeforeStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player) override;
    void OnStartedActivation(const IVantActivableInfo& info, IPlayerModelBase& player) override;
    void OnFinalizedActivation(VantActivableState& state, IPlayerModelBase& player) override;

private:
    VantOfferGroupModelBase* FindGroup(VantOfferGroupId groupId) const;

    /// Purchase limits are not asked: a sold-out offer is shown beside the others.
    bool OfferCanBeIncluded(const VantOfferInfoBase& offer, const IPlayerModelBase& player) const;
    bool OfferIsAvailableForNewActivation(const IPlayerModelBase& player, const VantOfferGroupModelBase* state,
                                          const VantOfferInfoBase& offer) const;
    void IncludeOffer(VantOfferGroupModelBase& state, const VantOfferInfoBase& offer, int32_t index,
                      IPlayerModelBase& player);
    const VantOfferInfoBase* FindOfferToRefresh(const VantOfferGroupInfoBase& group,
                                                const IPlayerModelBase& player) const;

    void LogIrregularPurchase(const VantOfferGroupInfoBase& group, const VantOfferInfoBase& offer,
                              const IPlayerModelBase& player) const;
    bool IsActiveAndSoldOut(const VantOfferGroupInfoBase& group, const IPlayerModelBase& player) const;
    void EndSoldOutGroupsContaining(VantOfferId offerId, IPlayerModelBase& player);
};

/// A game's own model keeps its members outside the tags 100 to 299.
template <class TGroupInfo>
class PlayerVantOfferGroupsModelBase
    : public VantActivableSet<VantOfferGroupId, TGroupInfo, VantOfferGroupModelBase, IPlayerVantOfferGroups> {
    VANT_GENERIC_ABSTRACT(PlayerVantOfferGroupsModelBase, "Vantor.Core.Offers",
        Arguments(TGroupInfo),
        Base(VantActivableSet<VantOfferGroupId, TGroupInfo, VantOfferGroupModelBase, IPlayerVantOfferGroups>),
        ReservedMembers(200, 300),
        Member(200, OfferStates));
};

class DefaultPlayerVantOfferGroupsModel final : public PlayerVantOfferGroupsModelBase<DefaultVantOfferGroupInfo> {
    Owned<VantOfferGroupModelBase> CreateActivableState(const DefaultVantOfferGroupInfo& group,
                                                        IPlayerModelBase& player) const override;
    Owned<VantOfferPerPlayerStateBase> CreateOfferState(const VantOfferInfoBase& offer,
                                                        IPlayerModelBase& player) const override;
};
VANT_DECLARE(DefaultPlayerVantOfferGroupsModel);

} // namespace Vantor
