/*
 * Runs the client as a game would, from launch through sessions to their loss, inside a test
 * application that supplies frames, time and a log. Server messages are fed straight into the
 * SDK's dispatcher, and the game's delegates write what they are told into one list, so the order
 * across callbacks can be checked too. Delegates are set before launch. A session has to be
 * started before the player context is used, and time has to run before the loss of a connection
 * shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/offline/default_offline_server.h"
#include "sdk/connection/supervisor/connection_lost_event.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/client/player_messages.h"
#include "tests/support/connection/test_application.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

namespace VantorClient = DefaultIntegration::VantorClient;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

VANT_USE_TYPES(RegisterTestApplicationTypes);

struct RecordingGame final : IVantorLifecycleDelegate,
                             IVantorClientAnalyticsDelegate,
                             IVantorClientSocialAuthenticationDelegate {
    void OnSessionStarted() override { Record.push_back("started"); }
    void OnSessionLost(const ConnectionLostEvent& lost) override {
        Record.push_back(Format("lost {0}", lost.TechnicalErrorCode));
    }
    void OnFailedToStartSession(const ConnectionLostEvent& lost) override {
        Record.push_back(Format("failed {0}", lost.TechnicalErrorCode));
    }
    // Fails on each event, so it is installed only by the test that checks that an exception from
    // the game does not stop the client.
    void OnAnalyticsEvent(const AnalyticsEventSpec& spec, const AnalyticsEventBase&, const IModel*) override {
        throw IOException("cannot send " + spec.EventType);
    }
    void OnSocialAuthenticationSuccess(AuthenticationPlatform, const std::string& user) override {
        Record.push_back("signed in " + user);
    }
    void OnSocialAuthenticationFailure(AuthenticationPlatform, const std::string& user) override {
        Record.push_back("refused " + user);
    }
    void OnSocialAuthenticationConflict(AuthenticationPlatform, const std::string&,
                                        Shared<IPlayerModelBase> other) override {
        Record.push_back("conflict with " + *other->GetPlayerName());
    }

    std::vector<std::string> Record;
};

MessagePtr Grant(int32_t coins) {
    return MakeShared<PlayerEnqueueSynchronizedServerAction>(
        VantSerialized<PlayerActionBase>(TestServerGrantCoins(coins), VantSerializationFlags::SendOverNetwork, 1), 1);
}

class VantorClientTest : public testing::Test {
protected:
    VantorClientTest() {
        app.Options.LifecycleDelegate = &game;
        app.Options.SocialAuthenticationDelegate = &game;
    }

    // Goes through the SDK's global dispatcher, so the application must have been launched first.
    static void Receive(const MessagePtr& message) { VantorSDK::MessageDispatcher().OnReceiveMessage(message); }

    // Declared before the application and so destroyed after it, because the options keep a
    // pointer to this object.
    RecordingGame game;
    TestApplication app;
};

TEST_F(VantorClientTest, KnowsItsVersionsOnceTheSessionHasStarted) {
    app.Launch();
    EXPECT_EQ(VantorClient::ClientBuildVersion(), "1.2");
    // The client knows its own version from launch, but the other two come with a session, and
    // until then a placeholder text is returned instead of an error.
    EXPECT_EQ(VantorClient::BackendBuildVersion(), "unavailable");
    EXPECT_EQ(VantorClient::ConfigVersion(), "unavailable");

    app.StartSession();
    EXPECT_EQ(VantorClient::BackendBuildVersion(), "1.2");
    EXPECT_EQ(VantorClient::ConfigVersion(), TestApplication::BuildConfig().Version().ToString());
}

TEST_F(VantorClientTest, TranslatesEachErrorOnceAndSurvivesTheAnalyticsDelegate) {
    app.Options.AnalyticsDelegate = &game;
    app.Launch();
    // No session has started yet, so the ban is reported as a failed start. The same kind of loss
    // during a session goes to OnSessionLost.
    VantorSDK::Connection().CloseWithError(false, MakeShared<TerminalError::PlayerIsBanned>());
    app.RunFor(VantDuration::FromSeconds(1));
    EXPECT_THAT(app.Log.Errors(), ElementsAre(HasSubstr("cannot send ClientEventConnectionFailure")));

    app.StartSession();
    Receive(MakeShared<SocialAuthenticateForceReconnect>());
    app.RunFor(VantDuration::FromSeconds(1));

    app.StartSession();
    VantorClient::PlayerContext()->ExecuteAction(TestAddCoins(1));
    const JournalPosition position = VantorClient::PlayerContext()->Journal().StagedPosition();
    // These bytes cannot be read as models, so the comparison fails and is logged. The session
    // must still end with its own error, 8100, and not with one from the failed comparison.
    const std::vector<uint8_t> unreadable = {1, 2, 3};
    Receive(MakeShared<PlayerChecksumMismatch>(position.Tick, 0, unreadable, unreadable));
    app.RunFor(VantDuration::FromSeconds(1));

    EXPECT_THAT(game.Record, ElementsAre("failed 2900", "started", "lost 8000", "started", "lost 8100"));
    EXPECT_TRUE(app.Log.Contains("Unable to compute diff"));
}

TEST_F(VantorClientTest, HoldsMessagesBehindASessionStartAndDropsThoseWithoutASession) {
    app.Launch();
    // This grant must vanish with a warning. Had it been kept for the session, the final count
    // would be 103 and not 3.
    Receive(Grant(100));
    EXPECT_THAT(app.Log.Warnings(), Contains(HasSubstr("outside a session")));

    // Both grants arrive while the start message is still being handled. They must wait until the
    // player exists and then run, giving 1 + 2 = 3 coins.
    const Subscription behindTheStart =
        VantorSDK::MessageDispatcher().AddListener<SessionProtocol::SessionStartSuccess>([](const auto&) {
            Receive(Grant(1));
            Receive(Grant(2));
        });
    EXPECT_EQ(app.StartSession().Coins, 3);
}

TEST_F(VantorClientTest, RegistersAPushTokenOnceAndNeverLogsIt) {
    app.Launch();
    // The token arrives before there is a player to hold it, so it is kept and registered when the
    // session starts.
    app.PushMessagingTokenReceived.Invoke("secret-token");
    EXPECT_THAT(app.StartSession().GetAllFirebaseMessagingTokens(), ElementsAre("secret-token"));

    const JournalPosition before = VantorClient::PlayerContext()->Journal().StagedPosition();
    // An unchanged position proves that no action was run for a token the player already has.
    app.PushMessagingTokenReceived.Invoke("secret-token");
    EXPECT_EQ(VantorClient::PlayerContext()->Journal().StagedPosition(), before);
    app.RunFrame();
    EXPECT_THAT(app.Log.Lines(), Not(Contains(HasSubstr("secret-token"))));
}

TEST_F(VantorClientTest, ReportsEveryOutcomeOfASocialSignIn) {
    const TestPlayerModel& player = app.StartSession();
    const auto platform = AuthenticationPlatform::Development;
    DefaultIntegration::SocialAuthManager::StartValidation(
        MakeShared<SocialAuthenticationClaimDevelopment>("ada", "secret-token"));
    app.RunFrame();
    EXPECT_TRUE(player.AttachedAuthMethods.ContainsKey(AuthenticationKey{platform, "ada"}));
    EXPECT_THAT(app.Log.Lines(), Not(Contains(HasSubstr("secret-token"))));

    // These two results are handed to the client directly. A false flag means refusal, while a
    // true one that carries another player's model is a conflict, for which the game receives that
    // model.
    VantorClient::OnSocialAuthenticateResult({platform, "bob", false});
    VantorClient::OnSocialAuthenticateResult(
        {platform, "eve", true, {*TestPlayerModel::Create(), VantSerializationFlags::SendOverNetwork, 1}});
    EXPECT_THAT(game.Record, ElementsAre("started", "signed in ada", "refused bob", "conflict with Tester"));
}

TEST_F(VantorClientTest, MovesAnOfflineSessionToANewConfig) {
    app.StartSession();
    // An empty archive cannot be used as a config. The update is given up with a log line, and the
    // session goes on with the old config, as the next action shows.
    VantorClient::OnSharedGameConfigUpdated(ConfigArchive(VantTime::Epoch, {}));
    EXPECT_TRUE(app.Log.Contains("Failed to update SharedGameConfig"));

    VantorClient::PlayerContext()->ExecuteAction(TestAddCoins(2));
    VantorClient::OnSharedGameConfigUpdated(TestApplication::BuildConfig("British"));
    app.RunFor(VantDuration::FromSeconds(1));
    // The player is fetched anew after the change instead of being held from before it. The coins
    // show that its state moved along, and the empty error list covers the failed update above as
    // well.
    EXPECT_EQ(app.Player().GameConfig->DefaultLanguage().DisplayName, "British");
    EXPECT_EQ(app.Player().Coins, 2);
    EXPECT_THAT(app.Log.Errors(), testing::IsEmpty());
}

TEST_F(VantorClientTest, StartsInTheDevicesLanguageOrElseInEnglish) {
    // Finnish is available at launch and is taken as it is, while German is not and gives way to
    // English. The device language must be set before Launch, where the choice is made.
    for (const auto& [device, expected] : {std::pair{"fi", "fi"}, {"de", "en"}}) {
        app.SystemLanguage = LanguageId::FromString(device);
        app.Launch();
        EXPECT_EQ(VantorClient::ActiveLanguage()->LanguageId, LanguageId::FromString(expected));
        app.Quit();
    }
}

} // namespace
} // namespace Vantor
