// The real scenes against a test peer, over real sockets.
#include <QDeadlineTimer>
#include <QFile>
#include <QUrl>
#include <thread>

#include "client/account/terms/terms_openers.h"
#include "client/account/terms/terms_popups.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/social_sign_in.h"
#include "client/game/loading_controller.h"
#include "client/shop/iap_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_store.h"
#include "engine/platform/desktop_support_chat.h"
#include "engine/scene/scenes.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/game_logic.h"
#include "logic/player/game_settings.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "sdk/connection/connection_types.h"
#include "sdk/connection/messages/social_authentication_messages.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "tests/support/client/game_test.h"
#include "tests/support/connection/peer/test_peer.h"
#include "tests/support/sdk/test_time.h"

namespace Client {
namespace {

using namespace Engine;
using namespace Vantor;
using GameLogic::GameSettingsSetMusicOn;
using testing::HasSubstr;
using Refusal = SessionProtocol::SessionStartFailure::ReasonCode;

// Gives the shipped spec with the id "localhost". The list must contain it, because the search
// result is dereferenced directly. The reference points into the configuration singleton and is
// not a copy.
const DeploymentSpec& ShippedLocalDeployment() {
    const std::vector<DeploymentSpec>& specs = DeploymentConfig::Instance().Specs;
    return *std::ranges::find(specs, "localhost", &DeploymentSpec::Id);
}

// Runs the game client against a TestPeer that plays the server. Tests steer the peer through its
// script, and read or change its state inside With, so they can compare the client's player with
// the server's own copy.
class OnlineGameTest : public GameTest {
protected:
    // This body runs before the members are destroyed, so the scenes are gone while the peer still
    // exists to take their closing traffic.
    ~OnlineGameTest() override { Scenes::UnloadEverything(); }

    void Configure(DeploymentSpec& deployment, SdkEnvironment& environment) override {
        GameLogic::InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});
        // The peer is made only once. When a test restarts the client and this runs again, the
        // same peer keeps its accounts, as a real server would.
        if (!peer) peer.emplace(PeerGame::FromBuiltinData(environment.BuiltinDataPath));
        const ServerEndpoint endpoint = peer->Endpoint();
        deployment.ServerHost = *endpoint.ServerHost;
        deployment.ServerPort = endpoint.ServerPort;
        // On the peer's port, but along the path of the shipped local deployment, which `test-peer` must serve.
        QUrl cdn(QString::fromStdString(*endpoint.CdnBaseUrl));
        cdn.setPath(QUrl(QString::fromStdString(ShippedLocalDeployment().CdnBaseUrl)).path());
        deployment.CdnBaseUrl = cdn.toString().toStdString();
        environment.References = {"localhost", "localhost", "localhost"};
    }

    /// While the game connects, its frames go no faster than real time: the fixture's own steps wait for the session
    /// by frames, and a fast build would step through them, and through the client's time-outs, before the peer could
    /// answer.
    void BeforeFrame(double seconds) override {
        // The brake applies only while there is no player model. Once a session has delivered one,
        // frames run as fast as the machine allows, except inside RunUntil.
        if (!VantorClient::PlayerModel()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        GameTest::BeforeFrame(seconds);
    }

    /// Frames no faster than real time, or the client's time-outs would pass before the peer could answer.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        // The limit is in real time, not game time. The condition is asked before each frame and
        // once more on return, so it must tolerate being asked twice in the same frame.
        const QDeadlineTimer patience(Vantor::Testing::Patience(std::chrono::minutes(1)));
        while (!condition() && !patience.hasExpired()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
            Step();
        }
        return condition();
    }

    [[nodiscard]] bool GetsIntoTheGame() {
        // ReachMainScene is tried only once the scene has been reached; after a time-out the
        // result is simply false.
        return RunUntil([] { return Scenes::CurrentName() == "Vellmoor"; }) && ReachMainScene();
    }

