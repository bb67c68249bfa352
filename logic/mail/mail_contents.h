// What all of the game's mails have in common. They are made by the server, or by a migration, and only read here.
#pragma once

#include <string>
#include <vector>

#include "logic/player/rewards/player_reward.h"
#include "logic/vocabulary.h"
#include "sdk/features/mail/vant_in_game_mail.h"

namespace GameLogic {

/// The conditions by which the server chooses the recipients. They only travel with the mail.
struct MailDeliveryFilters {
    Nullable<std::vector<Nullable<std::string>>> Os;
};
VANT_DECLARE(MailDeliveryFilters);

/// Contents that may have come from a broadcast.
class IBroadcastMailMessage {
public:
    virtual ~IBroadcastMailMessage() = default;

    /// Below 1 for a mail that was sent in another way.
    virtual int32_t BroadcastId() const = 0;
    virtual bool TrackImpressions() const { return true; }
};

class QuilloryMailContents : public VantInGameMail {
public:
    virtual const GameLogic::RewardList& Rewards() const = 0;
    virtual Nullable<std::string> TitleExcerpt() const = 0;
    virtual Nullable<std::string> BodyExcerpt() const = 0;
    virtual bool ShowInInbox(const PlayerModel& player) const { return true; }
    /// When false, consuming pays nothing: the rewards reach the player in another way.
    virtual bool RewardsGivenInConsumeMail() const { return false; }

    std::string Description() const override;
    VantInGameMail::RewardList ConsumableRewards() const override;
    /// Only a penalty keeps a mail from being deleted.
    bool MustBeConsumed() const override;

    Nullable<MailDeliveryFilters> DeliveryFilters;
};
VANT_DECLARE(QuilloryMailContents);

} // namespace GameLogic
