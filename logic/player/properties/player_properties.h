// The facts about a player that segment conditions can test. One that reads the game's own state throws for another
// kind of model, unless it answers whether something is active or wanted: that is then false.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "logic/player/properties/property_kinds.h"
#include "logic/shop/shop_item_id.h"
#include "sdk/config/experiments/player_experiment_info.h"
#include "sdk/model/player/authentication.h"

namespace GameLogic {

// Keeps no data of its own, so one instance can be asked about different players.
struct PlayerPropertyIdDiamonds final : Int64Property {
    int64_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Diamonds"; }
};
// Each property declared here has its matching VANT_CLASS entry, with the type code and any
// parameters, in player_properties.cpp. The two must be kept in step.
VANT_DECLARE(PlayerPropertyIdDiamonds);

struct PlayerPropertyIdCoins final : Int64Property {
    int64_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Coins"; }
};
VANT_DECLARE(PlayerPropertyIdCoins);

// The value is the ISO code of the country, not its name, so conditions must compare with the
// code.
struct PlayerPropertyLastKnownCountry final : TextProperty {
    Nullable<std::string> GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Last known country"; }
};
VANT_DECLARE(PlayerPropertyLastKnownCountry);

// A fixed moment, for conditions about a date. PlayerPropertyAccountAge measures from the same
// moment and grows as time passes.
struct PlayerPropertyAccountCreatedAt final : TimeProperty {
    VantTime GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Account creation time"; }
};
VANT_DECLARE(PlayerPropertyAccountCreatedAt);

// Suits conditions on how long ago an account was made, as these need no new date from day to day.
struct PlayerPropertyAccountAge final : DurationProperty {
    VantDuration GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Account age"; }
};
VANT_DECLARE(PlayerPropertyAccountAge);

// Counts from the last login in the player's stats, so it starts again from there whenever that
// time is updated.
struct PlayerPropertyTimeSinceLastLogin final : DurationProperty {
    VantDuration GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Time since last login"; }
};
VANT_DECLARE(PlayerPropertyTimeSinceLastLogin);

// Asks the base model directly and needs no cast, so it does not depend on the game's own kind of
// model.
struct PlayerPropertyPlayerLevel final : Int32Property {
    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Player level"; }
};
VANT_DECLARE(PlayerPropertyPlayerLevel);

/// At today's prices. A product that is no longer sold counts at the price recorded with its purchase.
struct PlayerPropertyUsdSpent final : F64Property {
    // The game's model is needed only to look up a product, so a player with an empty purchase
    // history is never cast.
    F64 GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Usd spent"; }
};
VANT_DECLARE(PlayerPropertyUsdSpent);

/// The constant names the board.
struct PlayerPropertyEventProgressReachedLevel3 final : TextQuestion {
    // The constant's text is turned into a board id on each call. The threshold is fixed in the
    // code, so another level would need another property.
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override { return "Reached event progress3"; }
};
VANT_DECLARE(PlayerPropertyEventProgressReachedLevel3);

// Takes a hotspot id as its constant; the merge goal in the label shown is a hotspot in the code.
struct PlayerPropertyMergeGoalCompleted final : HotspotQuestion {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override { return "Has merge goal completed"; }
};
VANT_DECLARE(PlayerPropertyMergeGoalCompleted);

// A question of its own, not the opposite of PlayerPropertyMergeGoalCompleted: the progress state
// is asked directly whether the hotspot is visible.
struct PlayerPropertyMergeGoalVisible final : HotspotQuestion {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override { return "Has merge goal visible"; }
};
VANT_DECLARE(PlayerPropertyMergeGoalVisible);

// The value is the id of the language set on the player, not a name for display.
struct PlayerPropertySelectedLanguage final : TextProperty {
    Nullable<std::string> GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Selected language"; }
};
VANT_DECLARE(PlayerPropertySelectedLanguage);

/// The board of the story event, if any.
struct PlayerPropertyCurrentEvent final : TextProperty {
    // Gives the board's id as text, or null when there is no story event.
    Nullable<std::string> GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Current event"; }
};
VANT_DECLARE(PlayerPropertyCurrentEvent);

/// Of the story event. Negative once it has ended.
struct PlayerPropertyEventTimeRemaining final : DurationProperty {
    // Says nothing about whether there is an event at all; PlayerPropertyCurrentEvent answers
    // that.
    VantDuration GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Event time remaining"; }
};
VANT_DECLARE(PlayerPropertyEventTimeRemaining);

/// 0, 1 or 2. A missing association id counts as an empty one.
struct PlayerPropertyAssociationIdGroup final : Int32Property {
    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Association id modulo group"; }
};
VANT_DECLARE(PlayerPropertyAssociationIdGroup);

// The label speaks of a checked game version, but the value is LastClientVersion from the player's
// stats.
struct PlayerPropertyLastLoginClientVersion final : TextProperty {
    Nullable<std::string> GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Last Checked Game Version"; }
};
VANT_DECLARE(PlayerPropertyLastLoginClientVersion);

// The constant is the survey's number. Answered and aborted are asked of the same survey record,
// as two separate questions.
struct PlayerPropertySurveyAnswered final : SurveyQuestion {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override { return "Survey answered"; }
};
VANT_DECLARE(PlayerPropertySurveyAnswered);

struct PlayerPropertySurveyAborted final : SurveyQuestion {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override { return "Survey aborted"; }
};
VANT_DECLARE(PlayerPropertySurveyAborted);

// The window slides with the player's clock, so the value can fall without any new purchase, once
// the dearest one is more than 30 days old.
struct PlayerPropertyHighestTransactionPriceLast30Days final : F64Property {
    F64 GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Highest transactions price from last 30 days"; }
};
VANT_DECLARE(PlayerPropertyHighestTransactionPriceLast30Days);

/// Whether a visible hotspot, or an available task of a running board event, asks for the item.
struct PlayerHasAnRequirementForAnItem final : BoolProperty {
    // The braces give a default-made property a defined value instead of an indeterminate one.
    ItemType RequiredItem{};

