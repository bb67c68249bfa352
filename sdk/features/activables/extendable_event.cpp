/*
 * Lets an event that has run out go on again from within its review, up to the params' maximum
 * number of extensions. The start of the last extension, the extension count and the soft-finalize
 * count carry this, and a new activation resets all three. Once there is an extension, the
 * overrides for review, end and visibility switch from the base rules to the extension's own
 * durations. The set helpers add a null check and a debug log to the try operations.
 */
#include "sdk/features/activables/extendable_event.h"

#include "sdk/model/player/player_model_base.h"

namespace Vantor {

VANT_ABSTRACT(ExtendableEventStateBase, "Vantor.Core.Activables",
    Named("ExtendableEventState"),
    Base(VantActivableState),
    ReservedMembers(200, 300),
    Member(200, LastExtensionStartedAt),
    Member(201, LatestActivationNumExtended),
    Member(202, NumSoftFinalizedInLatestActivation));

bool ExtendableEventStateBase::LatestActivationCanBeExtended(const IPlayerModelBase& player) const {
    return IsInReview(player.CurrentTime()) &&
           LatestActivationNumExtended < ExtendableEventParams().MaxExtensionsPerActivation;
}

bool ExtendableEventStateBase::TryExtendLatestActivation(IPlayerModelBase& player) {
    if (!LatestActivationCanBeExtended(player)) return false;
    ForceExtendLatestActivation(player);
    return true;
}

void ExtendableEventStateBase::ForceExtendLatestActivation(IPlayerModelBase& player) {
    if (!LatestActivation) return;

    // The new end counts from now, not from the old end, so time already spent in review takes
    // nothing from the extension. The start is kept because GetAdjustedActivationEndTime rebuilds
    // the end from it.
    const VantTime now = player.CurrentTime();
    LastExtensionStartedAt = now;
    ++LatestActivationNumExtended;
    SetActivationEnd(now + ExtendableEventParams().ExtensionDuration);
    OnExtendedActivation(player);
}

bool ExtendableEventStateBase::CanBeSoftFinalized(const IPlayerModelBase& player) const {
    // In the first review 0 <= 0 passes and the count becomes 1, so a second try fails at 1 <= 0.
    // One extension later 1 <= 1 passes again.
    return NumSoftFinalizedInLatestActivation <= LatestActivationNumExtended && LatestActivationCanBeExtended(player);
}

bool ExtendableEventStateBase::TrySoftFinalize(IPlayerModelBase& player) {
    if (!CanBeSoftFinalized(player)) return false;
    SoftFinalize(player);
    ++NumSoftFinalizedInLatestActivation;
    return true;
}

bool ExtendableEventStateBase::IsInReview(VantTime time) const {
    if (LatestActivationNumExtended == 0) return VantActivableState::IsInReview(time);
    if (!LatestActivation || HasOngoingActivation(time)) return false;
    return time < *LatestActivation->EndAt + ExtendableEventParams().ExtensionReviewDuration;
}

bool ExtendableEventStateBase::CanBeFinalized(const IPlayerModelBase& player) const {
    // Holds back the final step while the review still offers an extension. It opens when the
    // maximum is used up or the review is over.
    return VantActivableState::CanBeFinalized(player) && !LatestActivationCanBeExtended(player);
}

Nullable<VantTime> ExtendableEventStateBase::GetAdjustedActivationEndTime(const IPlayerModelBase& player) const {
    if (!LastExtensionStartedAt) return VantActivableState::GetAdjustedActivationEndTime(player);
    return *LastExtensionStartedAt + ExtendableEventParams().ExtensionDuration;
}

Nullable<VantTime> ExtendableEventStateBase::GetActivationEndingSoonStartsAtTime(const IPlayerModelBase& player) const {
    if (!LastExtensionStartedAt) return VantActivableState::GetActivationEndingSoonStartsAtTime(player);
    return nullptr;
}

Nullable<VantTime> ExtendableEventStateBase::GetActivationVisibilityEndsAtTime(const IPlayerModelBase& player) const {
    if (!LastExtensionStartedAt) return VantActivableState::GetActivationVisibilityEndsAtTime(player);
    if (!LatestActivation || !LatestActivation->EndAt) return nullptr;
    // The same sum as in IsInReview, so visibility and review stop together.
    return *LatestActivation->EndAt + ExtendableEventParams().ExtensionReviewDuration;
}

void ExtendableEventStateBase::OnStartedActivation(IPlayerModelBase&) {
    // A start left over from the previous activation would make GetAdjustedActivationEndTime
    // compute the new one's end from the old extension.
    LastExtensionStartedAt = nullptr;
    LatestActivationNumExtended = 0;
    NumSoftFinalizedInLatestActivation = 0;
}

bool ExtendableEventSetBase::ExtendState(ExtendableEventStateBase* state, IPlayerModelBase& player) {
    if (!state || !state->TryExtendLatestActivation(player)) return false;
    player.Log.Debug("Extended latest activation for {ActivableId}", state->TryGetActivableId());
    return true;
}

bool ExtendableEventSetBase::SoftFinalizeState(ExtendableEventStateBase* state, IPlayerModelBase& player) {
    if (!state || !state->TrySoftFinalize(player)) return false;
    player.Log.Debug("Soft-finalized {ActivableId}", state->TryGetActivableId());
    return true;
}

} // namespace Vantor
