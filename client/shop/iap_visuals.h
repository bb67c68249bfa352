// Which picture shows a diamond or coin reward of an in-app product, by its amount: a pinch, a pouch, a chest.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Client {

enum class IapRewardVisualType { Diamonds = 0, Coins = 1 };

struct IapVisuals {
    struct VisualMapping {
        IapRewardVisualType Type = IapRewardVisualType::Diamonds;
        /// Both bounds are inclusive.
        int MinAmount = 0;
        int MaxAmount = 0;
        /// The tag of the pool whose picture shows that amount; none falls back to the default.
        std::optional<std::string> PoolTag;
    };

    std::vector<VisualMapping> VisualMappings;
    std::string DefaultPoolTag;

    /// The first mapping, in order, of that type whose range holds the amount; else the default.
    std::string RewardPoolTag(IapRewardVisualType type, int amount) const {
        for (const VisualMapping& mapping : VisualMappings) {
            if (mapping.Type != type || amount < mapping.MinAmount || amount > mapping.MaxAmount) continue;

            return mapping.PoolTag.value_or(DefaultPoolTag);
        }
        return DefaultPoolTag;
    }
};

} // namespace Client
