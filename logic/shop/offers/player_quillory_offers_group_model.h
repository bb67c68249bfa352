// A player's states of the game's offer groups and offers.
#pragma once

#include "logic/shop/offers/quillory_offer_group_info.h"
#include "sdk/features/offers/player_offer_groups.h"

namespace GameLogic {

// The type parameter ties the base to the game's own group info, so the factory receives that type
// without a cast.
class PlayerQuilloryOffersGroupModel final : public PlayerVantOfferGroupsModelBase<QuilloryOfferGroupInfo> {
    // Both overrides are private: they are reached through the base class.
    Owned<VantOfferGroupModelBase> CreateActivableState(const QuilloryOfferGroupInfo& group,
                                                        IPlayerModelBase& player) const override;
    // The caller owns the state that is returned.
    Owned<VantOfferPerPlayerStateBase> CreateOfferState(const VantOfferInfoBase& offer,
                                                        IPlayerModelBase& player) const override;
};
VANT_DECLARE(PlayerQuilloryOffersGroupModel);

} // namespace GameLogic