    // Declaring the constructor below removes the implicit default one, so it has to be asked for
    // by name. The same goes for the other properties with parameters.
    PlayerHasAnRequirementForAnItem() = default;
    // Explicit, so that a bare item type never turns into a property unnoticed.
    explicit PlayerHasAnRequirementForAnItem(ItemType requiredItem) : RequiredItem(requiredItem) {}

    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerHasAnRequirementForAnItem);

/// About a board event, whether or not the player has unlocked events.
struct PlayerHasSeasonalEventActive final : BoolProperty {
    // Passed on to the player's board events, which decide whether this event is active.
    EventId RequiredEvent;

    PlayerHasSeasonalEventActive() = default;
    explicit PlayerHasSeasonalEventActive(EventId requiredEvent) : RequiredEvent(requiredEvent) {}

    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerHasSeasonalEventActive);

/// About the story event, despite its name.
struct PlayerHasBoardEventActive final : BoolProperty {
    // Compared with the board of the current story event. A match is not enough, as the event must
    // also have started.
    MergeBoardId RequiredBoardEvent;

    PlayerHasBoardEventActive() = default;
    explicit PlayerHasBoardEventActive(MergeBoardId requiredBoardEvent) : RequiredBoardEvent(requiredBoardEvent) {}

    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerHasBoardEventActive);

// The value is a count, to be compared with a number in the condition. It can only include logins
// that are still in the player's login history.
struct PlayerSessionsInLastNDays final : Int32Property {
    // Whole periods of 24 hours back from now, not calendar days. At 0 the window begins at the
    // current moment, so earlier logins drop out.
    int32_t Days = 0;

    PlayerSessionsInLastNDays() = default;
    explicit PlayerSessionsInLastNDays(int32_t days) : Days(days) {}

    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerSessionsInLastNDays);

// Reads the flag on the base model, so it works without the game's own state.
struct PlayerIsDeveloper final : BoolProperty {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Player is marked a developer"; }
};
VANT_DECLARE(PlayerIsDeveloper);

/// Counts purchase records, by whole days of the player's own clock.
struct PlayerHasBoughtShopItem final : Int32Property {
    // The type is written with its namespace because the member has the same name: inside the
    // struct, plain ShopItemId means the member. The constructor's parameter needs the full form
    // for the same reason.
    GameLogic::ShopItemId ShopItemId{};
    // How many days before today still count: 0 takes in today only, 1 also yesterday. This
    // differs from Days in PlayerSessionsInLastNDays, which measures from the exact time.
    int32_t Days = 0;

    PlayerHasBoughtShopItem() = default;
    PlayerHasBoughtShopItem(GameLogic::ShopItemId shopItemId, int32_t days) : ShopItemId(shopItemId), Days(days) {}

    int32_t GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerHasBoughtShopItem);

/// Only the server knows; here, asking throws. A null variant stands for any.
struct PlayerParticipatedInExperiment final : BoolProperty {
    PlayerExperimentId Experiment;
    // May be left null; DisplayName then leaves the variant out of its text.
    ExperimentVariantId VariantId;

    PlayerParticipatedInExperiment() = default;
    PlayerParticipatedInExperiment(PlayerExperimentId experiment, ExperimentVariantId variantId)
        : Experiment(experiment), VariantId(variantId) {}

    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerParticipatedInExperiment);

/// The constant, unless empty, is the date after which the sign-in must have been attached, such as "31.12.2021".
struct PlayerHasSocialLogin final : TextQuestion {
    // Chosen when the property is made, while the date arrives with each evaluation. One property
    // can therefore serve conditions with different dates.
    AuthenticationPlatform Platform{};

    PlayerHasSocialLogin() = default;
    explicit PlayerHasSocialLogin(AuthenticationPlatform platform) : Platform(platform) {}

    // Throws a FormatException when the constant is neither empty nor a date it can read, even if
    // the player has no sign-in attached.
    bool GetTypedValueForPlayer(const IPlayerModelBase& player, const PlayerPropertyConstant& constant) const override;
    std::string DisplayName() const override;
};
VANT_DECLARE(PlayerHasSocialLogin);

// Also true for a player who has never been given such a survey, so it does not show that one was
// offered and declined.
struct PlayerNotCompletedAny12TraitsSurveys final : BoolProperty {
    bool GetTypedValueForPlayer(const IPlayerModelBase& player) const override;
    std::string DisplayName() const override { return "Player has not completed any 12traits surveys"; }
};
VANT_DECLARE(PlayerNotCompletedAny12TraitsSurveys);

} // namespace GameLogic