    [[nodiscard]] bool ShowsAnErrorOnTheStartScene() {
        // An error counts as shown when the start scene is current and has a menu open. The half
        // second afterwards gives the popup time to settle before callers read its text, take a
        // screenshot or click.
        const bool shown = RunUntil(
            [] { return Scenes::CurrentName() == "VantorStart" && MenuController::Instance()->HasMenuOpen(); });
        Advance(0.5);
        return shown;
    }

    // A failed ASSERT here marks the test as failed but returns only from Join itself, not from
    // the test that called it.
    void Join() {
        LoadStartScene();
        SetTheStoryAside();
        ASSERT_TRUE(GetsIntoTheGame());
    }

    std::string Description() const { return Find<Label>("Description")->Text().toStdString(); }

    // Reads the server's copy of the first account's player. The client's copy changes as soon as
    // an action runs there, so only this one shows that the action arrived.
    bool IsMusicOnAtTheServer() {
        return peer->With([](PeerState& state) {
            return Cast<GameLogic::PlayerModel>(state.Accounts[0].Player.Model()).GameSettings->GetMusicOn();
        });
    }

    // The silence is set before the cut, so that the client's attempts to reconnect find no
    // answer. It lasts until a test sets a fresh script.
    void CutAndKeepSilent() {
        peer->With([](PeerState& state) {
            state.Script.IsSilent = true;
            state.Cut(state.Accounts[0]);
        });
    }

    // Empty until Configure runs, because the peer is built from the data path that only the
    // environment supplies.
    std::optional<TestPeer> peer;
};

