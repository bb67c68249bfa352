// The fixed rules for how an amount or a reward looks, so that the same amount looks the same everywhere.
#pragma once

#include <memory>
#include <string>

#include "client/app/pools/object_pool_extensions.h"
#include "logic/vocabulary.h"

namespace GameLogic {
struct InAppProductInfo;
}

namespace Client {

class StaticRewardVisuals;

/// A borrowed object that shows a reward.
class ILoanedReward : public ILoanedGameObject {
public:
    virtual const GameLogic::PlayerReward& Reward() const = 0;
};

namespace Styling {

inline constexpr std::string_view DefaultIapSkin = "BoostersTheme";

// A skin is the name of a reward sprite or of a skeleton's skin. The rules for rewards know coins, diamonds, energy
// and experience, and throw for a kind that they do not know.

/// Empty, with a warning, for another currency.
std::string GetSkin(GameLogic::Currencies currency, int64_t amount);
/// Also knows items.
std::string GetSkin(const GameLogic::PlayerReward& reward);
std::string GetSkin(const GameLogic::InAppProductInfo& product);
std::string GetSkeletonSkin(const GameLogic::ItemDefinition& item);

/// In how many pieces the amount flies.
int CurrencyVisualChunks(GameLogic::Currencies currency, int64_t amount);
/// The board item that stands for the amount, or `ItemType::None`.
GameLogic::ItemType CurrencyItemType(GameLogic::Currencies currency, int64_t amount);
GameLogic::ItemType CurrencyItemType(const GameLogic::PlayerReward& playerReward);

/// An item's skeleton, or the sprite of an amount.
std::unique_ptr<ILoanedReward> GetOfferIcon(const IPoolsManager* pools, const StaticRewardVisuals& rewardVisuals,
                                            Vantor::Shared<const GameLogic::PlayerReward> reward);

} // namespace Styling
} // namespace Client
