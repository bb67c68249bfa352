// The game's share of the server that runs inside the client when the deployment names none.
#pragma once

#include <string>

#include "logic/player/player_model_listeners.h"
#include "sdk/connection/offline/default_offline_server.h"

namespace Client {

class OfflineServer final : public Vantor::DefaultOfflineServer, public GameLogic::IPlayerModelServerListener {
public:
    explicit OfflineServer(const Vantor::VantorOfflineOptions& options);
    ~OfflineServer() override;

    /// The latest one made, or null.
    static Vantor::Ptr<OfflineServer> Instance();
    static Vantor::EntityId GetOfflinePlayerId() { return OfflinePlayerId; }

    Vantor::Ptr<GameLogic::PlayerModel> PlayerModel() const;

    /// Offline there are no questionnaires.
    void AddQuestionnaireViaServer() override;

private:
    /// What the server of the sample game does once a sample survey's answers have been taken.
    void RewardSampleSurvey(const std::string& answersPath);
    void SetSelfAsPlayerListener(Vantor::IPlayerModelBase& player) override;
    void RemoveSelfAsPlayerListener(Vantor::IPlayerModelBase& player) override;
    void OnPlayerRestored(Vantor::IPlayerModelBase& player, int32_t storedSchemaVersion) override;
    SessionPlayer CreatePlayerModelForSession(
        const Vantor::SessionProtocol::SessionStartRequest& request,
        const Vantor::Shared<const Vantor::ISharedGameConfig>& gameConfig) override;
    /// A new player finds the sample game's mails in the inbox.
    void OnSessionStart(Vantor::IPlayerModelBase& player) override;
    void SetPlayerJournal(Vantor::Shared<Vantor::IClientPlayerModelJournal> playerJournal) override;
    LanguageResource GetLocalizationLanguageResource(const Vantor::SessionProtocol::SessionResourceProposal& proposal,
                                                     const Vantor::ISharedGameConfig& gameConfig) override;

    bool _playerIsNew = false;
    bool _welcomeMailsDue = false;
};

} // namespace Client