TEST_F(OnlineGameTest, ADroppedConnectionShowsTheIndicatorAndResumes) {
    Join();
    // The address is kept, not just the contents: after a resumption the same player object must
    // still be in use, while a new session would bring another one.
    const GameLogic::PlayerModel* player = &Player();
    const bool musicOn = player->GameSettings->GetMusicOn();
    const Ref<QQuickItem> indicator = Find("ConnectionIndicator");

    CutAndKeepSilent();
    ASSERT_TRUE(RunUntil([] { return !VantorClient::Connection()->State().As<Connected>()->IsHealthy; }));
    // The indicator holds back for a short delay, so that a brief drop does not make it flash: it
    // is still hidden after 14 frames and shown on the 15th.
    Step(14);
    EXPECT_FALSE(indicator->isVisible());
    Step();
    EXPECT_TRUE(indicator->isVisible());
    // This action runs while the connection is down. It has to be kept at the client and reach the
    // server after the resumption, which the wait further down checks.
    Execute(GameSettingsSetMusicOn(!musicOn));
    Advance(0.6);
    ScreenshotEachShape("connection_indicator");

    peer->SetScript({});
    // Most of the time for which the client waits on the silent connection.
    SkipTime(VantDuration::FromSeconds(8));
    ASSERT_TRUE(RunUntil([&] { return !indicator->isVisible() && IsMusicOnAtTheServer() != musicOn; }));
    EXPECT_EQ(&Player(), player);
    // One resumption and no mismatch mean that the old session went on and that the action made
    // offline ran alike on both sides.
    EXPECT_EQ(peer->With([](PeerState& state) { return state.NumResumptions; }), 1);
    EXPECT_EQ(peer->With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
}

TEST_F(OnlineGameTest, AConnectionThatStaysAwayEndsOnTheStartScene) {
    Join();
    CutAndKeepSilent();
    ASSERT_TRUE(RunUntil([this] { return IsActive(Find("ConnectionIndicator")); }));
    // This takes the client past the time for which it keeps trying to resume, so it gives up
    // instead of showing the indicator for longer.
    SkipTime(VantDuration::FromSeconds(40));
    ASSERT_TRUE(ShowsAnErrorOnTheStartScene());
    // Seconds pass in single frames here, so whether the last try at resuming is still connecting or already waits for
    // the silent server depends on how fast the sockets are, and so does what the player is told.
    EXPECT_THAT(Description(), testing::AnyOf(HasSubstr(LocMan::Get("connection_lost") + " (Error code 13"),
                                              HasSubstr(LocMan::Get("could_not_connect") + " (Error code 13")));
    ScreenshotEachShape("connection_lost");

    // The peer has to answer again before the click, since the button starts the new attempt to
    // connect.
    peer->SetScript({});
    Click("ActionButton");
    EXPECT_TRUE(GetsIntoTheGame());
}

TEST_F(OnlineGameTest, MaintenanceABanAndARequiredUpdateEachHaveTheirPopupAndARetry) {
    Join();
    // One above the newest version this client supports. A server that accepts only that version
    // shares none with the client, which is what calls for an update.
    const int32_t nextVersion = GameLogic::GlobalOptions().SupportedLogicVersions.MaxVersion + 1;
    const std::tuple<const char*, PeerScript, std::string> refusals[] = {
        {"maintenance",
         {.LoginRefusal = Handshake::LoginFailureDueToMaintenanceResponse::Instance()},
         LocMan::Get("Maintenance_Description")},
        {"banned", {.SessionRefusal = Refusal::Banned}, LocMan::Get("Banned_Description")},
        {"update_required",
         {.AcceptedLogicVersions = VantVersionRange{nextVersion, nextVersion}},
         "A new version of the game is waiting. Please update to keep playing."},
    };
    for (const auto& [name, script, description] : refusals) {
        SCOPED_TRACE(name);
        peer->SetScript(script);
        // The script only matters at the next login or session start, so the game is reloaded to
        // run into the refusal.
        MainStateManager::Instance()->ReloadGame();
        ASSERT_TRUE(ShowsAnErrorOnTheStartScene());
        EXPECT_THAT(Description(), HasSubstr(description));
        ScreenshotEachShape(name);
        // The back key must not quit the game from an error popup, and the popup's button must
        // still work afterwards.
        PressBackKey();
        Advance(0.5);
        EXPECT_FALSE(App().IsQuitting());

        peer->SetScript({});
        Click("ActionButton");
        ASSERT_TRUE(GetsIntoTheGame());
    }
    // Of the three buttons pressed, just the one for the update opens the store page. All three
    // lead back into the game.
    EXPECT_THAT(OpenedAddresses(), testing::ElementsAre(testing::StartsWith("market://")));
    // Refusals and retries must keep the device's credentials; otherwise a retry would have
    // created a second account.
    EXPECT_EQ(peer->With([](PeerState& state) { return state.Accounts.size(); }), 1u);
}

TEST_F(OnlineGameTest, AnAnnouncedMaintenanceHasAButtonUntilItIsCalledOff) {
    Join();
    // Sends the schedule to the connected client as the server would. Passing nullptr makes an
    // empty Nullable, which calls the maintenance off.
    const auto announce = [this](Nullable<ScheduledMaintenanceMode> schedule) {
        peer->With([&](PeerState& state) {
            state.Send(state.Accounts[0], MakeShared<UpdateScheduledMaintenanceMode>(schedule));
        });
    };
    const Ref<QQuickItem> button = Find("Maintenance");
    EXPECT_FALSE(IsActive(button));

    announce(ScheduledMaintenanceMode{.StartAt = Player().CurrentTime() + VantDuration::FromHours(1)});
    ASSERT_TRUE(RunUntil([&] { return IsActive(button); }));
    Screenshot("maintenance_button");
    Click(button);
    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());

    announce(nullptr);
    EXPECT_TRUE(RunUntil([&] { return !IsActive(button); }));
}

