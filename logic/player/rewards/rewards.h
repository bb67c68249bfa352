// The kinds of reward.
#pragma once

#include "logic/board/merge_board_id.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/rewards/iap_tags.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/core/references/vant_ref.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

/// An amount of one of the wallet's five permanent currencies.
class CurrencyReward : public PlayerReward {
public:
    // Held in 32 bits. When two rewards are combined, a sum that does not fit throws instead of
    // wrapping around.
    int32_t Amount = 0;

    CurrencyReward() = default;
    CurrencyReward(int32_t amount, CurrencySource source) : PlayerReward(source), Amount(amount) {}

    // Fixed by the class and not stored as a member: the type code of the derived class already
    // implies it.
    virtual Currencies Currency() const = 0;
    // Final, so a derived kind differs in the text only by what Currency() returns.
    std::string ToString() const final;
};

// When rewards are priced, 50 coins make one gem and the rest is rounded down.
class RewardCoins final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override;
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
};
// Goes with the VANT_CLASS table in rewards.cpp. A new kind needs both, and an entry in
// RegisterRewardTypes.
VANT_DECLARE(RewardCoins);

// Its amounts are counted and combined like those of coins, but it has no price: GemCost throws
// for it.
class RewardExperience final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override;
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
};
VANT_DECLARE(RewardExperience);

// The source matters here beyond the records: with IAPPurchase the amount is also added to the
// bought diamonds.
class RewardDiamonds final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override;
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
};
VANT_DECLARE(RewardDiamonds);

// The exception among the currencies: the value functions report an amount of 1 whatever Amount
// holds, and two of these stay separate when a list is combined.
class RewardScrews final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override;
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
};
VANT_DECLARE(RewardScrews);

// Priced one to one with gems.
class RewardEnergy final : public CurrencyReward {
public:
    using CurrencyReward::CurrencyReward;

    Currencies Currency() const override;
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
};
VANT_DECLARE(RewardEnergy);

/// Items for the pocket of one board.
class RewardItem final : public PlayerReward {
public:
    // Unset after default construction, while Item() and Consume need it set. Its key decides
    // whether two item rewards can be combined.
    VantRef<ItemDefinition> ItemRef;
    // How many times the item is put into the pocket. Zero or less adds none.
    int32_t Amount = 0;
    // Passed on with the gained event. It does not change what the player receives.
    bool FromSupport = false;
    // The field has the same name as its type and hides it inside the class, so the type has to be
    // written with its namespace here and in the constructors. The same holds for the id fields of
    // the classes below.
    GameLogic::MergeBoardId MergeBoardId;

    RewardItem() = default;
    RewardItem(GameLogic::MergeBoardId boardId, VantRef<ItemDefinition> item, int32_t amount, bool fromSupport,
               CurrencySource source);
    RewardItem(GameLogic::MergeBoardId boardId, const ItemDefinition& item, int32_t amount, bool fromSupport,
               CurrencySource source);

    const ItemDefinition& Item() const;

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    std::string GetAmountString(Nullable<int32_t> amount) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardItem);

/// The contents of an in-app product, given by support without a payment.
class RewardIAP final : public PlayerReward {
public:
    // Looked up in the config when the reward is consumed, not when it is made, so a tag without a
    // product shows only then.
    IAPTags IAPTag = IAPTags::None;

    explicit RewardIAP(IAPTags tag = IAPTags::None);

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardIAP);

/// Currency that support takes away.
class NegativeReward final : public PlayerReward {
public:
    // Chooses how Consume limits the amount: EventCurrency is compared with the balance of
    // EventCurrencyId, the others go through the wallet's CanAfford.
    Currencies Currency{};
    /// Consuming lowers it to what the player had, so two models must never share one of these.
    mutable int64_t RemoveAmount = 0;
    // Passed to the wallet in every case, but only the constructor for event currencies sets it.
    GameLogic::EventCurrencyId EventCurrencyId;

    NegativeReward();
    NegativeReward(Currencies currency, int64_t amount);
    NegativeReward(GameLogic::EventCurrencyId eventCurrencyId, int64_t amount);

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    std::string ToString() const override;
};
VANT_DECLARE(NegativeReward);

