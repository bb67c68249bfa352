// The client's main loop. It keeps the session going, executes actions, passes on what the player model reports, and
// leads every connection error back to the start scene. Its object outlives scene loads. Views execute their actions
// through `StaticActionExecutor`, which gives them the action's result.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/app/session/connection_error_state.h"
#include "client/app/session/vantor_client.h"
#include "engine/scene/component.h"
#include "logic/player/player_model_listeners.h"
#include "sdk/core/events/event.h"
#include "sdk/model/player/player_listeners.h"

namespace Vantor {
struct LoginMainLoopDebugDiagnostics;
}

namespace GameLogic {
struct SlideShow;
struct StoryElementInfo;
struct Video;
} // namespace GameLogic

namespace Client {

class MainStateManager : public Engine::Component,
                         private Vantor::IPlayerModelClientListenerCore,
                         private GameLogic::IPlayerModelClientListener {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(bool, connectOnAwake, false)

public:
    MainStateManager();
    ~MainStateManager() override;

    /// Null until the start scene has been loaded once, and if the SDK could not start.
    static Vantor::Ptr<MainStateManager> Instance();
    /// Whether a scene that was opened directly made this object, in place of the start scene.
    static bool WasForceSpawned();
    static void MarkAsForceSpawned();

    Client::VantorClient& VantorClient() const;
    /// Null outside a session. The model goes away on a disconnection before the scene does, so do not keep it.
    Vantor::Ptr<GameLogic::PlayerModel> PlayerModel() const { return Client::VantorClient::PlayerModel(); }

    // These throw outside a session.
    /// Returns the action's running id, not its result: the action's own output, or the model, tells how it went. The
    /// manager's own mail actions run here.
    int32_t ExecuteAction(Vantor::Shared<Vantor::PlayerActionBase> action);
    template <std::derived_from<Vantor::PlayerActionBase> TAction>
    int32_t ExecuteAction(TAction action) {
        return ExecuteAction(Vantor::MakeShared<TAction>(std::move(action)));
    }
    Vantor::VantActionResult DryExecuteAction(const Vantor::PlayerActionBase& action);

    bool ConnectionEstablished() const;
    /// Starts or restarts the connection, unless it is under way or up.
    void Connect();
    /// Begins a new session, by way of the start scene.
    void ReloadGame();
    /// The client calls this once the session's player context exists.
    void DidSetInitialState();

    /// Stays until the loading screen has shown it.
    const ConnectionErrorState& ErrorState() const { return _errorState; }
    void SetErrorState(ConnectionErrorState state) { _errorState = std::move(state); }
    void ClearConnectionErrorState() { _errorState = {}; }

    Vantor::LoginMainLoopDebugDiagnostics GetDebugDiagnostics() const;
    void DebugTriggerDisconnection();
    void DisplayConnectionStatus() const;

    // For the board view. Raised inside the model's tick or action, so a listener must not execute an action.
    Vantor::Event<GameLogic::MergeBoardId, const std::vector<GameLogic::MergeBoardAct>&> AutomaticBoardStepRan;
    Vantor::Event<const GameLogic::IBoardVisualEffect&> VisualEffectRequested;

    // For the garage clean-up's popup, raised inside the action that fills a slot: one or the other, with the slot's
    // row and column.
    Vantor::Event<GameLogic::GarageCleanupEventId, int32_t, int32_t> GarageCleanupSlotClaimed;
    Vantor::Event<GameLogic::GarageCleanupEventId, const std::vector<GameLogic::GarageCleanupPatternInfo>&, int32_t,
                  int32_t>
        GarageCleanupPatternsClaimed;

    // For the story's players. "Initializing" is raised inside the action, "Requested" when the frame is over.
    Vantor::Event<const GameLogic::StoryElementInfo&> DialoguePlaybackRequested;
    Vantor::Event<const GameLogic::Video&> VideoPlaybackInitializing;
    Vantor::Event<const GameLogic::Video&> VideoPlaybackRequested;
    Vantor::Event<const GameLogic::SlideShow&> SlideShowPlaybackInitializing;
    Vantor::Event<const GameLogic::SlideShow&> SlideShowPlaybackRequested;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    using PurchaseEvent = Vantor::Event<const Vantor::InAppPurchaseEvent&>;

    void RunFrame();
    void RunDelayedPurchaseCallbacks();
    bool HandleConnectionError();
    void LeaveWithError(ConnectionErrorState error);
    void RunAutomaticMailActions();
    void OnChecksumMismatch(const Vantor::PlayerChecksumMismatch& mismatch);
    void OnDisconnected();

    // The player model's listener.
    void InAppPurchaseValidationFailed(const Vantor::InAppPurchaseEvent& purchase) override;
    void InAppPurchaseClaimed(const Vantor::InAppPurchaseEvent& purchase) override;
    void DuplicateInAppPurchaseCleared(const Vantor::InAppPurchaseEvent& purchase) override;
    void OnPlayerScheduledForDeletionChanged() override;
    void AutomaticBoardStepRun(GameLogic::MergeBoardId boardId,
                               const std::vector<GameLogic::MergeBoardAct>& acts) override;
    void RunVisualEffect(const GameLogic::IBoardVisualEffect& effect) override;
    void TriggerDialogue(GameLogic::StoryDefinitionId dialogue) override;
    void TriggerVideo(GameLogic::VideoId video) override;
    void TriggerSlideShow(GameLogic::SlideShowId slideShow) override;
    void ForceCompleteDirectorGroup(GameLogic::DCGroupId group) override;
    void OnGarageCleanupSlotClaimed(GameLogic::GarageCleanupEventId eventId, int32_t rowIndex,
                                    int32_t columnIndex) override;
    void OnGarageCleanupPatternsClaimed(GameLogic::GarageCleanupEventId eventId,
                                        const std::vector<GameLogic::GarageCleanupPatternInfo>& patterns,
                                        int32_t lastClaimedRowIndex, int32_t lastClaimedColumnIndex) override;
    void DelayPurchaseCallback(const PurchaseEvent& event, const Vantor::InAppPurchaseEvent& purchase);

    std::unique_ptr<Client::VantorClient> _vantorClient;
    Vantor::Subscriptions _subscriptions;
    ConnectionErrorState _errorState;
    std::vector<std::function<void()>> _delayedIAPListenerActions;
    std::size_t _lastActionedMailCount = 0;
    int32_t _updatesStarted = 0;
    int32_t _updatesEndedPrematurely = 0;
    int32_t _updatesEndedNormally = 0;
};

class SetFPS : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

} // namespace Client