TEST_F(OnlineGameTest, AChecksumMismatchIsReportedAndTheServersPlayerTakesOver) {
    Join();
    // Only the server's copy is changed, so the two sides now differ without the client knowing.
    peer->With([](PeerState& state) {
        state.Accounts[0].Player.Tamper(
            [](IPlayerModelBase& player) { Cast<GameLogic::PlayerModel>(player).ScriptedEventNextId = 77; });
    });
    // The difference shows once an action has run on both sides and the checksums are compared;
    // the music setting itself does not matter here.
    Execute(GameSettingsSetMusicOn(false));
    ASSERT_TRUE(ShowsAnErrorOnTheStartScene());
    EXPECT_THAT(Description(), HasSubstr("(Error code 1328)"));
    EXPECT_TRUE(RunUntil([this] { return peer->Received<PlayerChecksumMismatchDetails>().size() == 1; }));
    EXPECT_TRUE(TakeError("Checksum mismatch"));

    Click("ActionButton");
    ASSERT_TRUE(GetsIntoTheGame());
    // The new session starts from the server's state, so the value that the client never had is
    // now its own.
    EXPECT_EQ(Player().ScriptedEventNextId, 77);
}

TEST_F(OnlineGameTest, AFailedPartnerSignInIsToldOf) {
    Join();
    // The error is raised at the client's own connection while the peer stays healthy. The client
    // can therefore connect again behind the popup, and the test waits for that before it clicks.
    VantorClient::Connection()->CloseWithError(false, MakeShared<TerminalError::SocialAuthenticationLoginFailed>());
    ASSERT_TRUE(ShowsAnErrorOnTheStartScene());
    EXPECT_EQ(Description(), LocMan::Get("Zelvaro_ID_LoginError"));
    EXPECT_EQ(Find("ActionButton")->property("text").toString().toStdString(), LocMan::Get("ContactSupportButton"));
    ASSERT_TRUE(RunUntil([] { return MainStateManager::Instance()->ConnectionEstablished(); }));
    Click("ActionButton");
    const Engine::Support::DesktopSupportChat& chat = Engine::Service<Engine::Support::DesktopSupportChat>();
    // The button opens the support chat at its questions page, with the reason passed along as
    // context, and the player still gets into the game afterwards.
    EXPECT_EQ(chat.LastShown(), Engine::Support::Shown::Faqs);
    EXPECT_EQ(chat.LastConfig().CustomIssueFields.at("context").second, "zelvaro_login_error");
    EXPECT_TRUE(GetsIntoTheGame());
}

TEST_F(OnlineGameTest, TheWrongSignInMethodForgetsTheDeviceAndOffersAGuestAccount) {
    Join();
    const EntityId before = Player().PlayerId;
    peer->SetScript({.SessionRefusal = Refusal::WrongAuthenticationPlatform});
    MainStateManager::Instance()->ReloadGame();
    ASSERT_TRUE(ShowsAnErrorOnTheStartScene());
    EXPECT_EQ(Description(), LocMan::Get("SignedOut_Description"));
    // With the credentials gone, the next login cannot name the old account. That is why the
    // player at the end must have a different id.
    EXPECT_FALSE(DeviceCredentialsStore().TryGetCredentials().Credentials);
    // When the refusal comes before the start scene has loaded, the scene's own connect tries once more, and is
    // refused again.
    EXPECT_TRUE(RunUntil([] { return VantorClient::Connection()->Status() == ConnectionStatus::Error; }));
    EXPECT_EQ(Description(), LocMan::Get("SignedOut_Description"));
    ScreenshotEachShape("signed_out");

    peer->SetScript({});
    Click("ActionButton");
    ASSERT_TRUE(GetsIntoTheGame());
    EXPECT_NE(Player().PlayerId, before);
}

