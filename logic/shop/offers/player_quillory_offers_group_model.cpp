/*
 * Creates the player's state objects for offer groups and offers when the SDK base class asks for
 * them. The two factory methods choose the SDK's default state types, so the game adds no state of
 * its own, and both leave the player argument unused.
 */
#include "logic/shop/offers/player_quillory_offers_group_model.h"

#include "sdk/features/activables/activable_attributes.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(PlayerQuilloryOffersGroupModel, "GameLogic.Player",
    Base(PlayerVantOfferGroupsModelBase<QuilloryOfferGroupInfo>), TypeCode(1),
    Attribute(VantActivableSetAttribute::Of<Self>(VantOfferGroupInfoBase::KindId)));

Owned<VantOfferGroupModelBase> PlayerQuilloryOffersGroupModel::CreateActivableState(const QuilloryOfferGroupInfo& group,
                                                                                    IPlayerModelBase& player) const {
    // The new state is built from the group's config.
    return MakeOwned<DefaultVantOfferGroupModel>(group);
}

Owned<VantOfferPerPlayerStateBase> PlayerQuilloryOffersGroupModel::CreateOfferState(const VantOfferInfoBase& offer,
                                                                                    IPlayerModelBase& player) const {
    // The offer is not passed on, so each new state starts out the same.
    return MakeOwned<DefaultVantOfferPerPlayerState>();
}

} // namespace GameLogic
