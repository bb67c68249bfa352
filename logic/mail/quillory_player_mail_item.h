// The game's inbox item, and the view of it that the inbox shows.
#pragma once

#include "logic/mail/inbox_item_status.h"
#include "logic/mail/mail_contents.h"
#include "sdk/features/mail/in_game_mail_integration.h"

namespace GameLogic {

// A declaration is enough for the reference that Migrate takes, so users of this header do not
// need the legacy mail's.
class LegacyQuilloryInGameMail;

// A read-only view: its methods are all const, and none of them consumes a mail or marks it as
// read.
class IMailMessage {
public:
    virtual ~IMailMessage() = default;

    virtual VantGuid Id() const = 0;
    virtual InboxItemStatus Status() const = 0;
    virtual Nullable<std::string> TitleExcerpt() const = 0;
    virtual Nullable<std::string> BodyExcerpt() const = 0;
    virtual const RewardList& Rewards() const = 0;
    virtual Shared<const QuilloryMailContents> Contents() const = 0;
    virtual VantTime SentAt() const = 0;
    virtual bool ShowInInbox(const PlayerModel& player) const = 0;
};

// Joins the SDK's item, which holds the data, with the view above. It adds no fields, so its state
// is that of the base.
class QuilloryPlayerMailItem final : public PlayerMailItem, public IMailMessage {
public:
    QuilloryPlayerMailItem() = default;
    QuilloryPlayerMailItem(Shared<const QuilloryMailContents> contents, VantTime sentAt);
    /// An entry of the legacy inbox as an item of today's.
    static Shared<QuilloryPlayerMailItem> Migrate(const LegacyQuilloryInGameMail& legacy, const PlayerModel& player);

    // The qualified name is needed, as a plain Id() would call this method again without end.
    VantGuid Id() const override { return PlayerMailItem::Id(); }
    InboxItemStatus Status() const override;
    Nullable<std::string> TitleExcerpt() const override { return Contents()->TitleExcerpt(); }
    Nullable<std::string> BodyExcerpt() const override { return Contents()->BodyExcerpt(); }
    // The reference stays valid after the temporary pointer is gone because the base's field still
    // holds the contents. Do not keep it longer than the item.
    const RewardList& Rewards() const override { return Contents()->Rewards(); }
    // Hides the base's field of the same name. Code that has a PlayerMailItem, such as
    // PlayerMailFinder, reads that field directly and skips the type check made here.
    Shared<const QuilloryMailContents> Contents() const override;
    VantTime SentAt() const override { return PlayerMailItem::SentAt; }
    bool ShowInInbox(const PlayerModel& player) const override { return Contents()->ShowInInbox(player); }

    void ConsumeRewards(IPlayerModelBase& player) override;
    void OnAddedToInbox(IPlayerModelBase& player) override;
};
VANT_DECLARE(QuilloryPlayerMailItem);

class QuilloryInGameMailIntegration final : public InGameMailIntegration {
public:
    /// Contents that are not the game's are an `InvalidCastException`.
    Shared<PlayerMailItem> MakePlayerMailItem(Shared<const VantInGameMail> contents, VantTime sentAt) const override;
};

} // namespace GameLogic
