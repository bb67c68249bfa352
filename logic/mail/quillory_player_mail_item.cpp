/*
 * Adapts the SDK's inbox item to the game. Contents are narrowed to QuilloryMailContents when the
 * integration makes an item and again whenever they are read, and their concrete type decides how
 * the item is consumed and which analytics events its arrival sends. The state is in the inherited
 * HasBeenConsumed, IsRead and ConsumedAt; Status is computed from the first two and not stored.
 */
#include "logic/mail/quillory_player_mail_item.h"

#include "logic/analytics/mail_analytics.h"
#include "logic/mail/legacy_mail.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/player_model.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace GameLogic {
namespace {

Shared<const QuilloryMailContents> AsGameContents(const Shared<const VantInGameMail>& contents) {
    Shared<const QuilloryMailContents> ofGame = contents.ShareAs<QuilloryMailContents>();
    // Null contents pass through as null; only contents of a foreign type throw.
    if (contents && !ofGame)
        throw InvalidCastException(Format("{0} is not a QuilloryMailContents", DynamicTypeOf(*contents).Name));
    return ofGame;
}

} // namespace

VANT_CLASS(QuilloryPlayerMailItem, "GameLogic.Mail",
    Base(PlayerMailItem), TypeCode(1));

QuilloryPlayerMailItem::QuilloryPlayerMailItem(Shared<const QuilloryMailContents> contents, VantTime sentAt)
    : PlayerMailItem(contents, sentAt) {}

Shared<QuilloryPlayerMailItem> QuilloryPlayerMailItem::Migrate(const LegacyQuilloryInGameMail& legacy,
                                                               const PlayerModel& player) {
    const Shared<QuilloryInGameMail> contents = legacy.Migrate(player);
    // The contents are migrated first, because their creation time becomes the sent time of the
    // item.
    auto item = MakeShared<QuilloryPlayerMailItem>(contents, contents->CreatedAt);
    // Set so that Status gives the legacy state back: Actioned sets both flags, Read only IsRead,
    // and any other state leaves the mail unread.
    item->HasBeenConsumed = legacy.Status == InboxItemStatus::Actioned;
    item->IsRead = item->HasBeenConsumed || legacy.Status == InboxItemStatus::Read;
    return item;
}

InboxItemStatus QuilloryPlayerMailItem::Status() const {
    // Tested first, so that a consumed mail is Actioned even if it was never marked as read.
    if (HasBeenConsumed) return InboxItemStatus::Actioned;
    return IsRead ? InboxItemStatus::Read : InboxItemStatus::Unread;
}

Shared<const QuilloryMailContents> QuilloryPlayerMailItem::Contents() const {
    return AsGameContents(PlayerMailItem::Contents);
}

void QuilloryPlayerMailItem::ConsumeRewards(IPlayerModelBase& player) {
    if (Contents()->RewardsGivenInConsumeMail()) {
        PlayerMailItem::ConsumeRewards(player);
        return;
    }
    // The base method is skipped on this path, so the item must be marked here; otherwise Status
    // would not become Actioned.
    HasBeenConsumed = true;
    ConsumedAt = player.CurrentTime();
}

void QuilloryPlayerMailItem::OnAddedToInbox(IPlayerModelBase& model) {
    const auto* player = dynamic_cast<const PlayerModel*>(&model);
    if (!player) return;

    const Shared<const QuilloryMailContents> contents = Contents();
    // A survey uses its SurveyId as broadcast id, so one with id 7 sends this event and the one
    // below, while a regular mail with BroadcastNo 0 sends neither.
    if (const auto* broadcast = contents.As<IBroadcastMailMessage>(); broadcast && broadcast->BroadcastId() >= 1)
        player->SendAnalyticsEvent(AnalyticEventBroadcastReceived(*player, *broadcast));
    if (const auto* survey = contents.As<SurveyInGameMail>()) {
        player->SendAnalyticsEvent(
            AnalyticsEventSurveyReady(*player, survey->SurveyId, survey->Questions, survey->Rewards()));
    }
}

Shared<PlayerMailItem> QuilloryInGameMailIntegration::MakePlayerMailItem(Shared<const VantInGameMail> contents,
                                                                         VantTime sentAt) const {
    // Narrowing at this point makes foreign contents fail before an item exists, not later when
    // the inbox reads it.
    return MakeShared<QuilloryPlayerMailItem>(AsGameContents(contents), sentAt);
}

} // namespace GameLogic
