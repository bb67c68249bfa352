/*
 * Gives each account action its table, which fixes its base, type code and numbered members, and
 * its `Execute`, which writes those members into the player model. With `commit` unset nothing is
 * written and no listener is called, so the same call answers whether the action would succeed.
 * Only the language action can refuse. Where a listener is called, the model has been changed
 * first, so the listener finds the new state.
 */
#include "sdk/model/actions/account_actions.h"

#include "sdk/config/language_info.h"
#include "sdk/core/exceptions.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

using UnsynchronizedAction = PlayerUnsynchronizedServerActionCore<IPlayerModelBase>;

} // namespace

VANT_CLASS(PlayerSetIsOnline, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerSetIsOnline),
    Member(1, IsOnline));

VantActionResult PlayerSetIsOnline::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) player.IsOnline = IsOnline;
    return VantActionResult::Success;
}

VANT_CLASS(PlayerSetIsBanned, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerSetIsBanned),
    Member(1, IsBanned));

VantActionResult PlayerSetIsBanned::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        player.IsBanned = IsBanned;
        // Called on each commit, even if the flag already had this value, so the call is no proof
        // of a change.
        player.ServerListenerCore->OnPlayerBannedStatusChanged(IsBanned);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerChangeName, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerChangeName),
    Member(1, NewName));

VantActionResult PlayerChangeName::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        player.SetPlayerName(NewName);
        // Both listeners get the name as the action carries it, not as read back from the model.
        player.ServerListenerCore->OnPlayerNameChanged(NewName);
        player.ClientListenerCore->OnPlayerNameChanged(NewName);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerChangeLanguage, "Vantor.Core.Player",
    Base(PlayerActionCore<IPlayerModelBase>), TypeCode(ActionCodesCore::PlayerChangeLanguage),
    Member(1, Language),
    Member(2, LocalizationVersion));

VantActionResult PlayerChangeLanguage::Execute(IPlayerModelBase& player, bool commit) const {
    // Refused in a dry run as well as in a commit. The dereference further down relies on this
    // check.
    if (!Language) return VantActionResult::InvalidLanguage;

    if (commit) {
        player.Language = Language;
        // Overwritten together with the language, whatever the source was before, and also when
        // the player picks the language already in use.
        player.LanguageSelectionSource = LanguageSelectionSource::UserSelected;
        player.ServerListenerCore->LanguageChanged(*Language, LocalizationVersion);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerSetIsScheduledForDeletionAt, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerSetIsScheduledForDeletionAt),
    Member(1, ScheduledForDeletionAt),
    Member(2, ScheduledForDeletionStatus));

PlayerSetIsScheduledForDeletionAt::PlayerSetIsScheduledForDeletionAt(VantTime scheduledForDeletionAt,
                                                                     PlayerDeletionStatus scheduledBy)
    : ScheduledForDeletionAt(scheduledForDeletionAt), ScheduledForDeletionStatus(scheduledBy) {
    // Throws before the action exists, so a status that `IsScheduled` rejects cannot get into an
    // action by way of this constructor.
    if (!IsScheduled(scheduledBy)) throw ArgumentException("not a Scheduled state", "scheduledBy");
}

VantActionResult PlayerSetIsScheduledForDeletionAt::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        player.DeletionStatus = ScheduledForDeletionStatus;
        player.ScheduledForDeletionAt = ScheduledForDeletionAt;
        // Comes after both writes, so that the listener reads a status and a time that belong
        // together.
        player.ClientListenerCore->OnPlayerScheduledForDeletionChanged();
    }
    return VantActionResult::Success;
}

// Beyond the inherited `Id` there is nothing to store: the type code says it all.
VANT_CLASS(PlayerSetUnscheduledForDeletion, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerSetUnscheduledForDeletion));

VantActionResult PlayerSetUnscheduledForDeletion::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        // Only the status is cleared. A reader must look at it before using the time, which may be
        // left from an earlier schedule.
        player.DeletionStatus = PlayerDeletionStatus::None;
        player.ClientListenerCore->OnPlayerScheduledForDeletionChanged();
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerAttachAuthentication, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerAttachAuthentication),
    Member(1, AuthKey));

// `commit` has to be tested before `AddIfAbsent`, because that call is itself the change. With the
// operands swapped, a dry run would attach the key.
VantActionResult PlayerAttachAuthentication::Execute(IPlayerModelBase& player, bool commit) const {
    // The wall clock does no harm here: the attached methods are outside the checksum.
    if (commit && player.AttachedAuthMethods.AddIfAbsent(AuthKey, {VantTime::Now()})) {
        // Reached only when the key was new. Attaching a key a second time keeps the first entry
        // with its first time, and reports nothing.
        player.OnAuthenticationAttached(AuthKey);
    }
    return VantActionResult::Success;
}

VANT_CLASS(PlayerDetachAuthentication, "Vantor.Core.Player",
    Base(UnsynchronizedAction), TypeCode(ActionCodesCore::PlayerDetachAuthentication),
    Member(1, AuthKey));

VantActionResult PlayerDetachAuthentication::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) {
        player.AttachedAuthMethods.Remove(AuthKey);
        // The id of a device key also names the device's own entry and its push token, so these go
        // with it. For a key of another platform only the attached method is removed.
        if (AuthKey.Platform == AuthenticationPlatform::DeviceId) {
            player.AttachedDevices.Remove(*AuthKey.Id);
            player.PushNotifications.RemoveDevice(*AuthKey.Id);
        }
    }
    return VantActionResult::Success;
}

} // namespace Vantor
