// The object behind `DefaultIntegration::VantorClient`, which lives from `Initialize` to `Deinitialize`. Only this
// folder includes it.
#pragma once

#include <deque>

#include "sdk/connection/integration/vantor_client_options.h"

namespace Vantor {

class ConfigArchive;
struct SocialAuthenticateResult;

// The bases are private, so code outside this class cannot convert a client to either interface.
// The class itself has to hand out the pointers that the delegates keep.
class DefaultClient final : private ISessionContextProvider, private ISessionStartHook {
public:
    explicit DefaultClient(VantorClientOptions options);

    void Start(std::function<void()> exitRequestedCallback);
    void Stop();
    void Connect();
    void Update();
    void ClearSessionState();

    // Null while there is no context. The pointer is borrowed from `_playerContext`, so fetch it
    // anew instead of keeping it.
    IPlayerClientContext* PlayerContext() const override { return _playerContext.Get(); }
    const ISharedGameConfig* GameConfig() const { return _currentPlayerGameConfig.Get(); }

    void EnqueueFuncToExecuteDuringSession(std::function<void()> func);
    void OnSharedGameConfigUpdated(const ConfigArchive& newArchive);
    void OnSocialAuthenticateResult(const SocialAuthenticateResult& result);
    void OnFirebaseTokenReceived(const std::string& token);
    Shared<IPlayerClientContext> DefaultCreatePlayerContext(Shared<IPlayerModelBase> model, int32_t currentOperation,
                                                            EntityId playerId, int32_t logicVersion,
                                                            VantTime now) const;

private:
    // Private here but still reachable through `ISessionStartHook`, which is how the connection
    // delegate calls it.
    void OnSessionStarted(int32_t logicVersion, Shared<const ISharedGameConfig> gameConfig) override;

    void AddListeners();
    template <class Message>
    void AddPlayerListener(std::function<void(const Message&)> handler);
    void OnChecksumMismatch(const PlayerChecksumMismatch& mismatch);

    void BeginSession(const SessionProtocol::SessionStartSuccess& start);
    Shared<IPlayerModelBase> ReadPlayer(const SessionProtocol::InitialPlayerState& state) const;
    void OnConnectionLost(const ConnectionLostEvent& lost);
    // Returns a reference, so it cannot report a missing player; call it just where a session is
    // certain.
    IPlayerModelBase& Player() const;

    // Declared first and therefore destroyed last, so the callbacks and delegates held here
    // outlive the queues, the context and the listeners below.
    VantorClientOptions _options;
    const LogChannel _mainLog = VantorSDK::Logs().CreateChannel("main");
    const LogChannel _playerLog = VantorSDK::Logs().CreateChannel("player");

    bool _hasHandledCurrentConnectionError = false;
    int32_t _currentLogicVersion = -1;
    Shared<const ISharedGameConfig> _currentPlayerGameConfig;
    /// Arrives during a dispatch, and becomes a player context after it.
    Shared<const SessionProtocol::SessionStartSuccess> _initialState;
    /// The handling of messages that came in the same dispatch, behind the session start.
    std::deque<std::function<void()>> _heldMessages;
    // Functions handed to `EnqueueFuncToExecuteDuringSession` while there was no session to run
    // them in.
    std::deque<std::function<void()>> _pendingSessionFuncs;
    Shared<IPlayerClientContext> _playerContext;
    // Declared last and therefore destroyed first, while the fields that a handler may touch still
    // exist.
    Subscriptions _listeners;
};

} // namespace Vantor
