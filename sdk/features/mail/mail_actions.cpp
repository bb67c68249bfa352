/*
 * Each action looks for its mail by id, returns a result code at the first check that fails, and
 * changes the player only when `commit` is set, so that a call without it is a dry run with the
 * same verdict. The state they share is `player.MailInbox`. The actions decide what is allowed,
 * and the mail item then does the work through its own hooks, which a game can override.
 */
#include "sdk/features/mail/mail_actions.h"

#include "sdk/features/mail/in_game_mail_integration.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialized.h"

namespace Vantor {
namespace {

// The caller becomes an owner, because the item's hooks may change the inbox.
Shared<PlayerMailItem> FindMail(const IPlayerModelBase& player, VantGuid mailId) {
    // The first match wins where an id occurs twice, and an unknown id gives null, which the
    // callers turn into a result code or, when adding, take as leave to go on.
    for (const Shared<PlayerMailItem>& mail : player.MailInbox) {
        if (mail->Id() == mailId) return mail;
    }
    return nullptr;
}

} // namespace

VANT_CLASS(PlayerAddMail, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerAddMail),
    Attribute(ModelActionExecuteFlags::FollowerSynchronized),
    Member(1, MailContents),
    Member(2, SentAt));

VantActionResult PlayerAddMail::Execute(IPlayerModelBase& player, bool commit) const {
    // The order matters: the contents must be there before their id is read, and the id must be
    // valid before it is compared with the inbox.
    if (!MailContents) return VantActionResult::InvalidMail;
    if (!MailContents->Id.IsValid()) return VantActionResult::InvalidMailId;
    if (FindMail(player, MailContents->Id)) return VantActionResult::DuplicateMailId;

    if (commit) {
        // A copy down to the attachments, because this action runs twice and a penalty changes as it is paid off.
        const VantSerialized<VantInGameMail> bytes(*MailContents, VantSerializationFlags::IncludeAll, nullptr);
        const auto& integration = IntegrationRegistry::Instance().Get<InGameMailIntegration>();
        // The integration picks the type of the item, so a game's own subclass gets in here
        // without a change to the action.
        const Shared<PlayerMailItem> mail =
            integration.MakePlayerMailItem(bytes.Deserialize(player.GetDataResolver(), nullptr), SentAt);
        player.MailInbox.push_back(mail);
        // The hook runs after the insertion and so finds the mail in the inbox; the listener comes
        // last and sees what the hook has changed.
        mail->OnAddedToInbox(player);
        player.ClientListenerCore->OnNewInGameMail(*mail);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerDebugAddMailToSelf, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerDebugAddMailToSelf),
    Attribute(DevelopmentOnlyAction{}),
    Member(1, MailContents));

VantActionResult PlayerDebugAddMailToSelf::Execute(IPlayerModelBase& player, bool commit) const {
    // Goes through the same checks and the same copy as a delivery by the server, with the
    // player's own current time as the time of sending.
    return PlayerAddMail(MailContents, player.CurrentTime()).Execute(player, commit);
}

VANT_CLASS(PlayerConsumeMail, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerConsumeMail),
    Member(1, MailId));

VantActionResult PlayerConsumeMail::Execute(IPlayerModelBase& player, bool commit) const {
    const Shared<PlayerMailItem> mail = FindMail(player, MailId);
    if (!mail) return VantActionResult::InvalidMailId;
    // This check keeps the attachments from being paid twice, since `ConsumeRewards` itself does
    // not look at the flag.
    if (mail->HasBeenConsumed) return VantActionResult::MailAlreadyConsumed;

    if (commit) {
        player.Log.Info("Consuming mail: {Mail}", PrettyPrint::Compact(mail->Contents));
        mail->ConsumeRewards(player);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerToggleMailIsRead, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerToggleMailIsRead),
    Member(1, MailId),
    Member(2, IsRead));

VantActionResult PlayerToggleMailIsRead::Execute(IPlayerModelBase& player, bool commit) const {
    const Shared<PlayerMailItem> mail = FindMail(player, MailId);
    if (!mail) return VantActionResult::InvalidMailId;

    // A request for the state that the mail already has succeeds without calling the item.
    if (commit && mail->IsRead != IsRead) mail->ToggleIsRead(player, IsRead);
    return VantActionResult::Success;
}

VANT_ABSTRACT(PlayerDeleteMailActionBase, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>),
    Member(110, MailId));

VANT_CLASS(PlayerDeleteMail, "Vantor.Core.Player",
    Base(PlayerDeleteMailActionBase), TypeCode(ActionCodesCore::PlayerDeleteMail));

VANT_CLASS(PlayerForceDeleteMail, "Vantor.Core.Player",
    Base(PlayerDeleteMailActionBase), TypeCode(ActionCodesCore::PlayerForceDeleteMail),
    Attribute(ModelActionExecuteFlags::FollowerSynchronized));

VantActionResult PlayerDeleteMailActionBase::Execute(IPlayerModelBase& player, bool commit) const {
    const Shared<PlayerMailItem> mail = FindMail(player, MailId);
    if (!mail) return VantActionResult::InvalidMailId;
    // With the default `MustBeConsumed`, a mail without rewards can be deleted at once, while one
    // with rewards needs `HasBeenConsumed` or a forced delete.
    if (!Force() && mail->Contents->MustBeConsumed() && !mail->HasBeenConsumed) {
        return VantActionResult::MailNotConsumed;
    }

    if (commit) {
        // Old saves can hold one id twice.
        std::erase_if(player.MailInbox, [&](const Shared<PlayerMailItem>& item) { return item->Id() == MailId; });
        // `mail` is an owner, so the item outlives its removal from the inbox. The hook runs once,
        // for the first match, even when two entries were erased.
        mail->OnDeletedFromInbox(player);
    }
    return VantActionResult::Success;
}

} // namespace Vantor
