// What an offer contains, who may buy it and how often. Offers reach a player only through offer groups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/entries/game_config_entry.h"
#include "sdk/features/activables/activable_params.h"
#include "sdk/features/offers/offer_ids.h"

namespace Vantor {

class VantPlayerRewardBase;
struct InAppProductInfoBase;

/// Something in the config that depends on other offers.
class IRefersToVantOffers {
public:
    virtual std::vector<VantOfferId> GetReferencedVantOffers() const = 0;

protected:
    IRefersToVantOffers() = default;
    IRefersToVantOffers(const IRefersToVantOffers&) = default;
    IRefersToVantOffers& operator=(const IRefersToVantOffers&) = default;
    ~IRefersToVantOffers() = default;
};

/// A game's own offer keeps its members outside the tags 100 to 199.
struct VantOfferInfoBase : IGameConfigData<VantOfferId>, IGameConfigPostLoad, IRefersToVantOffers {
    VantOfferId OfferId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    VantRef<InAppProductInfoBase> InAppProduct;
    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> Rewards;
    Nullable<int32_t> MaxActivationsPerPlayer;
    Nullable<int32_t> MaxPurchasesPerPlayer;
    Nullable<int32_t> MaxPurchasesPerOfferGroup;
    Nullable<int32_t> MaxPurchasesPerActivation;
    PlayerSegmentList Segments;
    PlayerConditionList AdditionalConditions;
    /// A sticky offer stays until its group's activation ends, even if the player no longer meets its conditions.
    bool IsSticky = true;

    VantOfferId ConfigKey() const { return OfferId; }
    void PostLoad() override;
    std::vector<VantOfferId> GetReferencedVantOffers() const override;
    /// False in a game that also sells offers for its own currencies.
    virtual bool RequireInAppProduct() const { return true; }

    bool PerPlayerActivationLimitReached(int32_t count) const { return IsLimitReached(MaxActivationsPerPlayer, count); }
    bool PerPlayerPurchaseLimitReached(int32_t count) const { return IsLimitReached(MaxPurchasesPerPlayer, count); }
    bool PerGroupPurchaseLimitReached(int32_t count) const { return IsLimitReached(MaxPurchasesPerOfferGroup, count); }
    bool PerActivationPurchaseLimitReached(int32_t count) const {
        return IsLimitReached(MaxPurchasesPerActivation, count);
    }

    bool PlayerConditionsAreFulfilled(const IPlayerModelBase& player) const {
        return SegmentationIsFulfilled(player) && AdditionalConditionsAreFulfilled(player);
    }
    bool SegmentationIsFulfilled(const IPlayerModelBase& player) const { return IsInAnySegment(player, Segments); }
    bool AdditionalConditionsAreFulfilled(const IPlayerModelBase& player) const {
        return MeetsAllConditions(player, AdditionalConditions);
    }

protected:
    VantOfferInfoBase() = default;
    VantOfferInfoBase(const VantOfferInfoBase&) = default;
    VantOfferInfoBase& operator=(const VantOfferInfoBase&) = default;
};
VANT_DECLARE(VantOfferInfoBase);

struct DefaultVantOfferInfo final : VantOfferInfoBase {};
VANT_DECLARE(DefaultVantOfferInfo);

} // namespace Vantor
