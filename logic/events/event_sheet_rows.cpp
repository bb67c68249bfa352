/*
 * Turns columns shared by event sheets into rewards, activable params and the common part of an
 * event's info. The params are built in layers: `AudienceParams` sets who may take part, and the
 * scheduled and unscheduled variants add the timing on top.
 */
#include "logic/events/event_sheet_rows.h"

#include "logic/config/build/config_extensions.h"
#include "logic/events/extendable_game_event.h"
#include "logic/player/properties/player_segment_info.h"
#include "sdk/core/references/vant_ref_lists.h"

namespace GameLogic {

RewardList EventRewardColumns::ResolveRewards(IConfigurationResolver& resolver, CurrencySource defaultSource) const {
    // A column that is absent from the sheet counts as an empty list.
    return ConfigExtensions::ResolvePlayerRewards(RewardType.OrEmpty(), RewardId.OrEmpty(), RewardAux0.OrEmpty(),
                                                  RewardAmount.OrEmpty(), resolver, defaultSource);
}

VantActivableParams ActivableColumns::AudienceParams() const {
    VantActivableParams params{.IsEnabled = IsEnabled};
    // Without a segment column, the default of `Segments` stays in place.
    if (Segments) params.Segments = VantRefCast<PlayerSegmentInfoBase>(*Segments);
    return params;
}

VantActivableParams ActivableColumns::ScheduledParams(Shared<const VantScheduleBase> schedule) const {
    VantActivableParams params = AudienceParams();
    params.Schedule = std::move(schedule);
    params.Lifetime = VantActivableLifetimeSpec::ScheduleBased::Instance();
    params.Cooldown = VantActivableCooldownSpec::ScheduleBased::Instance();
    return params;
}

VantActivableParams ExtendableGameEventColumns::UnscheduledParams() const {
    VantActivableParams params = AudienceParams();
    // A missing lifetime or cooldown becomes a fixed duration of zero, not an endless one.
    params.Lifetime = MakeShared<VantActivableLifetimeSpec::Fixed>(Lifetime.ValueOr(VantDuration::Zero));
    params.Cooldown = MakeShared<VantActivableCooldownSpec::Fixed>(Cooldown.ValueOr(VantDuration::Zero));
    return params;
}

// The event's id is not set here, so the caller has to fill it in.
void ExtendableGameEventColumns::FillIn(ExtendableGameEventInfo& info) const {
    info.DisplayName = DisplayName;
    info.Description = Description;
    // The schedule decides alone: once it is set, `Lifetime` and `Cooldown` from the row are
    // ignored.
    info.ActivableParams = Schedule ? ScheduledParams(Schedule) : UnscheduledParams();
    info.EventCurrencyInfo = Currency;
    info.Levels = Levels;
    info.ExtendableEventParams = ExtendableEventParams{MaxExtensions, ExtensionDuration, ExtensionReviewDuration};
    info.ExtensionInAppProduct = ExtensionInAppProduct;
    info.ExtensionPurchaseSafetyMargin = ExtensionPurchaseSafetyMargin;
    info.EndPopupId = EndPopupId;
    info.HudButtonId = HudButtonId;
}

} // namespace GameLogic
