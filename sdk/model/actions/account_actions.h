// The SDK's actions on a player's account: presence, standing, name, language and ways of signing in.
#pragma once

#include <string>

#include "sdk/core/ids/content_hash.h"
#include "sdk/model/actions/player_action.h"
#include "sdk/model/player/player_account.h"

namespace Vantor {

// The pointer below needs no more than the name. The source file includes the full type, because
// `Execute` dereferences it.
struct LanguageInfo;

// Carries the new value and not a toggle, so executing it twice leaves the same state as executing
// it once.
struct PlayerSetIsOnline final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    // A default-constructed action takes the player offline.
    bool IsOnline = false;

    PlayerSetIsOnline() = default;
    explicit PlayerSetIsOnline(bool isOnline) : IsOnline(isOnline) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerSetIsOnline);

// Sets or lifts the ban, depending on the flag. Only the server listener is told; the client
// listener gets no call.
struct PlayerSetIsBanned final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    bool IsBanned = false;

    PlayerSetIsBanned() = default;
    explicit PlayerSetIsBanned(bool isBanned) : IsBanned(isBanned) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerSetIsBanned);

/// The server has vetted the name before it issues this.
struct PlayerChangeName final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    // Nullable, so the action can carry the absence of a name, which `Execute` passes on as it is.
    Nullable<std::string> NewName;

    PlayerChangeName() = default;
    explicit PlayerChangeName(Nullable<std::string> newName) : NewName(std::move(newName)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerChangeName);

// The one action here that the client issues, which is why its base differs and why it checks its
// input: a null language gives `InvalidLanguage`.
struct PlayerChangeLanguage final : PlayerActionCore<IPlayerModelBase> {
    Ptr<const LanguageInfo> Language;
    // Goes to the server listener only. The model does not keep it.
    ContentHash LocalizationVersion;

    PlayerChangeLanguage() = default;
    PlayerChangeLanguage(Ptr<const LanguageInfo> language, ContentHash localizationVersion)
        : Language(language), LocalizationVersion(localizationVersion) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerChangeLanguage);

// Time and status travel in one action, so that the model does not get one without the other.
struct PlayerSetIsScheduledForDeletionAt final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    VantTime ScheduledForDeletionAt;
    // Defaults to a scheduled state and not to `None`, in keeping with what the other constructor
    // demands.
    PlayerDeletionStatus ScheduledForDeletionStatus = PlayerDeletionStatus::ScheduledByAdmin;

    PlayerSetIsScheduledForDeletionAt() = default;
    // Throws `ArgumentException` if `scheduledBy` is not a scheduled state.
    PlayerSetIsScheduledForDeletionAt(VantTime scheduledForDeletionAt, PlayerDeletionStatus scheduledBy);
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerSetIsScheduledForDeletionAt);

/// Leaves `ScheduledForDeletionAt` as it was.
struct PlayerSetUnscheduledForDeletion final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerSetUnscheduledForDeletion);

// Holds the key but no time. Each side that executes the action reads its own clock, so client and
// server may store different times for the same key.
struct PlayerAttachAuthentication final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    AuthenticationKey AuthKey;

    PlayerAttachAuthentication() = default;
    explicit PlayerAttachAuthentication(AuthenticationKey authKey) : AuthKey(std::move(authKey)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerAttachAuthentication);

/// Detaching a device's key also forgets the device and its push token.
struct PlayerDetachAuthentication final : PlayerUnsynchronizedServerActionCore<IPlayerModelBase> {
    // For the device platform the key must have an `Id`, since `Execute` dereferences it to find
    // the device.
    AuthenticationKey AuthKey;

    PlayerDetachAuthentication() = default;
    explicit PlayerDetachAuthentication(AuthenticationKey authKey) : AuthKey(std::move(authKey)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerDetachAuthentication);

} // namespace Vantor
