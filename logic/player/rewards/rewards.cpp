// How rewards are made, stored, printed and validated. What they do to a player is in reward_consumption.cpp.
#include "logic/player/rewards/rewards.h"

#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Describes the class to the serializer. The type code tells the kinds of PlayerReward apart and
// the member numbers tell the fields apart, so a number already in use must keep its meaning and a
// new field needs a new number. Source is not in the list because it belongs to the base.
VANT_CLASS(RewardCoins, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(1),
    Member(1, Amount));

VANT_CLASS(RewardExperience, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(2),
    Member(1, Amount));

VANT_CLASS(RewardDiamonds, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(3),
    Member(1, Amount));

VANT_CLASS(RewardScrews, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(4),
    Member(1, Amount));

VANT_CLASS(RewardEnergy, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(5),
    Member(1, Amount));

VANT_CLASS(RewardItem, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(6),
    Member(1, ItemRef),
    Member(2, Amount),
    Member(3, FromSupport),
    Member(4, MergeBoardId));

VANT_CLASS(RewardIAP, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(7),
    Member(1, IAPTag));

// RemoveAmount is stored as it stands. If the reward is stored after it was consumed, the lowered
// amount is what gets written.
VANT_CLASS(NegativeReward, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(8),
    Member(1, Currency),
    Member(2, RemoveAmount),
    Member(3, EventCurrencyId));

VANT_CLASS(LinkWithNoReward, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(9),
    Member(1, Link));

VANT_CLASS(LinkWithTimed12TraitVerificationReward, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(10),
    Member(1, Link),
    Member(2, Currency),
    Member(3, RewardAmount),
    Member(4, EndTime),
    Member(5, ReadyToClaim));

VANT_CLASS(RewardDecoration, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(11),
    Member(1, DecorationId));

VANT_CLASS(RewardEventCurrency, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(12),
    Member(1, EventCurrencyId),
    Member(2, Amount));

// The codes step from 12 to 14 here. Don't give 13 to a new kind unless it is certain that no
// stored data uses it.
VANT_CLASS(RewardEventPoints, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(14),
    Member(1, EventId),
    Member(2, Amount));

VANT_CLASS(RewardExtendGameEvents, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(15),
    Member(1, EventId));

// There are no members to store, so the type code alone says what this is.
VANT_CLASS(EmptyReward, "GameLogic.Player.Rewards",
    Base(PlayerReward), TypeCode(16));

namespace {

std::string AsCount(Nullable<int32_t> amount) {
    return Format("x{0}", amount);
}

// Being in one of the two tables is enough. RewardEventPoints and RewardExtendGameEvents both
// validate through this, so a failure of either carries the same text.
void RequireEvent(const SharedGameConfig& config, EventId eventId) {
    if (config.BoardEvents.ContainsKey(eventId) || config.ShopEvents.ContainsKey(eventId)) return;
    throw InvalidOperationException(Format("Event points reward references unknown [event={0}]", eventId));
}

} // namespace

// Takes the currency from the virtual Currency(), so this one method prints all the derived kinds.
std::string CurrencyReward::ToString() const {
    return Format("Currency {0} {1}", Currency(), Amount);
}

// Combining passes this value to PlayerReward::FromCurrency to build the sum, so it has to name
// the currency that Consume adds; otherwise two coin rewards would merge into another kind.
Currencies RewardCoins::Currency() const {
    return Currencies::Coins;
}

Currencies RewardExperience::Currency() const {
    return Currencies::Experience;
}

Currencies RewardDiamonds::Currency() const {
    return Currencies::Diamonds;
}

Currencies RewardScrews::Currency() const {
    return Currencies::Screws;
}

Currencies RewardEnergy::Currency() const {
    return Currencies::Energy;
}

RewardItem::RewardItem(GameLogic::MergeBoardId boardId, VantRef<ItemDefinition> item, int32_t amount, bool fromSupport,
                       CurrencySource source)
    : PlayerReward(source), ItemRef(item), Amount(amount), FromSupport(fromSupport), MergeBoardId(boardId) {}

// Wraps the definition in a reference and delegates, so both constructors fill the fields in one
// place.
RewardItem::RewardItem(GameLogic::MergeBoardId boardId, const ItemDefinition& item, int32_t amount, bool fromSupport,
                       CurrencySource source)
    : RewardItem(boardId, VantRef<ItemDefinition>::FromItem(item), amount, fromSupport, source) {}

// Needs a set ItemRef. The default constructor leaves it unset, so fill it in before asking for
// the item or consuming the reward.
const ItemDefinition& RewardItem::Item() const {
    return *ItemRef;
}

// Formats the number passed in, not the reward's own Amount: 3 gives "x3" even when Amount is 1.
std::string RewardItem::GetAmountString(Nullable<int32_t> amount) const {
    return AsCount(amount);
}

