/*
 * Translates the texts of sheet cells into reward, requirement and cost objects. The type text
 * selects the class, and the other cells take on the meaning that type gives them, so one column
 * can hold a board in one row and a currency source in the next. The list functions zip whole
 * columns and call the single-item ones for each position. An unknown type or enum name throws at
 * once, while event currencies and the events of point rewards are noted with the resolver's
 * tracker for a later check.
 */
#include "logic/config/build/config_extensions.h"

#include "logic/board/items/item_definition.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/value_error.h"

namespace GameLogic::ConfigExtensions {
namespace {

Shared<const PlayerReward> ResolveCurrencyReward(Currencies currency, int32_t amount, CurrencySource source) {
    if (currency == Currencies::Screws) return MakeShared<RewardScrews>(amount, source);
    // This enumerator does not say which event's currency is meant. The reward type EventCurrency
    // does, as it reads the id cell as an EventCurrencyId.
    if (currency == Currencies::EventCurrency) {
        throw ArgumentOutOfRangeException("An event currency needs the reward type EventCurrency", "id");
    }
    return PlayerReward::FromCurrency(currency, amount, source);
}

} // namespace

Shared<const PlayerReward> ResolveReward(IConfigurationResolver& resolver, std::string_view type, std::string_view id,
                                         std::string_view aux0, int32_t amount, CurrencySource defaultSource,
                                         bool allowEmpty) {
    // Must not throw on a text that names no source: an item's aux0 holds a board id, and such a
    // row then gets `defaultSource`.
    const CurrencySource source = ParseOrDefaultEnum(aux0, defaultSource);

    if (type == "Item") {
        const auto item = VantRef<ItemDefinition>::FromKey(ParseEnum<ItemType>(id));
        return MakeShared<RewardItem>(ParseId<MergeBoardId>(aux0), item, amount, /*fromSupport=*/false, source);
    }
    if (type == "Currency") return ResolveCurrencyReward(ParseEnum<Currencies>(id), amount, source);
    if (type == "Decoration") return MakeShared<RewardDecoration>(DecorationId::FromString(id), source);
    if (type == "GameEventTimeExtension") return MakeShared<RewardExtendGameEvents>(EventId::FromString(id));
    if (type == "EventCurrency") {
        const auto currencyId = EventCurrencyId::FromString(id);
        resolver.ReferenceTracker().ExpectReference(AnyConfigKey(currencyId), TypeOf<EventCurrencyInfo>());
        return MakeShared<RewardEventCurrency>(currencyId, amount, source);
    }
    if (type == "EventPoints") {
        const auto eventId = EventId::FromString(id);
        // Points can belong to a board event or a shop event, and the id alone does not tell
        // which, so a match of either type will do.
        resolver.ReferenceTracker().ExpectEitherReference(AnyConfigKey(eventId), TypeOf<BoardEventInfo>(),
                                                          TypeOf<ShopEventInfo>());
        return MakeShared<RewardEventPoints>(eventId, amount, source);
    }

    // `allowEmpty` excuses an empty type alone. A misspelt one such as "Itm" throws whatever the
    // flag says, so it cannot turn into an EmptyReward.
    if (!type.empty()) {
        throw ValueError<ArgumentException>(std::string(type),
                                            Format("Cannot resolve reward of [type={0}]", QuotedValue(type)));
    }
    if (!allowEmpty) throw ArgumentException("Cannot resolve empty reward type");
    return MakeShared<EmptyReward>();
}

RewardList ResolvePlayerRewards(const TextColumn& types, const TextColumn& ids, const TextColumn& aux0s,
                                const AmountColumn& amounts, IConfigurationResolver& resolver,
                                CurrencySource defaultSource, bool allowEmpty) {
    const auto resolve = [&](std::string_view type, std::string_view id, std::string_view aux0, int32_t amount) {
        return ResolveReward(resolver, type, id, aux0, amount, defaultSource, allowEmpty);
    };
    return ZipExtending(resolve, types, ids, aux0s, amounts);
}

RewardList ResolvePlayerRewards(const TextColumn& types, const AmountColumn& amounts, const TextColumn& ids,
                                CurrencySource source, IConfigurationResolver& resolver, CurrencySource defaultSource) {
    // Repeats the source's name once for each type, so that ResolveReward can parse it back from
    // aux0; three types get three copies. `defaultSource` takes effect just when that name does
    // not parse. `allowEmpty` stays false, so an empty type throws.
    return ResolvePlayerRewards(types, ids, TextColumn(types.size(), ToString(source)), amounts, resolver,
                                defaultSource);
}

// Each type reads just the cells it needs and ignores the rest, so an amount on a hotspot row has
// no effect. An empty type gets no special treatment: it falls through to the throw at the end.
Shared<const PlayerRequirement> ResolveRequirement(std::string_view type, std::string_view id, int32_t amount,
                                                   std::string_view aux0) {
    if (type == "IsDeveloper") return MakeShared<PlayerIsDeveloperRequirement>();
    if (type == "Item") return MakeShared<PlayerItemRequirement>(ParseEnum<ItemType>(id), amount);
    if (type == "SeenItem") return MakeShared<PlayerSeenItemRequirement>(ParseEnum<ItemType>(id));
    if (type == "HotspotVisible") return MakeShared<HotspotVisibleRequirement>(ParseEnum<HotspotId>(id));
    if (type == "HotspotCompleted") return MakeShared<HotspotCompletedRequirement>(ParseEnum<HotspotId>(id));
    if (type == "HotspotCompletedOrVisible")
        return MakeShared<HotspotVisibleOrCompletedRequirement>(ParseEnum<HotspotId>(id));
    if (type == "Impossible") return MakeShared<ImpossibleRequirement>();
    if (type == "Level") return MakeShared<PlayerLevelRequirement>(amount, TryParseNumber<int32_t>(aux0));
    // The cells change roles: aux0 is the cost's type and id its price. Type "Cost", id "Coins",
    // amount 50 and aux0 "Currency" make the same cost as the line "Currency Coins 50".
    if (type == "Cost") return MakeShared<CostRequirement>(ResolveCost(aux0, id, amount));
    throw ValueError<ArgumentException>(std::string(type),
                                        Format("Cannot resolve requirement of [type={0}]", QuotedValue(type)));
}

RequirementList ResolveRequirements(const TextColumn& types, const TextColumn& ids, const AmountColumn& amounts,
                                    const TextColumn& aux0s) {
    return ZipExtending(ResolveRequirement, types, ids, amounts, aux0s);
}

Shared<const ICost> ResolveCost(std::string_view type, std::string_view priceId, int64_t amount) {
    if (type == "Currency") return MakeShared<GameCurrencyCost>(ParseEnum<Currencies>(priceId), amount);
    if (type == "EventCurrency") return MakeShared<EventCurrencyCost>(EventCurrencyId::FromString(priceId), amount);
    // For these two, the price id and the amount are not read, so an empty id is fine.
    if (type == "Free" || type == "IAP") return MakeShared<NoCost>();
    throw ValueError<ArgumentException>(std::string(type), Format("Unknown cost [type={0}]", QuotedValue(type)));
}

Shared<const ICost> ResolveCost(std::string_view costLine) {
    const std::vector<std::string_view> words = Split(costLine, ' ');
    // The count is checked before words[2] is touched, so a short line and a bad number end in the
    // same error. Even a free cost needs three words here: "Free" alone throws, while "Free - 0"
    // resolves. Words past the third are ignored.
    const std::optional<int32_t> amount = words.size() >= 3 ? TryParseNumber<int32_t>(words[2]) : std::nullopt;
    if (!amount) {
        throw ValueError<ArgumentException>(std::string(costLine),
                                            Format("Failed to resolve cost [line={0}]", QuotedValue(costLine)));
    }
    return ResolveCost(words[0], words[1], *amount);
}

VantDuration ParseDuration(std::string_view text) {
    if (text.empty()) return VantDuration::Zero;
    ConfigLexer lexer(text);
    return CsvReader::ParseValue<VantDuration>(lexer);
}

int64_t Detail::ParseEnumValue(const EnumTable& table, std::string_view text) {
    const Nullable<int64_t> value = table.TryParse(text, /*ignoreCase=*/true);
    if (!value)
        throw ValueError<ArgumentException>(
            std::string(text), Format("Unable to parse {0} from [source={1}]", table.Name(), QuotedValue(text)));
    return *value;
}

int64_t Detail::ParseEnumValue(const EnumTable& table, ConfigLexer& lexer) {
    // The identifier is consumed before it is looked up, so the lexer has moved past it even when
    // this throws.
    const EnumTable::Entry* entry = table.FindByName(lexer.ParseIdentifier());
    if (!entry) throw ParseError(Format("Failed to parse {0}", table.Name()));
    return entry->Value;
}

} // namespace GameLogic::ConfigExtensions
