/*
 * Pays out a mail and records what the player did with it, using the player's clock for both
 * times.
 */
#include "sdk/features/mail/player_mail_item.h"

#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

VANT_ABSTRACT(PlayerMailItem, "Vantor.Core.InGameMail",
    Member(100, Contents),
    Member(101, SentAt),
    Member(102, HasBeenConsumed),
    Member(103, ConsumedAt),
    Member(104, IsRead),
    Member(105, ReadAt));

VANT_CLASS(DefaultPlayerMailItem, "Vantor.Core.InGameMail",
    Base(PlayerMailItem), TypeCode(100));

void PlayerMailItem::ConsumeRewards(IPlayerModelBase& player) {
    // One context serves all rewards of the mail and carries the type name of the contents and the
    // mail's id.
    const Owned<RewardContextBase> context = player.MakeMailRewardContext(DynamicTypeOf(*Contents).Name, Id());
    for (const auto& reward : Contents->ConsumableRewards()) reward->InvokeConsume(player, context.Get());

    HasBeenConsumed = true;
    ConsumedAt = player.CurrentTime();
}

void PlayerMailItem::ToggleIsRead(IPlayerModelBase& player, bool isRead) {
    IsRead = isRead;
    // Only the first reading sets the time: read at 10:00, marked unread and read again at 11:00,
    // the mail keeps 10:00.
    if (isRead && ReadAt == VantTime::Epoch) ReadAt = player.CurrentTime();
}

} // namespace Vantor
