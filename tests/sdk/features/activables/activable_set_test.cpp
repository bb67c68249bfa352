/*
 * Drives activables through a player model: starting, consuming, extending, finalizing, cooling
 * down and forcing phases for debugging. The fixture keeps one fair, Spring, whose params a test
 * edits in place, and moves the model's time with GoTo before asking for a phase or an action.
 * State collects in the player's Fairs set, while Heard records the events the model reports.
 * Phases are derived from the schedule, the latest activation and the current time, so the order
 * of time steps and param changes within a test matters.
 */
#include "sdk/features/activables/activable_debug_actions.h"
#include "sdk/features/activables/activable_repository.h"
#include "tests/sdk/features/activables/fair_game.h"
#include "tests/support/model/config_fixtures.h"
#include "tests/support/sdk/manual_clock.h"

namespace Vantor::Fairs {
namespace {

using testing::ElementsAre;
using Status = VantActivableVisibleStatus;
using Phase = VantActivableState::DebugPhase;

/// Every day: previewed from 8, enabled from 10, ending soon from 13, reviewed from 14 to 16.
VantActivableParams Daily(VantScheduleTimeMode mode = VantScheduleTimeMode::Utc, int32_t startHour = 10) {
    // The lifetime and the cooldown both follow the schedule, so an activation ends at 14 however
    // late it began. Another startHour moves all the phases together: 11 gives a preview from 9
    // and an end at 15.
    return {
        .Lifetime = VantActivableLifetimeSpec::ScheduleBased::Instance(),
        .Schedule = MakeShared<VantRecurringCalendarSchedule>(
            VantRecurringCalendarSchedule(mode, {2024, 1, 1, startHour, 0, 0}, {.Hours = 4}, {.Hours = 1}, {.Hours = 2},
                                          {.Hours = 2}, VantCalendarPeriod{.Days = 1})),
        .Cooldown = VantActivableCooldownSpec::ScheduleBased::Instance(),
    };
}

// Member initializers run before the constructor's body, so Spring is already in the config when
// Begin is called. Tests that loop over cases call Begin again to start each with a fresh player.
class Activables : public FairGameTest {
protected:
    Activables() { Begin(); }

    static FairInfo NewFair(std::string_view id) {
        FairInfo fair;
        fair.Id = FairId::FromString(id);
        // The params are optional, and the fixture's Params reference needs them to exist.
        fair.ActivableParams.Emplace();
        return fair;
    }

    PlayerFairs& Set() { return Player->Fairs; }
    // Throws if the fair has no state yet, so use it only after a successful start or a forced
    // phase.
    FairState& State() { return *Ptr(Set().TryGetState(Fair)); }
    const VantActivableState::Activation& Activation() { return *State().LatestActivation; }

    bool StartAt(int32_t hour) {
        GoTo(Hour(hour));
        return Set().TryStartActivation(Fair, *Player);
    }

    std::string PhaseAt(int32_t hour) {
        GoTo(Hour(hour));
        const Nullable<Status> status = Set().TryGetVisibleStatus(Fair, *Player);
        if (!status) return "None";
        // The names must stay in the order of the alternatives of Phase, whose index selects them.
        return std::array{"Tentative", "Preview", "Active", "EndingSoon", "Review"}.at(status->Phase.index());
    }

    // A null phase releases the fair from an earlier forced phase.
    void Force(Nullable<Phase> phase) {
        const PlayerDebugForceSetActivablePhase action(VantActivableKindId::FromString("Fair"), "Spring", phase);
        EXPECT_TRUE(action.Execute(*Player, true).IsSuccess());
    }

