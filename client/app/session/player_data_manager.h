// The parts of the current player, for views to read. Each is looked up at every call, and is null outside a session.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {
class DailyTaskStatus;
class GameSettings;
class PlayerIdentity;
class SpawnFactoryState;
class StoreStatus;
class WeightedDistributionStates;
} // namespace GameLogic

namespace Client::PlayerDataManager {

Vantor::Ptr<GameLogic::MergeBoard> GarageMergeBoard();
Vantor::Ptr<GameLogic::MergeBoard> EventMergeBoard();
Vantor::Ptr<GameLogic::BoardInventory> GarageBoardInventory();
Vantor::Ptr<GameLogic::Wallet> Wallet();
Vantor::Ptr<GameLogic::ProgressState> ProgressState();
Vantor::Ptr<GameLogic::Statistics> Statistics();
Vantor::Ptr<GameLogic::GameSettings> GameSettings();
Vantor::Ptr<GameLogic::SpawnFactoryState> SpawnFactoryState();
Vantor::Ptr<GameLogic::PlayerIdentity> PlayerId();
Vantor::Ptr<GameLogic::StoreStatus> StoreStatus();
Vantor::Ptr<GameLogic::WeightedDistributionStates> WeightedDistribution();
Vantor::Ptr<GameLogic::DailyTaskStatus> DailyTaskStatus();

} // namespace Client::PlayerDataManager