TEST_F(OnlineGameTest, TheServerSchedulesADeletionAndCallsItOffWhenAsked) {
    Join();
    // Reads the deletion status from the server's copy. The client's own status changes earlier,
    // so the two are waited for separately.
    const auto statusAtTheServer = [this] {
        return peer->With([](PeerState& state) { return state.Accounts[0].Player.Model().DeletionStatus; });
    };
    ShowAccountDeleteConfirmPopup(*MenuController::Instance());
    Advance(0.6);
    Click("ConfirmDeletion");
    ASSERT_TRUE(RunUntil([&] { return Player().DeletionStatus == PlayerDeletionStatus::ScheduledByUser; }));
    const VantDuration left = Player().ScheduledForDeletionAt - VantTime::Now();
    // The time left is the full delay minus what has passed since the request, so it cannot exceed
    // the delay. The lower bound allows a minute for the frames and the network.
    EXPECT_LE(left, PeerPlayer::DeletionRequestSafetyDelay);
    EXPECT_GT(left, PeerPlayer::DeletionRequestSafetyDelay - VantDuration::FromMinutes(1));
    // The server's copy takes it where the client ran it, once the client has sent that far.
    EXPECT_TRUE(RunUntil([&] { return statusAtTheServer() == PlayerDeletionStatus::ScheduledByUser; }));

    // Only the loading screen offers to call it off.
    const auto showsTheDeletion = [] {
        return MenuController::Instance()->OpenMenuTag() == MenuTags::accountDeleteScheduledPopup;
    };
    ASSERT_TRUE(RunUntil(showsTheDeletion));
    Advance(0.5);
    // The same popup appears twice. Within the game it has no button to cancel; confirming it
    // leads to the start scene, where it opens again with that button.
    EXPECT_FALSE(IsActive(Find("CancelDeletion")));
    Click("DeletionDone");
    ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == "VantorStart" && showsTheDeletion(); }));
    Advance(0.5);
    Click("CancelDeletion");
    ASSERT_TRUE(GetsIntoTheGame());
    EXPECT_EQ(Player().DeletionStatus, PlayerDeletionStatus::None);
    EXPECT_TRUE(RunUntil([&] { return statusAtTheServer() == PlayerDeletionStatus::None; }));
    // Scheduling and cancelling both come from the server, and neither may leave the two copies of
    // the player different.
    EXPECT_EQ(peer->With([](PeerState& state) { return state.Accounts[0].Player.NumMismatches; }), 0);
}

TEST_F(OnlineGameTest, QuittingSendsTheLastActions) {
    Join();
    const bool musicOn = Player().GameSettings->GetMusicOn();
    Execute(GameSettingsSetMusicOn(!musicOn));
    // The scenes are unloaded straight after the action, without waiting for the server to have
    // it. The action must still arrive.
    Scenes::UnloadEverything();
    EXPECT_TRUE(RunUntil([&] { return IsMusicOnAtTheServer() != musicOn; }));
}

