// The contents of a mail. Whether the player has read and consumed them is in `PlayerMailItem`.
#pragma once

#include <string>
#include <vector>

#include "sdk/core/ids/vant_guid.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/rewards/vant_player_reward.h"

namespace Vantor {

class VantInGameMail {
public:
    using RewardList = std::vector<Shared<const VantPlayerRewardBase>>;

    virtual ~VantInGameMail() = default;

    /// Names the mail in logs and tools.
    virtual std::string Description() const = 0;
    /// What consuming the mail pays.
    virtual RewardList ConsumableRewards() const { return {}; }
    /// Whether the player may delete the mail only after consuming it.
    virtual bool MustBeConsumed() const { return !ConsumableRewards().empty(); }
    virtual bool LocalizeInClient() const { return false; }

    VantGuid Id;
    VantTime CreatedAt;

protected:
    // Both draw a fresh id, so contents are made by the server or a migration, never by an action that is replayed.
    VantInGameMail();
    explicit VantInGameMail(VantTime createdAt);
};
VANT_DECLARE(VantInGameMail);

} // namespace Vantor