    // Both members refer to the live config item, so an edit through Params reaches the model
    // without a reload.
    FairInfo& Fair = Config->Fairs.Add(NewFair("Spring"));
    VantActivableParams& Params = *Fair.ActivableParams;
};

TEST_F(Activables, AScheduledOnePassesThroughItsPhases) {
    Params = Daily();
    EXPECT_EQ(PhaseAt(7), "None");
    EXPECT_EQ(PhaseAt(8), "Preview");
    EXPECT_FALSE(StartAt(9));
    // The fair could start now but has not. Asking for its status creates no state, as the next
    // line confirms.
    EXPECT_EQ(PhaseAt(10), "Tentative");
    EXPECT_EQ(Set().TryGetState(Fair), nullptr);

    ASSERT_TRUE(StartAt(11));
    const Status status = *Set().TryGetVisibleStatus(Fair, *Player);
    const Status::Active active = *Ptr(status.As<Status::Active>());
    EXPECT_EQ(active.ActivationStartedAt, Hour(11));
    EXPECT_EQ(active.EndingSoonStartsAt, Hour(13));
    EXPECT_EQ(active.ActivationEndsAt, Hour(14));
    EXPECT_EQ(active.ScheduleEnabledRange, (VantTimeRange{Hour(10), Hour(14)}));

    EXPECT_EQ(PhaseAt(13), "EndingSoon");
    // At 13 the activation is still running, and only an ended one can be finalized.
    EXPECT_FALSE(Set().TryFinalize(Fair, *Player));
    EXPECT_EQ(PhaseAt(14), "Review");
    Set().TryFinalizeEach(Config->Fairs.Values(), *Player);
    // The second pass, by key, finds the fair already finalized, so the count stays at 1 and one
    // event is heard.
    Set().TryFinalizeEach(Config->Fairs.Keys(), *Player);
    EXPECT_EQ(State().NumFinalized, 1);
    EXPECT_EQ(PhaseAt(16), "None");
    EXPECT_EQ(PhaseAt(24 + 8), "Preview");
    EXPECT_THAT(Heard, ElementsAre("started Fair/Spring", "finalized Fair/Spring"));
}

TEST_F(Activables, EachOccasionEndsOnTheCalendar) {
    struct Case {
        VantScheduleTimeMode Mode;
        int32_t OffsetHours;
        DateTime Now;
        Nullable<DateTime> End;
    };
    using enum VantScheduleTimeMode;
    // A one-day occasion recurs monthly from 31 January. February uses its last day, but March
    // returns to the 31st, so 30 March finds nothing. In Local mode 22:00 UTC at offset +2 is
    // already 29 February, while 04:00 UTC at -5 is still the 28th. Utc mode ignores the offset.
    const Case cases[] = {
        {Utc, 5, {2024, 2, 29, 0}, DateTime(2024, 3, 1)},         {Utc, 0, {2024, 2, 28, 23}, nullptr},
        {Utc, 0, {2025, 2, 28, 12}, DateTime(2025, 3, 1)},        {Utc, 0, {2024, 3, 30}, nullptr},
        {Local, 2, {2024, 2, 28, 22}, DateTime(2024, 2, 29, 22)}, {Local, -5, {2024, 2, 29, 4}, nullptr},
        {Local, -5, {2025, 1, 1, 4}, DateTime(2025, 1, 1, 5)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Now.ToString());
        Begin();
        Params = Daily();
        Params.Schedule = MakeShared<VantRecurringCalendarSchedule>(VantRecurringCalendarSchedule(
            test.Mode, {2024, 1, 31, 0, 0, 0}, {.Days = 1}, {}, {}, {}, VantCalendarPeriod{.Months = 1}));
        Player->TimeZoneInfo.CurrentUtcOffset = Hours(test.OffsetHours);
        GoTo(VantTime::FromDateTime(test.Now));

        ASSERT_EQ(Set().TryStartActivation(Fair, *Player), test.End.HasValue());
        if (test.End) EXPECT_EQ(Activation().EndAt, VantTime::FromDateTime(*test.End));
    }
}

TEST_F(Activables, ChangingTimeZoneDoesNotRepeatAnOccasion) {
    Params = Daily(VantScheduleTimeMode::Local);
    Player->TimeZoneInfo.CurrentUtcOffset = Hours(2);
    // 10 o'clock local at +2 is 8 UTC, so this occasion ends at 12 UTC.
    ASSERT_TRUE(StartAt(8));
    EXPECT_EQ(Activation().EndAt, Hour(12));

    Player->TimeZoneInfo.CurrentUtcOffset = Hours(-2);
    // At -2 the same local day is open from 12 to 16 UTC, but this occasion has already been used.
    // The next start is possible a day later.
    EXPECT_FALSE(StartAt(13));
    EXPECT_EQ(PhaseAt(13), "Review");
    EXPECT_TRUE(StartAt(24 + 12));
}

TEST_F(Activables, CooldownAndLimitsHoldBackAllButTheFirstActivation) {
    // The limit of 0 does not stop the very first activation. That one lasts from 0 to 2 and cools
    // down until 5; the second, begun at 5, cools down until 10.
    Params = {.Lifetime = Lasting(2), .MaxActivations = 0, .Cooldown = Resting(3)};
    EXPECT_TRUE(StartAt(0));
    Params.MaxActivations = 2;
    EXPECT_FALSE(StartAt(1));
    EXPECT_FALSE(StartAt(4));
    EXPECT_TRUE(StartAt(5));

    // The list for views goes by the device's clock, whatever the model's time.
    ManualClock clock(Hour(8));
    GoTo(Hour(20));
    EXPECT_EQ(Set().GetItemsAtCoolDown().size(), 1U);
    clock.Set(Hour(10));
    EXPECT_THAT(Set().GetItemsAtCoolDown(), testing::IsEmpty());
    EXPECT_FALSE(StartAt(100));

    Params.MaxActivations = nullptr;
    // No limit is left, but a null cooldown end means a cooldown that never ends.
    State().LatestActivation->CooldownEndAt = nullptr;
    EXPECT_FALSE(StartAt(100));
}

TEST_F(Activables, TheLastConsumptionEndsTheActivationWithoutAReview) {
    Params = Daily();
    Params.MaxConsumesPerActivation = 2;
    EXPECT_FALSE(Set().TryConsume(Fair.Id, *Player));
    StartAt(10);
    EXPECT_TRUE(Set().TryConsume(Fair.Id, *Player));
    EXPECT_EQ(PhaseAt(11), "Active");
    EXPECT_TRUE(Set().TryConsume(Fair, *Player));
    // Using up the last consumption at 11 ends the activation on the spot and skips the review,
    // which otherwise would follow.
    EXPECT_EQ(PhaseAt(11), "None");
    EXPECT_EQ(Activation().CooldownEndAt, Hour(14));

    EXPECT_FALSE(Set().TryConsume(Fair, *Player));
    // A forced consumption after the end raises the total and is reported, but leaves the ended
    // activation's own count at 2.
    State().ForceConsume(*Player);
    EXPECT_EQ(State().TotalNumConsumed, 3);
    EXPECT_EQ(Activation().NumConsumed, 2);
    EXPECT_EQ(std::ranges::count(Heard, "consumed Fair/Spring"), 3);

    GoTo(Hour(12));
    Set().ForceEndActivation(Fair, *Player);
    // Forcing an end at 12 does not move the earlier end at 11.
    EXPECT_EQ(Activation().EndAt, Hour(11));
    EXPECT_EQ(Activation().CooldownEndAt, Hour(14));
    EXPECT_TRUE(Log.Contains("Force-ended activation of Spring"));
}

TEST_F(Activables, ATransientOneIsActiveOnlyWhileItsSegmentMatches) {
    const auto& segment =
        Config->PlayerSegments.Add({PlayerSegmentId::FromString("Rich"), MakeShared<HasCoins>(), "", ""});
    Params = {.Segments = std::vector{VantRef<PlayerSegmentInfoBase>::FromItem(segment)}};
    EXPECT_FALSE(StartAt(0));
    Player->Coins = 1;
    EXPECT_TRUE(StartAt(0));

    Player->Coins = 0;
    // The segment is checked at the start only, so losing the coins changes nothing until the
    // params become transient.
    EXPECT_TRUE(Set().IsActive(Fair.Id, *Player));
    Params.IsTransient = true;
    EXPECT_THAT(Set().GetActiveStates(*Player), testing::IsEmpty());
    EXPECT_FALSE(Set().CanBeFinalized(Fair.Id, *Player));
}

TEST_F(Activables, AnActivationFollowsChangedParams) {
    struct Case {
        const char* Name;
        int32_t Now;
        void (*Change)(VantActivableParams&);
        int32_t End;
        int32_t CooldownEnd;
    };
    // Unchanged, the activation runs from 10 to 14 and cools down until 17. A change that
    // disallows it ends it now, at 11, with 3 hours of cooldown; a schedule that no longer covers
    // its start ends it without any. During cooldown only the cooldown end moves, to 14 + 5 = 19,
    // and after 17 nothing does.
    const Case cases[] = {
        {"nothing", 11, [](auto&) {}, 14, 17},
        {"disabled", 11, [](auto& params) { params.IsEnabled = false; }, 11, 14},
        {"moved away", 11, [](auto& params) { params.Schedule = Daily(VantScheduleTimeMode::Utc, 11).Schedule; }, 11,
         11},
        {"limit reached", 11, [](auto& params) { params.MaxActivations = 1; }, 14, 17},
        {"limit passed", 11, [](auto& params) { params.MaxActivations = 0; }, 11, 14},
        {"no consumptions", 11, [](auto& params) { params.MaxTotalConsumes = 0; }, 11, 14},
        {"longer", 11, [](auto& params) { params.Lifetime = Lasting(9); }, 19, 22},
        {"not adjustable", 11, [](auto& params) { params = {.IsEnabled = false, .AllowActivationAdjustment = false}; },
         14, 17},
        {"in cooldown", 15, [](auto& params) { params = {.Lifetime = Lasting(9), .Cooldown = Resting(5)}; }, 14, 19},
        {"over", 17, [](auto& params) { params.Cooldown = Resting(5); }, 14, 17},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Begin();
        Params = Daily();
        Params.Cooldown = Resting(3);
        StartAt(10);
        GoTo(Hour(test.Now));
        test.Change(Params);

        // A cooldown end of 17 marks the cases in which nothing may be adjusted.
        EXPECT_EQ(Player->TryAdjustActivableActivations(), test.CooldownEnd == 17 ? 0 : 1);
        EXPECT_EQ(Activation().EndAt, Hour(test.End));
        EXPECT_EQ(Activation().CooldownEndAt, Hour(test.CooldownEnd));
    }
}

TEST_F(Activables, AStateOutlivesTheAbsenceOfItsItem) {
    StartAt(0);
    const uint32_t checksum = ChecksumOf(*Player);

    const auto withoutFairs = MakeShared<FairConfig>();
    FinishConfig(*withoutFairs);
    // Without its item the state is hidden from lookups and adjustments but kept in the player, so
    // the checksum matches once the item returns.
    Reload(withoutFairs);
    EXPECT_EQ(Set().TryGetState(Fair.Id), nullptr);
    EXPECT_EQ(Player->TryAdjustActivableActivations(), 0);

    Reload(Config);
    EXPECT_EQ(State().ActivableInfo, &Fair);
    EXPECT_EQ(ChecksumOf(*Player), checksum);
}

TEST_F(Activables, OfTwoStatesOfOneActivableTheOneInUseWins) {
    StartAt(0);
    const auto withoutFairs = MakeShared<FairConfig>();
    FinishConfig(*withoutFairs);
    Reload(withoutFairs);

    // The item is known again, here by the rules before the player is, so a second state begins beside the first.
    EXPECT_TRUE(StartAt(5));
    EXPECT_EQ(Activation().StartedAt, Hour(5));
    Reload(Config);
    // The activation from 5 survives and the one from 0 is dropped; their counts are not added up.
    EXPECT_EQ(Activation().StartedAt, Hour(5));
    EXPECT_EQ(State().NumActivated, 1);
}

TEST_F(Activables, StatesStayWhereTheyAreWhileTheSetGrows) {
    StartAt(0);
    const FairState* first = &State();
    for (int32_t index = 0; index < 50; ++index) Config->Fairs.Add(NewFair(Format("Fair{0}", index)));
    Set().TryStartActivationForEach(Config->Fairs.Values(), *Player);

    // Growing to 51 states must not move the first, since callers may hold pointers to it.
    EXPECT_EQ(Set().GetStates().size(), 51U);
    EXPECT_EQ(Set().GetStates().front(), first);
    EXPECT_THROW(Set().IsActive(DefaultVantOfferGroupInfo(), *Player), InvalidCastException);
}

TEST_F(Activables, AForcedPhaseHoldsUntilItIsReleased) {
    Params = Daily();
    StartAt(10);
    Force(Phase::EndingSoon);
    // Forcing a phase ends and finalizes the running activation and then starts a new one.
    EXPECT_THAT(Heard, ElementsAre("started Fair/Spring", "finalized Fair/Spring", "started Fair/Spring"));
    // Hour 100 is 4 o'clock on the fifth day, outside preview and window alike, so the phase shown
    // can only be the forced one.
    EXPECT_EQ(PhaseAt(100), "EndingSoon");
    EXPECT_EQ(Player->TryAdjustActivableActivations(), 0);

    for (const Phase phase : {Phase::Active, Phase::Review, Phase::Preview}) {
        Force(phase);
        EXPECT_EQ(PhaseAt(100), ToString(phase));
        EXPECT_EQ(Set().IsActive(Fair, *Player), phase == Phase::Active);
        EXPECT_EQ(Set().IsInReview(Fair, *Player), phase == Phase::Review);
    }
    Force(Phase::Inactive);
    EXPECT_EQ(PhaseAt(106), "None");
    EXPECT_FALSE(StartAt(106));
    Force(nullptr);
    // Hour 106 is 10 o'clock on the fifth day, when the schedule is open again. This is the third
    // activation, after the first and the forced one.
    EXPECT_TRUE(StartAt(106));
    EXPECT_EQ(State().NumActivated, 3);
}

TEST_F(Activables, AForcedPhaseShowsTimesOfItsOwn) {
    Params = Daily();
    const auto status = [&](int32_t hour) {
        GoTo(Hour(hour));
        const Status shown = *Set().TryGetVisibleStatus(Fair, *Player);
        EXPECT_TRUE(shown.IsDebugStatus);
        return shown;
    };

    Force(Phase::Preview);
    const VantDuration second = VantDuration::FromSeconds(1);
    // A forced preview shows a start one second ahead of the current time, so it is never reached.
    // No activation is created for it.
    EXPECT_EQ(Ptr(status(5).As<Status::InPreview>())->ScheduleEnabledRange,
              (VantTimeRange{Hour(5) + second, Hour(5) + second * 2}));
    EXPECT_EQ(State().LatestActivation, nullptr);

    GoTo(Hour(6));
    Force(Phase::Review);
    const Status::InReview review = *Ptr(status(7).As<Status::InReview>());
    // With no activation to show, forcing the review makes one that starts and ends at that
    // moment, without an end to its visibility.
    EXPECT_EQ(review.ActivationStartedAt, Hour(6));
    EXPECT_EQ(review.ActivationEndedAt, Hour(6));
    EXPECT_EQ(review.VisibilityEndsAt, nullptr);
    EXPECT_EQ(review.ScheduleEnabledRange, nullptr);

    // Already forced, so only the phase changes: the ended activation stays.
    Force(Phase::EndingSoon);
    const Status::EndingSoon endingSoon = *Ptr(status(8).As<Status::EndingSoon>());
    EXPECT_EQ(endingSoon.EndingSoonStartedAt, Hour(6));
    EXPECT_EQ(endingSoon.ActivationEndsAt, Hour(6));
    EXPECT_EQ(State().NumActivated, 1);
}

TEST_F(Activables, AForcedPhaseOfAnUnknownActivableFailsInTheLookups) {
    const auto force = [&](std::string_view kind, Nullable<std::string> id) {
        PlayerDebugForceSetActivablePhase action(VantActivableKindId::FromString(kind), "", Phase::Active);
        // The id is replaced after construction so that a null one can be tested as well.
        action.ActivableIdStr = std::move(id);
        return action.Execute(*Player, true);
    };
    EXPECT_THROW(force("Unknown", "Spring"), KeyNotFoundException);
    EXPECT_THROW(force("Fair", "Autumn"), KeyNotFoundException);
    EXPECT_THROW(force("Fair", nullptr), ArgumentException);
}

TEST_F(Activables, AnEventIsFinalizedOnlyWhenItCanNoLongerBeExtended) {
    Params = Daily();
    Fair.Extension = {
        .MaxExtensionsPerActivation = 2, .ExtensionDuration = Hours(3), .ExtensionReviewDuration = Hours(1)};
    StartAt(10);
    EXPECT_FALSE(Set().TryExtendLatestActivation(Fair.Id, *Player));

    for (const int32_t hour : {15, 18}) {
        EXPECT_EQ(PhaseAt(hour), "Review");
        // Finalizing is refused while an extension remains. A soft finalization works once for
        // each ended stretch, and the extension makes the next one possible.
        EXPECT_FALSE(Set().TryFinalize(Fair, *Player));
        EXPECT_TRUE(Set().TrySoftFinalize(Fair.Id, *Player));
        EXPECT_FALSE(Set().TrySoftFinalize(Fair.Id, *Player));
        EXPECT_TRUE(Set().TryExtendLatestActivation(Fair.Id, *Player));

        // The extended end lies beyond the schedule's end at 14, and adjusting must not cut it
        // back.
        EXPECT_EQ(Player->TryAdjustActivableActivations(), 0);
        EXPECT_EQ(Activation().EndAt, Hour(hour + 3));
        EXPECT_EQ(State().GetActivationVisibilityEndsAtTime(*Player), Hour(hour + 4));
        EXPECT_EQ(PhaseAt(hour + 2), "Active");
    }

    EXPECT_EQ(PhaseAt(21), "Review");
    Set().TrySoftFinalizeEach(Config->Fairs.Values(), *Player);
    // Both extensions are used, so the last stretch gets no soft finalization and the full one
    // succeeds.
    EXPECT_EQ(State().NumSoftFinalizedInLatestActivation, 2);
    EXPECT_TRUE(Set().TryFinalize(Fair, *Player));
    EXPECT_EQ(PhaseAt(22), "None");

    ASSERT_TRUE(StartAt(24 + 10));
    EXPECT_EQ(PhaseAt(24 + 13), "EndingSoon");
    GoTo(Hour(24 + 14));
    // The allowance of two extensions counts per activation, so a new activation can be extended
    // again.
    EXPECT_TRUE(Set().CanExtendLatestActivation(Fair.Id, *Player));
}

TEST_F(Activables, AKeyLeadsToTheItemAndItsStatus) {
    const auto keys =
        VantActivableUtil::GetActivableKeysInCategory(VantActivableCategoryId::FromString("Event"), *Config);
    ASSERT_EQ(Join(",", keys), "Fair/Spring");
    EXPECT_EQ(&VantActivableUtil::GetActivableGameConfigData(keys[0], *Config), &Fair);
    // The default params have no schedule, so a fair that was never started is shown as tentative.
    EXPECT_TRUE(VantActivableUtil::TryGetVisibleStatus(keys[0], *Player, *Config)->Is<Status::Tentative>());

    const auto stranger = TestPlayerModel::Create();
    // This player model does not hold the state of the fairs, which is reported as an error and
    // not as a missing status.
    EXPECT_THROW(VantActivableUtil::TryGetVisibleStatus(keys[0], *stranger, *Config), InvalidOperationException);
    EXPECT_THROW(VantActivableUtil::GetKind(VantActivableKindId::FromString("Circus")), KeyNotFoundException);
}

} // namespace
} // namespace Vantor::Fairs