/// Online, the server's acknowledgement of the claim is what lets the store forget the sale. Frame by frame for two
/// seconds after the claim, a kill would find the sale either still in the store or kept by the server; and a kill at
/// the claim, or two seconds after it, delivers the purchase exactly once.
TEST_F(OnlineGameTest, TheStoreForgetsASaleOnlyOnceTheServerHasKeptItsClaim) {
    const InAppProductId gems = InAppProductId::FromString("gembag_01");
    const QString storeFile = QString::fromStdString(DataFolder() + "/Store.json");
    // Gives nothing when the file cannot be opened, which differs from an empty file: the restart
    // below must recreate the one and leave out the other.
    const auto readStoreFile = [&] {
        QFile file(storeFile);
        return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    };
    const auto keptAtTheServer = [this] {
        return peer->With([](PeerState& state) {
            return Cast<GameLogic::PlayerModel>(state.Accounts[0].Player.Model()).InAppPurchaseHistory.size();
        });
    };
    // The argument is the total number of purchases expected in the player's history afterwards,
    // not how many to buy. Since an ASSERT only leaves the lambda, callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const auto buyUntilClaimed = [&](std::size_t numBought) {
        ASSERT_TRUE(RunUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        ASSERT_EQ(IAPManager::PurchaseManager().BuyProductID(Player().Config().InAppProducts[gems],
                                                             OfferPlacementId::FromString("Shop")),
                  StartPurchaseResult::Ok);
        ASSERT_TRUE(RunUntil([&] { return Player().InAppPurchaseHistory.size() == numBought; }));
    };
    // Imitates a kill, although the restart shuts the client down in an orderly way. The store
    // file is read first and put back afterwards, so that whatever the shutdown writes is lost, as
    // it would be in a real kill.
    const auto killAndRestart = [&] {
        const std::optional<QByteArray> left = readStoreFile();
        // With the connection cut and the peer silent, the shutdown cannot get any further message
        // through to the server.
        CutAndKeepSilent();
        ViewTest::Restart();
        // If there was no file at the moment of the kill, there must be none after it either, so
        // it is removed before the saved contents are written.
        QFile::remove(storeFile);
        if (left) {
            QFile file(storeFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*left);
        }
        peer->SetScript({});
        Join();
        // Any sale still open has to be delivered and settled first. The extra second then gives a
        // second, wrong delivery time to show up in the counts.
        ASSERT_TRUE(RunUntil([this] {
            return Service<Purchasing::DesktopStore>().OpenTransactionIds().empty() &&
                   Player().PendingInAppPurchases.Count() == 0;
        }));
        Advance(1);
    };

    Join();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    ASSERT_NO_FATAL_FAILURE(buyUntilClaimed(1));
    int numFramesUnkept = 0;
    // Notes each frame in which the store has forgotten the sale while the server's history is
    // still empty, the moment at which a kill would lose the purchase. RunUntil may ask twice in
    // one frame, which does no harm as the expected count is zero.
    const auto isForgotten = [&] {
        const bool forgotten = Service<Purchasing::DesktopStore>().OpenTransactionIds().empty();
        if (forgotten && keptAtTheServer() == 0) ++numFramesUnkept;
        return forgotten;
    };
    const QDeadlineTimer twoSeconds(std::chrono::seconds(2));
    while (!twoSeconds.hasExpired()) {
        // The result is ignored here; the call is made for its counting, once before each frame.
        isForgotten();
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        Step();
    }
    // The server keeps the claim in its own time, which a busy machine may stretch past the two seconds.
    EXPECT_TRUE(RunUntil(isForgotten)) << "the store still holds the sale";
    EXPECT_EQ(numFramesUnkept, 0) << "frames at which a kill would have lost the sale to the store";
    RecordProperty("NumFramesUnkept", numFramesUnkept);

    ASSERT_NO_FATAL_FAILURE(killAndRestart());
    // One bag is worth 80 diamonds. A lost purchase would leave the old amount, and a double
    // delivery would add 160.
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 80);
    EXPECT_EQ(Player().InAppPurchaseHistory.size(), 1u);

    ASSERT_NO_FATAL_FAILURE(buyUntilClaimed(2));
    // This kill follows the claim at once, whereas the first came after at least two seconds. Both
    // bags together must add exactly 160.
    ASSERT_NO_FATAL_FAILURE(killAndRestart());
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds + 160);
    EXPECT_EQ(Player().InAppPurchaseHistory.size(), 2u);
    EXPECT_EQ(keptAtTheServer(), 2u);
}

TEST_F(OnlineGameTest, ASignInConflictOnTheFirstLevelTakesTheOtherPlayerUnasked) {
    Join();
    // The client is handed its own player as the other side of the conflict, so nothing but the
    // low level decides the outcome.
    SocialSignIn::Instance().OnSocialAuthenticateResult(
        {AuthenticationPlatform::GooglePlay,
         "user",
         /*isSuccess=*/true,
         {Player(), VantSerializationFlags::SendOverNetwork, Player().LogicVersion}});
    ASSERT_TRUE(RunUntil([this] { return !peer->Received<SocialAuthenticateResolveConflict>().empty(); }));
    // The answer is sent without any click in this test, so the player was not asked to choose.
    EXPECT_TRUE(peer->Received<SocialAuthenticateResolveConflict>()[0]->UseOther);

    // The test itself sends the order to reconnect that follows the client's answer; the client
    // then returns to the start scene and connects again.
    peer->With([](PeerState& state) { state.Send(state.Accounts[0], MakeShared<SocialAuthenticateForceReconnect>()); });
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "VantorStart"; }));
    EXPECT_TRUE(GetsIntoTheGame());
}

} // namespace
} // namespace Client
