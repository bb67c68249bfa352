/*
 * Passes analytics events and user properties to the sinks that the deployment enables, and stays
 * subscribed to whichever player model is current. OnAwake picks the sinks and Start launches
 * FollowPlayer, which subscribes to a model, waits until it is replaced or gone, and begins again.
 * RegisterEvent and UpdateProperties ask CollectionAllowed at each call.
 */
#include "client/analytics/analytics_collector.h"

#include "client/analytics/builders/player_analytics.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/vantor_client.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void AnalyticsCollector::OnAwake() {
    _controlledSinks = GetComponents<IAnalyticsSink>(this);
    // The choice is made once, here; sinks that are switched off leave this list but stay
    // components of the object.
    std::erase_if(_controlledSinks, [](const IAnalyticsSink* sink) {
        return !DeploymentConfig::Selected().Analytics.IsEnabled(sink->Kind());
    });
}

void AnalyticsCollector::Start() {
    StartRoutine(FollowPlayer());
}

Routine AnalyticsCollector::FollowPlayer() {
    // The collector outlives a session, and each session has a model of its own.
    while (true) {
        co_await WaitUntil([] { return VantorClient::PlayerModel() != nullptr; });

        const PlayerModel* player = VantorClient::PlayerModel().Get();
        ListenTo(*player);
        // Compares addresses and never reads through the old pointer, so the model may already be
        // destroyed when this wakes. A model that becomes null ends the wait too.
        co_await WaitUntil([player] { return VantorClient::PlayerModel().Get() != player; });
        // The handlers hold the old player by reference, so they are dropped before the next model
        // is awaited.
        _playerEvents = {};
    }
}

void AnalyticsCollector::ListenTo(const PlayerModel& player) {
    using namespace GenericAnalyticsExtensions;
    _playerEvents += player.Wallet->Events->CurrencyAdded.Subscribe(
        [this, &player](const CurrencyGain& gain) { CurrencyReceived(*this, player, gain); });
    _playerEvents += player.Wallet->Events->CurrencyRemoved.Subscribe(
        [this, &player](const CurrencyLoss& loss) { CurrencySpent(*this, player, loss); });
    _playerEvents +=
        player.ProgressState->ItemDiscovered.Subscribe([this](ItemType item) { ItemDiscovered(*this, item); });
    // Sent once for each model, right after subscribing.
    UpdateSessionProperties(*this, player);
    UpdateAuthProperties(*this, player);
}

bool AnalyticsCollector::CollectionAllowed() const {
    const auto player = VantorClient::PlayerModel();
    // Forced collection outweighs the player's opt-out. Before a player exists there is no choice
    // to respect yet, so events of the loading phase pass.
    return _forceCollection || !player || !player->PlayerIdentity->HasOptedOutFromSendingAnalytics();
}

void AnalyticsCollector::RegisterEvent(const CommonAnalyticsEventData& event) {
    // An event refused here is dropped, not kept for later; a changed choice takes effect with the
    // next event.
    if (!CollectionAllowed()) return;
    for (IAnalyticsSink* sink : _controlledSinks) sink->EnqueueEvent(event);
}

void AnalyticsCollector::UpdateProperties(const std::vector<UserProperty>& properties) {
    if (!CollectionAllowed()) return;
    for (IAnalyticsSink* sink : _controlledSinks) {
        // Each sink gets each property in a call of its own: two sinks and three properties make
        // six calls.
        for (const auto& [key, value] : properties) sink->EnqueueUserProperty(key, value);
    }
}

} // namespace Client
