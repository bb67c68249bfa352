// The words in which sheets spell rewards, requirements and costs. A missing cell is an empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logic/config/build/configuration_resolver.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/requirements/player_requirement.h"
#include "logic/player/rewards/player_reward.h"
#include "sdk/core/enum.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {
class ConfigLexer;
}

namespace GameLogic::ConfigExtensions {

using TextColumn = std::vector<std::string>;
using AmountColumn = std::vector<int32_t>;

/// `aux0` names the currency source, or else `defaultSource` holds. For an item it is the board.
Shared<const PlayerReward> ResolveReward(IConfigurationResolver& resolver, std::string_view type, std::string_view id,
                                         std::string_view aux0, int32_t amount, CurrencySource defaultSource,
                                         bool allowEmpty = false);

/// One reward for each of `types`; the other columns may be shorter.
RewardList ResolvePlayerRewards(const TextColumn& types, const TextColumn& ids, const TextColumn& aux0s,
                                const AmountColumn& amounts, IConfigurationResolver& resolver,
                                CurrencySource defaultSource, bool allowEmpty = false);
/// For sheets without an `aux0` column: the name of `source` stands in for it.
RewardList ResolvePlayerRewards(const TextColumn& types, const AmountColumn& amounts, const TextColumn& ids,
                                CurrencySource source, IConfigurationResolver& resolver, CurrencySource defaultSource);

/// Items and hotspots are referred to by key, and checked when the config's references are resolved.
Shared<const PlayerRequirement> ResolveRequirement(std::string_view type, std::string_view id, int32_t amount,
                                                   std::string_view aux0);
/// One requirement for each of `types`; the other columns may be shorter.
RequirementList ResolveRequirements(const TextColumn& types, const TextColumn& ids, const AmountColumn& amounts,
                                    const TextColumn& aux0s);

Shared<const ICost> ResolveCost(std::string_view type, std::string_view priceId, int64_t amount);
/// From a line such as "Currency Coins 50".
Shared<const ICost> ResolveCost(std::string_view costLine);

/// An empty text is no time at all.
VantDuration ParseDuration(std::string_view text);

namespace Detail {
int64_t ParseEnumValue(const EnumTable& table, std::string_view text);
int64_t ParseEnumValue(const EnumTable& table, ConfigLexer& lexer);
} // namespace Detail

/// Ignores case.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(Detail::ParseEnumValue(EnumTableOf<E>(), text));
}

/// Takes one identifier, which must be a name exactly.
template <NamedEnum E>
E ParseEnum(ConfigLexer& lexer) {
    return static_cast<E>(Detail::ParseEnumValue(EnumTableOf<E>(), lexer));
}

/// Ignores case.
template <NamedEnum E>
E ParseOrDefaultEnum(std::string_view text, E defaultValue) {
    return TryParseEnum<E>(text, /*ignoreCase=*/true).ValueOr(defaultValue);
}

/// An empty text is the null id.
template <class Id>
Id ParseId(std::string_view text) {
    return text.empty() ? Id() : Id::FromString(text);
}

} // namespace GameLogic::ConfigExtensions