// Prints the key held by the reference and does not go through Item().
std::string RewardItem::ToString() const {
    return Format("Item {0} {1} {2}", ItemRef.KeyObject(), MergeBoardId, Amount);
}

// The source is fixed, so the caller can't present this as a purchase.
RewardIAP::RewardIAP(IAPTags tag) : PlayerReward(CurrencySource::SupportGivenReward), IAPTag(tag) {}

std::string RewardIAP::ToString() const {
    return Format("InAppPurchase {0}", IAPTag);
}

NegativeReward::NegativeReward() : NegativeReward(Currencies::None, 0) {}

// The amount is written without a minus sign: 50 means that 50 are taken away.
NegativeReward::NegativeReward(Currencies currency, int64_t amount)
    : PlayerReward(CurrencySource::SupportGivenReward), Currency(currency), RemoveAmount(amount) {}

NegativeReward::NegativeReward(GameLogic::EventCurrencyId eventCurrencyId, int64_t amount)
    : NegativeReward(Currencies::EventCurrency, amount) {
    // Set in the body because a delegating constructor can't initialize members itself. The
    // delegation has already chosen Currencies::EventCurrency, which sends Consume down the branch
    // that reads this id.
    EventCurrencyId = eventCurrencyId;
}

// After Consume this shows the lowered amount, not the one first asked for.
std::string NegativeReward::ToString() const {
    return Format("Negative {0} {1} {2}", Currency, EventCurrencyId, RemoveAmount);
}

LinkWithNoReward::LinkWithNoReward(Nullable<std::string> link)
    : PlayerReward(CurrencySource::SupportGivenReward), Link(std::move(link)) {}

// A null link counts as empty, leaving just the word and the space.
std::string LinkWithNoReward::ToString() const {
    return "Link " + Link.OrEmpty();
}

// Unlike LinkWithNoReward, this kind takes its source from the caller.
LinkWithTimed12TraitVerificationReward::LinkWithTimed12TraitVerificationReward(Nullable<std::string> link,
                                                                               Currencies currency,
                                                                               int64_t rewardAmount, VantTime endTime,
                                                                               bool readyToClaim, CurrencySource source)
    : PlayerReward(source),
      Link(std::move(link)),
      Currency(currency),
      RewardAmount(rewardAmount),
      EndTime(endTime),
      ReadyToClaim(readyToClaim) {}

std::string LinkWithTimed12TraitVerificationReward::ToString() const {
    // The amount comes last here, after the end time and the flag, which differs from the order of
    // the constructor's parameters.
    return Format("LinkWithReward {0} {1} {2} {3} {4}", Link, Currency, EndTime, ReadyToClaim, RewardAmount);
}

// Consume hands the id to the progress state without looking it up in the config, so an unknown
// decoration has to be caught here.
void RewardDecoration::Validate(const SharedGameConfig& config) const {
    if (config.Decorations.ContainsKey(DecorationId)) return;
    throw InvalidOperationException(
        Format("Decoration reward references non-existing [decorationId={0}]", DecorationId));
}

// The reward has no amount of its own; the number shown is the caller's.
std::string RewardDecoration::GetAmountString(Nullable<int32_t> amount) const {
    return AsCount(amount);
}

std::string RewardDecoration::ToString() const {
    return Format("Decoration {0}", DecorationId);
}

// Consume gives the id to the wallet without a config lookup, so this check is what ties the
// reward to a configured currency.
void RewardEventCurrency::Validate(const SharedGameConfig& config) const {
    if (config.EventCurrencies.ContainsKey(EventCurrencyId)) return;
    throw InvalidOperationException(Format("Event currency reward references unknown [currency={0}]", EventCurrencyId));
}

std::string RewardEventCurrency::ToString() const {
    return Format("EventCurrency {0} {1}", EventCurrencyId, Amount);
}

void RewardEventPoints::Validate(const SharedGameConfig& config) const {
    RequireEvent(config, EventId);
}

std::string RewardEventPoints::ToString() const {
    // The event id is left out, so rewards of 20 points for two different events print the same
    // text.
    return Format("EventExperience {0}", Amount);
}

// The source is fixed to the shop event offer and can't be chosen by the caller.
RewardExtendGameEvents::RewardExtendGameEvents(GameLogic::EventId eventId)
    : PlayerReward(CurrencySource::ShopEventOfferPurchase), EventId(eventId) {}

void RewardExtendGameEvents::Validate(const SharedGameConfig& config) const {
    RequireEvent(config, EventId);
}

std::string RewardExtendGameEvents::ToString() const {
    return "Game Event Time Extension " + EventId.ToString();
}

} // namespace GameLogic