/// A link for a mail to show.
class LinkWithNoReward final : public PlayerReward {
public:
    // May be null, which is also the constructor's default.
    Nullable<std::string> Link;

    explicit LinkWithNoReward(Nullable<std::string> link = nullptr);

    // There is nothing to pay out, so the player stays unchanged.
    void Consume(PlayerModel& player, const AnalyticsContext* context) const override {}
    std::string ToString() const override;
};
VANT_DECLARE(LinkWithNoReward);

/// A survey's link and what answering it promises. It pays nothing itself.
class LinkWithTimed12TraitVerificationReward final : public PlayerReward {
public:
    Nullable<std::string> Link;
    // Currency and RewardAmount only describe the promise; they are stored and printed, and
    // Consume adds neither to the wallet.
    Currencies Currency{};
    int64_t RewardAmount = 0;
    // Plain data like ReadyToClaim: no method of this class compares it with the clock or changes
    // the flag.
    VantTime EndTime;
    bool ReadyToClaim = false;

    LinkWithTimed12TraitVerificationReward() = default;
    LinkWithTimed12TraitVerificationReward(Nullable<std::string> link, Currencies currency, int64_t rewardAmount,
                                           VantTime endTime, bool readyToClaim, CurrencySource source);

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override {}
    std::string ToString() const override;
};
VANT_DECLARE(LinkWithTimed12TraitVerificationReward);

// Has no amount and therefore counts as 1. Validate rejects an id that the config does not have.
class RewardDecoration final : public PlayerReward {
public:
    GameLogic::DecorationId DecorationId;

    RewardDecoration() = default;
    RewardDecoration(GameLogic::DecorationId decorationId, CurrencySource source)
        : PlayerReward(source), DecorationId(decorationId) {}

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    void Validate(const SharedGameConfig& config) const override;
    std::string GetAmountString(Nullable<int32_t> amount) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardDecoration);

// Kept apart from CurrencyReward because the amount means nothing without the id. Two of them are
// combined only when the ids are equal, and GemCost has no price for them.
class RewardEventCurrency final : public PlayerReward {
public:
    GameLogic::EventCurrencyId EventCurrencyId;
    int32_t Amount = 0;

    RewardEventCurrency() = default;
    RewardEventCurrency(GameLogic::EventCurrencyId eventCurrencyId, int32_t amount, CurrencySource source)
        : PlayerReward(source), EventCurrencyId(eventCurrencyId), Amount(amount) {}

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    void Validate(const SharedGameConfig& config) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardEventCurrency);

/// Points in a board event or a shop event. They are lost unless it is running.
class RewardEventPoints final : public PlayerReward {
public:
    // May name a board event or a shop event. Validate asks for a match in at least one of the two
    // tables.
    GameLogic::EventId EventId;
    int32_t Amount = 0;

    RewardEventPoints() = default;
    RewardEventPoints(GameLogic::EventId eventId, int32_t amount, CurrencySource source)
        : PlayerReward(source), EventId(eventId), Amount(amount) {}

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    void Validate(const SharedGameConfig& config) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardEventPoints);

/// More time in a board event and in the shop event that goes with it.
class RewardExtendGameEvents final : public PlayerReward {
public:
    // Consume uses it as the id of the board event and finds the shop event through that event's
    // HintedShopEvent.
    GameLogic::EventId EventId;

    // Explicit, so that a bare event id is not silently converted into a reward.
    explicit RewardExtendGameEvents(GameLogic::EventId eventId = nullptr);

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override;
    void Validate(const SharedGameConfig& config) const override;
    std::string ToString() const override;
};
VANT_DECLARE(RewardExtendGameEvents);

// A real object that gives nothing. Unlike a null reward it has a source and can be consumed,
// validated and printed like the other kinds.
class EmptyReward final : public PlayerReward {
public:
    EmptyReward() = default;
    explicit EmptyReward(CurrencySource source) : PlayerReward(source) {}

    void Consume(PlayerModel& player, const AnalyticsContext* context) const override {}
    std::string ToString() const override { return "EmptyReward"; }
};
VANT_DECLARE(EmptyReward);

} // namespace GameLogic
