/*
 * Adds the game's own behaviour to the SDK's offline server: it pays for sample surveys, migrates
 * restored players and sends new ones the sample mails. The mails rely on the order of a session's
 * calls: `CreatePlayerModelForSession` notes a new player, `OnSessionStart` turns that into a
 * delivery that is due, and `SetPlayerJournal` makes it.
 */
#include "client/game/offline_server.h"

#include "client/tasks_inbox/inbox/sample_mails.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "logic/actions/social/survey_actions.h"
#include "logic/player/player_migrations.h"
#include "logic/player/player_model.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/model/client/client_player_model_journal.h"

namespace Client {

using namespace Vantor;

namespace {

// Owns nothing: the constructor sets it, and the destructor of that same server clears it.
OfflineServer* latest = nullptr;

} // namespace

OfflineServer::OfflineServer(const VantorOfflineOptions& options) : DefaultOfflineServer(options) {
    Log().Info("Initializing OfflineServer");
    latest = this;
    // The sample surveys' answers reach their pages' host; offline, this server is the one that pays for them.
    SampleWeb::SetAnswersListener([this](const std::string& path) { RewardSampleSurvey(path); });
}

OfflineServer::~OfflineServer() {
    // A newer server has already taken over both the pointer and the listener. If B is made before
    // A is destroyed, A must leave them alone, or B would get no more answers.
    if (latest == this) {
        latest = nullptr;
        SampleWeb::SetAnswersListener({});
    }
}

void OfflineServer::RewardSampleSurvey(const std::string& answersPath) {
    // Without a player nothing is granted, nor for a path that is neither of the two below.
    if (!PlayerModel()) return;
    if (answersPath == SampleWebHost::AnswersPath) {
        EnqueueServerAction(GameLogic::SurveyRewardAction(SampleMails::SurveyId, SampleMails::SurveyRewards()));
    } else if (answersPath == SampleWebHost::PersonalityAnswersPath) {
        EnqueueServerAction(GameLogic::Traits12CompletionRewardAction(SampleMails::PersonalitySurveyId,
                                                                      SampleMails::PersonalityCompletionRewards()));
    }
}

Ptr<OfflineServer> OfflineServer::Instance() {
    return latest;
}

Ptr<GameLogic::PlayerModel> OfflineServer::PlayerModel() const {
    // Null when the base server has no player, or one of another type; callers must test for it.
    return dynamic_cast<GameLogic::PlayerModel*>(DefaultOfflineServer::PlayerModel());
}

void OfflineServer::AddQuestionnaireViaServer() {
    PostponeAction([] {});
}

void OfflineServer::SetSelfAsPlayerListener(IPlayerModelBase& player) {
    Cast<GameLogic::PlayerModel>(player).ServerListener = this;
}

void OfflineServer::RemoveSelfAsPlayerListener(IPlayerModelBase& player) {
    // An empty listener takes the server's place rather than null, so the model still has one to
    // call.
    Cast<GameLogic::PlayerModel>(player).ServerListener = &IPlayerModelServerListener::Empty();
}

void OfflineServer::OnPlayerRestored(IPlayerModelBase& player, int32_t storedSchemaVersion) {
    GameLogic::PlayerMigrations::Migrate(Cast<GameLogic::PlayerModel>(player), storedSchemaVersion);
}

auto OfflineServer::CreatePlayerModelForSession(const SessionProtocol::SessionStartRequest& request,
                                                const Shared<const ISharedGameConfig>& gameConfig) -> SessionPlayer {
    SessionPlayer session = DefaultOfflineServer::CreatePlayerModelForSession(request, gameConfig);
    // Only the base server knows whether it made the player or restored one, so the mark is taken
    // from its result.
    _playerIsNew = session.IsNew;
    return session;
}

void OfflineServer::OnSessionStart(IPlayerModelBase& player) {
    // Hands the mark on and clears it, so that one new player leads to one delivery at most.
    _welcomeMailsDue = std::exchange(_playerIsNew, false);
}

void OfflineServer::SetPlayerJournal(Shared<IClientPlayerModelJournal> playerJournal) {
    DefaultOfflineServer::SetPlayerJournal(playerJournal);
    // The server may act only once the client has its player, which is now.
    if (!std::exchange(_welcomeMailsDue, false)) return;
    const auto& model = Cast<GameLogic::PlayerModel>(playerJournal->StagedModel());
    for (const Shared<const GameLogic::QuilloryMailContents>& mail : SampleMails::Make(model, SampleWeb::Base())) {
        EnqueueServerAction(PlayerAddMail(mail, model.CurrentTime()));
    }
}

auto OfflineServer::GetLocalizationLanguageResource(const SessionProtocol::SessionResourceProposal& proposal,
                                                    const ISharedGameConfig& gameConfig) -> LanguageResource {
    // The client's language is tried first, then the config's default, and the first with a
    // built-in version wins. If neither has one, the base server decides.
    for (const LanguageId language : {proposal.ClientActiveLanguage, gameConfig.DefaultLanguage().LanguageId}) {
        const LanguageStatus* status = VantorSDK::LocalizationManager().Languages().TryGetValue(language);
        if (status && status->BuiltinVersion) return {language, *status->BuiltinVersion};
    }
    return DefaultOfflineServer::GetLocalizationLanguageResource(proposal, gameConfig);
}

} // namespace Client
