/*
 * Gives views direct access to the parts of the player's model, such as its boards, wallet and
 * settings. Each public function only names a member, and one shared template finds the player and
 * turns the owned member into a pointer. Nothing is cached here, so the first call in a new
 * session already reads the new model.
 */
#include "client/app/session/player_data_manager.h"

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"

namespace Client::PlayerDataManager {

using GameLogic::PlayerModel;
using Vantor::Ptr;

namespace {

// The type of the part is deduced from the member pointer, so a new accessor needs one line,
// provided the model holds that part as Owned.
template <class Part>
Ptr<Part> PartOfPlayer(Vantor::Owned<Part> PlayerModel::* member) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // The inner parentheses are needed, because the member access binds less tightly than the call
    // to Get.
    return player ? ((*player).*member).Get() : nullptr;
}

} // namespace

Ptr<GameLogic::MergeBoard> GarageMergeBoard() {
    return PartOfPlayer(&PlayerModel::GarageMergeBoard);
}

Ptr<GameLogic::MergeBoard> EventMergeBoard() {
    return PartOfPlayer(&PlayerModel::EventMergeBoard);
}

Ptr<GameLogic::BoardInventory> GarageBoardInventory() {
    return PartOfPlayer(&PlayerModel::GarageBoardInventory);
}

Ptr<GameLogic::Wallet> Wallet() {
    return PartOfPlayer(&PlayerModel::Wallet);
}

Ptr<GameLogic::ProgressState> ProgressState() {
    return PartOfPlayer(&PlayerModel::ProgressState);
}

Ptr<GameLogic::Statistics> Statistics() {
    return PartOfPlayer(&PlayerModel::Statistics);
}

Ptr<GameLogic::GameSettings> GameSettings() {
    return PartOfPlayer(&PlayerModel::GameSettings);
}

Ptr<GameLogic::SpawnFactoryState> SpawnFactoryState() {
    return PartOfPlayer(&PlayerModel::SpawnFactoryState);
}

Ptr<GameLogic::PlayerIdentity> PlayerId() {
    return PartOfPlayer(&PlayerModel::PlayerIdentity);
}

Ptr<GameLogic::StoreStatus> StoreStatus() {
    return PartOfPlayer(&PlayerModel::StoreStatus);
}

Ptr<GameLogic::WeightedDistributionStates> WeightedDistribution() {
    return PartOfPlayer(&PlayerModel::DistributionStates);
}

Ptr<GameLogic::DailyTaskStatus> DailyTaskStatus() {
    return PartOfPlayer(&PlayerModel::DailyTaskStatus);
}

} // namespace Client::PlayerDataManager
