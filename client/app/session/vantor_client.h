// The game's hold on the SDK: it starts it for the selected deployment, builds the player context when a session
// begins, and gives every view the way to both. `MainStateManager` owns the only one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/events/subscription.h"
#include "sdk/model/client/player_client_context.h"

namespace Vantor {
struct LocalizationLanguage;
class MessageDispatcher;
class NetworkDiagnosticsManager;
class VantorConnection;
namespace SessionProtocol {
struct SessionStartSuccess;
}
} // namespace Vantor

namespace Client {

class PlayerClientContext;
class SdkHost;

class VantorClient {
public:
    /// Throws when the selected deployment does not exist or the SDK cannot start.
    VantorClient();
    VantorClient(const VantorClient&) = delete;
    VantorClient& operator=(const VantorClient&) = delete;
    ~VantorClient();

    // Null outside a session. Both go away on a disconnection before the scene does, so do not keep them.
    static Vantor::Ptr<Vantor::IPlayerClientContext> PlayerContext();
    static Vantor::Ptr<GameLogic::PlayerModel> PlayerModel();

    // Null while there is no client.
    static Vantor::Ptr<Vantor::VantorConnection> Connection();
    static Vantor::Ptr<Vantor::MessageDispatcher> MessageDispatcher();
    static Vantor::Ptr<Vantor::NetworkDiagnosticsManager> NetworkDiagnosticsManager();
    static Vantor::Shared<const Vantor::LocalizationLanguage> ActiveLanguage();

    // "undefined" where it is not known.
    static std::string ClientBuildNumber();
    static std::string BackendBuildNumber();
    static std::string ConfigVersion();
    static std::string VantorDeploymentEnvironment();

    /// Where the application's pauses and push tokens enter the SDK.
    SdkHost& Host() const;

    /// Once a frame.
    void Update();
    void ClearSessionState();
    /// Runs the function now if there is a session, and otherwise when the next one starts.
    void EnqueueFuncToExecuteDuringSession(std::function<void()> func);

    void ReconnectAfterLocalizationChange();
    void OnFirebaseTokenReceived(const std::string& token);

private:
    struct Sdk;

    void ListenToServer();
    template <class Message, class Handler>
    void AddPlayerListener(Handler handler);
    void ForceSessionStart();
    void BeginSessionIfStarted();
    void BeginSession(const Vantor::SessionProtocol::SessionStartSuccess& start);
    void FlushSessionFuncs();
    void SettleValidatedPurchases();

    std::unique_ptr<Sdk> _sdk;
    Vantor::Subscriptions _listeners;
    Vantor::Shared<const Vantor::SessionProtocol::SessionStartSuccess> _initialState;
    std::vector<std::function<void()>> _pendingSessionFuncs;
    std::shared_ptr<PlayerClientContext> _playerContext;
    /// The scene outlasts its session by a moment, and its views may still point into the model.
    std::shared_ptr<PlayerClientContext> _endedContext;
};

} // namespace Client
