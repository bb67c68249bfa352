// The names of currencies, costs, rewards and offers in the active language. Each throws
// `ArgumentOutOfRangeException` for a kind that has no name.
#pragma once

#include <string>

#include "logic/vocabulary.h"

namespace GameLogic {
class IOfferVisuals;
}

namespace Client {

/// The text of the key, or the default when there is no key.
std::string Localized(const Vantor::Nullable<std::string>& key, std::string defaultValue = "");

std::string GetLocalizedName(GameLogic::Currencies currency);
std::string GetLocalizedName(const GameLogic::PlayerReward& reward, const GameLogic::PlayerModel& player);

namespace LocMan {

/// The name of the cost's currency.
std::string GetCostLocalized(const GameLogic::ICost& cost, const GameLogic::PlayerModel& player);
std::string GetOfferTitle(const GameLogic::IOfferVisuals& offer);

} // namespace LocMan
} // namespace Client
