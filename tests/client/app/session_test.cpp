/*
 * Drives the client from its start through restarts, frames, errors and save files that cannot be
 * read or written. Some tests run the full game through StartGame. Others make a bare parent
 * object and connect it, since a view would execute actions of its own and upset counts of frames,
 * action ids or mails. Nothing moves on by itself: Step, Advance, StepUntil and Restart run the
 * frames in which the client loads, saves, shows notices and plays what it has put off. The
 * manager, the device and the deployment settings are global, so tests change them before the
 * parent object or the frame that is to see them.
 */
#include <QDir>
#include <QFile>

#include "client/app/deployment/deployment_config.h"
#include "client/app/session/player_data_manager.h"
#include "client/app/session/save_failure_notice.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/game/offline_server.h"
#include "client/shop/iap_manager.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/game_settings.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/messages/login_debug_diagnostics.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/features/mail/player_mail_item.h"
#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/model/client/player_messages.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Preparing, making the parent object and connecting are separate steps, so that a test can act in
// between, for example to send messages or a push token while there is no player yet.
class SessionTest : public GameTest {
protected:
    // Dereferences the instance unchecked, so a parent object must have been made before. A
    // prepared session alone has no manager.
    static MainStateManager& Manager() { return *MainStateManager::Instance(); }

    /// A session without any view, which would execute actions of its own.
    void StartBareSession() {
        // Settings belong between this call and Make, which is where the log level test puts its
        // overrides.
        PrepareSession();
        Make("VantorParent {}");
        Connect();
    }

    // Comes back once the player model exists, so callers may use Player() straight after. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Connect() {
        Manager().Connect();
        ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() != nullptr; }));
    }

    // The mail gets a fresh id, by which tests recognise it later, and enters the inbox through an
    // executed action like any other change of the player. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value. Null attachments make a mail without
    // rewards.
    VantGuid Deliver(Nullable<RewardList> attachments, int64_t endDay) {
        const auto mail = MakeShared<QuilloryInGameMail>("Topic", "Text", std::move(attachments), endDay);
        mail->Id = VantGuid::New();
        EXPECT_TRUE(Execute(PlayerDebugAddMailToSelf(mail)).IsSuccess());
        return mail->Id;
    }

    /// Leaves out the mails that were there before.
    std::vector<VantGuid> Inbox(const std::vector<VantGuid>& before = {}) const {
        // Keeps the order of the inbox, so that ElementsAre also checks which mail came first.
        std::vector<VantGuid> ids;
        for (const auto& mail : Player().MailInbox) {
            if (std::ranges::find(before, mail->Id()) == before.end()) ids.push_back(mail->Id());
        }
        return ids;
    }
};

TEST_F(SessionTest, ProgressOutlastsARestartAndTimeGoesOnMeanwhile) {
    StartGame();
    // The test flips whatever value it finds. A fixed value could equal the default, and would
    // then pass even if nothing had been saved.
    const bool musicOn = Player().GameSettings->GetMusicOn();
    const VantTime before = Timer::StrictLogicTime();
    StaticActionExecutor::Instance().ExecuteAction(GameSettingsSetMusicOn(!musicOn));

    Restart(VantDuration::FromHours(3));
    EXPECT_NE(PlayerDataManager::GameSettings()->GetMusicOn(), musicOn);
    // At least three hours and not exactly, because the frames run before and after the restart
    // add their own time.
    EXPECT_GE(Timer::StrictLogicTime() - before, VantDuration::FromHours(3));
}

// Covers the whole path of an unreadable save: it is set aside byte for byte, a new player starts
// at level 1, and one notice tells of it.
TEST_F(SessionTest, ADamagedSaveIsKeptAsideAndANewGameStartsAndSaysSo) {
    const QDir folder(QString::fromStdString(Engine::DataFolder()));
    QFile save(folder.filePath("VantorPersistedState.vtb"));
    // Written before StartGame, because the start is what reads the save.
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write("not a player");
    save.close();

    StartGame();
    EXPECT_EQ(Player().PlayerLevel(), 1);
    // The star before ".unreadable" also matches files named after the save with a further ending,
    // so a single hit shows that nothing else was set aside.
    const QStringList aside = folder.entryList({"VantorPersistedState.vtb*.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "not a player");

    // Looks the alert up anew on each call, so the same check still works after the restart has
    // replaced the scene.
    const auto showing = [this] { return Engine::IsActive(Find("Alert")); };
    ASSERT_TRUE(StepUntil(showing, 5));
    EXPECT_EQ(Find<Engine::Label>("AlertText")->Text(),
              "Your saved game could not be read, so a new game has begun. The old save is kept on this device.");
    // One second short of its full time the notice must still stand, and within the next three it
    // must go.
    Advance(SaveFailureNotice::StartedAnewSeconds - 1);
    EXPECT_TRUE(showing()) << "Two sentences take time to read";
    ASSERT_TRUE(StepUntil([&] { return !showing(); }, 3));
    // The second start finds the new game's save, which can be read, so there is nothing more to
    // tell.
    Restart();
    EXPECT_FALSE(StepUntil(showing, 5)) << "Told once is enough";
}

TEST_F(SessionTest, AFolderInPlaceOfTheSaveIsMovedAsideAndSavingWorks) {
    const QDir folder(QString::fromStdString(Engine::DataFolder()));
    // The inner folder makes this one non-empty, and shows at the end that the contents moved
    // along with it.
    ASSERT_TRUE(folder.mkpath("VantorPersistedState.vtb/inside"));
    StartGame();
    const bool musicOn = Player().GameSettings->GetMusicOn();
    StaticActionExecutor::Instance().ExecuteAction(GameSettingsSetMusicOn(!musicOn));
    Advance(2);
    EXPECT_EQ(Find<Engine::Label>("AlertText")->Text(),
              "Your saved game could not be read, so a new game has begun. The old save is kept on this device.");

    Restart();
    EXPECT_NE(PlayerDataManager::GameSettings()->GetMusicOn(), musicOn);
    // The exact list matters: the first free number is 1, and a second entry would mean that the
    // restart had found the new save unreadable too.
    EXPECT_EQ(folder.entryList({"VantorPersistedState.vtb.unreadable-*"}),
              QStringList{"VantorPersistedState.vtb.unreadable-1"});
    EXPECT_TRUE(folder.exists("VantorPersistedState.vtb.unreadable-1/inside"));
}

TEST_F(SessionTest, ASaveThatCannotBeWrittenIsToldOnceAndTriedOn) {
    // Every store writes the new save beside the old one first, and here that cannot be made.
    QDir folder(QString::fromStdString(Engine::DataFolder()));
    // A link to a place under /proc that does not exist: opening it for writing follows the link
    // and fails, as no file can be made there. Unlike a folder without write permission, this also
    // stops a test run as root.
    ASSERT_TRUE(QFile::link("/proc/no-such-folder/save", folder.filePath("VantorPersistedState.vtb.new")));
    StartGame();
    const bool musicOn = Player().GameSettings->GetMusicOn();
    StaticActionExecutor::Instance().ExecuteAction(GameSettingsSetMusicOn(!musicOn));

    const auto showing = [this] { return Engine::IsActive(Find("Alert")); };
    ASSERT_TRUE(StepUntil(showing, 5));
    EXPECT_EQ(Find<Engine::Label>("AlertText")->Text(),
              "The game cannot save on this device right now, and will keep trying.");
    ASSERT_TRUE(StepUntil([&] { return !showing(); }, 5));
    // The link is still in place here, so saving goes on failing during these five seconds, yet
    // the notice must not return.
    EXPECT_FALSE(StepUntil(showing, 5)) << "Told once is enough";
    EXPECT_TRUE(TakeError("Failed to store the player"));

    // Removes the link itself, not its target. One second must then be enough for another try, and
    // the restart proves that the setting changed during the failure was written after all.
    ASSERT_TRUE(folder.remove("VantorPersistedState.vtb.new"));
    Advance(1);
    Restart();
    EXPECT_NE(PlayerDataManager::GameSettings()->GetMusicOn(), musicOn);
}

TEST_F(SessionTest, SpeaksTheDevicesLanguageIfItCan) {
    // Polish stands for a language without texts of its own, which falls back to the English
    // "Maintenance".
    for (const auto& [language, text] : {std::pair{QLocale::German, "Wartung"},
                                         {QLocale::Japanese, "メンテナンス中"},
                                         {QLocale::Polish, "Maintenance"}}) {
        // Each round has to look like a first start, or the texts or the player of the round
        // before could decide the language. Unloading comes first, as a session that still runs
        // may store its save again. The device's language is set before the new session, which
        // reads it while starting.
        Engine::Scenes::UnloadEverything();
        QDir(QString::fromStdString(Engine::DataFolder() + "/GameConfigCache")).removeRecursively();
        QFile::remove(QString::fromStdString(Engine::DataFolder() + "/VantorPersistedState.vtb"));
        Engine::Device::Current().Language = language;
        StartBareSession();
        EXPECT_EQ(LocMan::Get("Maintenance_Topic"), text);
    }
}

TEST_F(SessionTest, TheIncidentReportsFollowTheDeviceWithoutReadingItAllAgain) {
    StartBareSession();
    const Vantor::IVantorPlatform& platform = *Vantor::VantorSDK::Services().Platform;
    // Both structs are the test's own copies, which UpdateDynamicInfo compares with the device and
    // brings up to date.
    Vantor::EngineSystemInfo system = platform.SystemInfo();
    Vantor::EnginePlatformInfo device = platform.PlatformInfo();
    // The texts that each frame compares are the very ones that the full read gives.
    EXPECT_FALSE(platform.UpdateDynamicInfo(system, device));

    // The device is global, so a copy is put back before the first expectation. Nothing in between
    // can leave the test early.
    const Engine::Device before = Engine::Device::Current();
    Engine::Device::Current().BatteryLevel = 0.5f;
    Engine::Device::Current().Reachability = Engine::NetworkReachability::NotReachable;
    Engine::Device::Current().Language = QLocale::German;
    Step();
    // A copy taken after one frame, so restoring the device does not alter what is checked below.
    const Vantor::IncidentCircumstances now = Vantor::VantorSDK::IncidentTracker()->Circumstances();
    const bool changed = platform.UpdateDynamicInfo(system, device);
    // The first call has written the new values into the structs, so the second finds no
    // difference and gives false.
    const bool changedAgain = platform.UpdateDynamicInfo(system, device);
    Engine::Device::Current() = before;

    EXPECT_EQ(now.SystemInfo.BatteryLevel, 0.5f);
    EXPECT_EQ(now.PlatformInfo.InternetReachability, "NotReachable");
    EXPECT_EQ(now.PlatformInfo.SystemLanguage, "German");
    // The model is not among the values changed above and must come through the update untouched.
    EXPECT_EQ(now.SystemInfo.DeviceModel, system.DeviceModel);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(changedAgain);
    EXPECT_EQ(device.SystemLanguage, "German");
}

/// German has been downloaded once, and is no longer built in.
class DownloadedLanguageTest : public SessionTest {
protected:
    // Builds a second built-in folder inside the data folder, holding the config, the English
    // texts and an index without German, and points the environment to it. The German texts go
    // into the download cache instead, so they can be found only there.
    void Configure(DeploymentSpec&, SdkEnvironment& environment) override {
        const QString built = QString::fromStdString(environment.BuiltinDataPath);
        const QString data = QString::fromStdString(Engine::DataFolder());
        // Both paths are relative to their roots and begin with a slash. QFile::copy does not
        // overwrite, so the target must not exist yet.
        const auto copy = [&](const QString& source, const QString& target) {
            ASSERT_TRUE(QFileInfo(data + target).dir().mkpath(".") && QFile::copy(built + source, data + target));
        };
        copy("/SharedGameConfig.vta", "/builtin/SharedGameConfig.vta");
        copy("/Localizations/en.vtc", "/builtin/Localizations/en.vtc");

        QFile index(built + "/Localizations/Index.txt");
        QFile indexWithoutGerman(data + "/builtin/Localizations/Index.txt");
        ASSERT_TRUE(index.open(QFile::ReadOnly) && indexWithoutGerman.open(QFile::WriteOnly));
        while (!index.atEnd()) {
            const QByteArray line = index.readLine();
            if (line.startsWith("de.vtc")) {
                // The last word of the index line, without its line break, is the version, and it
                // becomes the file's name: "de.vtc 12" would give
                // /GameConfigCache/Localizations/de.vtc/12.
                const QString version = line.trimmed().split(' ').last();
                copy("/Localizations/de.vtc", "/GameConfigCache/Localizations/de.vtc/" + version);
            } else {
                indexWithoutGerman.write(line);
            }
        }
        environment.BuiltinDataPath = (data + "/builtin").toStdString();
    }
};

TEST_F(DownloadedLanguageTest, OfflineItGivesWayToTheConfigsDefault) {
    Engine::Device::Current().Language = QLocale::German;
    PrepareSession();
    Make("VantorParent {}");
    // Shows that the cached German was really in use before connecting. Without this the English
    // text below would prove nothing.
    ASSERT_EQ(LocMan::Get("Maintenance_Topic"), "Wartung");

    Connect();
    EXPECT_EQ(LocMan::Get("Maintenance_Topic"), "Maintenance");
}

TEST_F(SessionTest, ExecutingGivesTheResultAndARunningIdEvenToARefusal) {
    StartBareSession();
    StaticActionExecutor& actions = StaticActionExecutor::Instance();
    // A new id matches no mail in the inbox, so the action is refused both in the dry run and for
    // real.
    const auto refused = MakeShared<PlayerDeleteMail>(VantGuid::New());
    EXPECT_EQ(actions.DryExecuteAction(*refused), VantActionResult::InvalidMailId);

    const auto taken = MakeShared<GameSettingsSetMusicOn>(false);
    EXPECT_EQ(actions.ExecuteAction(taken), VantActionResult::Success);
    EXPECT_EQ(actions.ExecuteAction(refused), VantActionResult::InvalidMailId);
    // A refusal uses up a number as well: if the first action got 7, the refused one gets 8. An
    // action from a view in between would break the sequence, hence the bare session.
    EXPECT_EQ(refused->Id, taken->Id + 1);
}

TEST_F(SessionTest, TheEstimatedTimeRunsOnBetweenTicks) {
    StartBareSession();
    // A set keeps distinct values in order. An estimate that moved only with the ticks would give
    // a single lead of 0, while four or more among eight frames show it running on in between.
    std::set<int64_t> leads;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        leads.insert((Timer::EstimatedLogicTime() - Timer::StrictLogicTime()).Milliseconds);
    }
    EXPECT_GE(leads.size(), 4u);
    // The smallest and the largest lead: the estimate is never behind the strict time in these
    // frames, nor more than 66 ms ahead.
    EXPECT_GE(*leads.begin(), 0);
    EXPECT_LE(*leads.rbegin(), 66);
}

// The failing frame counts as started and as ended prematurely, but not as ended normally. By its
// end the wallet is out of reach and the start scene is back.
TEST_F(SessionTest, AFrameWithAnErrorEndsBeforeTheModelAdvances) {
    StartBareSession();
    const LoginMainLoopDebugDiagnostics before = Manager().GetDebugDiagnostics();
    Manager().DebugTriggerDisconnection();
    Step();

    const LoginMainLoopDebugDiagnostics after = Manager().GetDebugDiagnostics();
    EXPECT_EQ(after.UpdatesStarted, before.UpdatesStarted + 1);
    // An absolute number, unlike its neighbours, so it also requires that no frame before the
    // error was cut short.
    EXPECT_EQ(after.UpdatesEndedPrematurely, 1);
    EXPECT_EQ(after.UpdatesEndedNormally, before.UpdatesEndedNormally);
    EXPECT_THAT(Manager().ErrorState().ErrorString, testing::EndsWith(" (Error code 1331)"));
    EXPECT_FALSE(PlayerDataManager::Wallet());
    EXPECT_EQ(Engine::Scenes::CurrentName(), "VantorStart");
}

TEST_F(SessionTest, PlayerMessagesOutsideASessionAreDropped) {
    PrepareSession();
    Make("VantorParent {}");
    const MessagePtr messages[] = {MakeShared<PlayerAckActions>(), MakeShared<PlayerChecksumMismatch>(),
                                   MakeShared<PlayerExecuteUnsynchronizedServerAction>(),
                                   MakeShared<PlayerEnqueueSynchronizedServerAction>()};
    // No Connect has run, so there is no player to apply these to. Each of the four gives one
    // warning, and connecting afterwards must still work.
    for (const MessagePtr& message : messages) VantorClient::MessageDispatcher()->OnReceiveMessage(message);

    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("outside a session")).Times(4));
    Connect();
}

TEST_F(SessionTest, MailActsByItselfOneAFramePenaltiesFirst) {
    StartBareSession();
    // A new player's welcome mails are no part of this.
    ASSERT_TRUE(StepUntil([this] { return Player().MailInbox.size() >= 3; }));
    const std::vector<VantGuid> welcome = Inbox();
    const int64_t diamonds = Player().Wallet->GetAmountOfDiamonds();
    // The penalty takes one diamond, so there must be one to take.
    ASSERT_GT(diamonds, 0);
    // The penalty is delivered last and still has to act first, which shows that the order in the
    // inbox does not decide.
    const VantGuid lasting = Deliver(nullptr, 100'000);
    const VantGuid expired = Deliver(nullptr, 1);
    Deliver(RewardList{MakeShared<NegativeReward>(Currencies::Diamonds, 1)}, 0);

    Step();
    // After one frame the penalty is gone and paid, while the expired mail still waits for a later
    // frame. The lasting one stays throughout.
    EXPECT_THAT(Inbox(welcome), ElementsAre(lasting, expired));
    EXPECT_EQ(Player().Wallet->GetAmountOfDiamonds(), diamonds - 1);
    Step(3);
    EXPECT_THAT(Inbox(welcome), ElementsAre(lasting));
}

// Used as a StrictMock, so a call that the test does not expect, such as a validation failure or a
// cleared duplicate, fails it.
struct MockPurchaseManager : IPurchaseManager {
    MOCK_METHOD(bool, ReadyForPurchases, (), (const, override));
    MOCK_METHOD(void, OnGameSessionStarted, (), (override));
    MOCK_METHOD(void, HandlePurchaseValidationFailure, (const InAppPurchaseEvent&), (override));
    MOCK_METHOD(void, CompletePendingPurchase, (const InAppPurchaseEvent&), (override));
    MOCK_METHOD(void, ClearDuplicatePendingPurchase, (const InAppPurchaseEvent&), (override));
    MOCK_METHOD(StartPurchaseResult, BuyProductID, (const InAppProductInfo&, OfferPlacementId), (override));
    MOCK_METHOD(std::string, GetPrice, (const InAppProductInfo&), (const, override));
};

TEST_F(SessionTest, AValidatedPurchaseIsClaimedAndTheStoreHearsOfItOutsideTheAction) {
    testing::StrictMock<MockPurchaseManager> store;
    // Has to happen before the session starts, because the start itself must tell the store of the
    // new session.
    IAPManager::ReplacePurchaseManager(&store);
    EXPECT_CALL(store, OnGameSessionStarted);
    StartBareSession();

    // Set before the purchase is executed, as a mock's expectations must precede its calls. The
    // check inside catches a store that is told while the player's operation still runs.
    EXPECT_CALL(store, CompletePendingPurchase).WillOnce([this](const InAppPurchaseEvent& purchase) {
        EXPECT_EQ(purchase.TransactionId, "transaction");
        EXPECT_FALSE(Player().IsRunningOperation);
    });
    const auto purchase = InAppPurchaseEvent::ForGoogle("transaction", InAppProductId::FromString("gembag_01"),
                                                        "vellmoor.gembag_01", "receipt", "c2ln", "order");
    ASSERT_TRUE(Execute(PlayerInAppPurchased(purchase, "gems", 1.99, "EUR", 1, OfferPlacementId::FromString("Shop")))
                    .IsSuccess());
    Step(5);
    EXPECT_EQ(Player().PendingInAppPurchases.Count(), 0);
}

TEST_F(SessionTest, APushTokenWaitsForTheSessionAndIsRegisteredOnce) {
    PrepareSession();
    Make("VantorParent {}");
    const auto& tokenReceived = Manager().VantorClient().Host().PushMessagingTokenReceived;
    // There is no player yet, so the token has to be held until Connect brings one.
    tokenReceived.Invoke("secret-token");
    Connect();
    EXPECT_THAT(Player().PushNotifications.GetFirebaseMessagingTokens(), ElementsAre("secret-token"));

    // Two harmless actions frame the repeated token. Had it been registered again by an action,
    // that would have taken the id between them and the second would be two higher.
    const auto last = MakeShared<GameSettingsSetMusicOn>(true);
    StaticActionExecutor::Instance().ExecuteAction(last);
    tokenReceived.Invoke("secret-token");
    const auto next = MakeShared<GameSettingsSetMusicOn>(true);
    StaticActionExecutor::Instance().ExecuteAction(next);
    EXPECT_EQ(next->Id, last->Id + 1);
}

TEST_F(SessionTest, StoryRequestsAreAnnouncedAtOnceAndPlayedWhenTheFrameIsOver) {
    StartBareSession();
    std::vector<std::string> heard;
    // Declared after the list that its callbacks write to, so it is destroyed first and none of
    // them can outlive the list.
    Subscriptions listeners;
    listeners += Manager().VideoPlaybackInitializing.Subscribe([&] { heard.emplace_back("video soon"); });
    listeners += Manager().VideoPlaybackRequested.Subscribe([&] { heard.emplace_back("video"); });
    listeners += Manager().SlideShowPlaybackInitializing.Subscribe([&] { heard.emplace_back("slides soon"); });
    listeners += Manager().SlideShowPlaybackRequested.Subscribe([&] { heard.emplace_back("slides"); });

    IPlayerModelClientListener& listener = *Player().ClientListener;
    // An unknown video is dropped without any event, which is why one "video soon" is heard and
    // not two.
    listener.TriggerVideo(VideoId::FromString("Unknown"));
    listener.TriggerVideo(VideoId::FromString("KestinArrives"));
    listener.TriggerSlideShow(SlideShowId::FromString("Prologue"));
    listener.ForceCompleteDirectorGroup(DCGroupId::GateOpen);
    EXPECT_THAT(heard, ElementsAre("video soon", "slides soon"));
    // Completing the group is put off to the end of the frame too, like the playback.
    EXPECT_FALSE(Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GateOpen));

    Step();
    EXPECT_THAT(heard, ElementsAre("video soon", "slides soon", "video", "slides"));
    EXPECT_TRUE(Player().ProgressState->CheckIfDirectorEventGroupIsCompleted(DCGroupId::GateOpen));
}

TEST_F(SessionTest, TheLaterOfTwoLogLevelsForAChannelWins) {
    PrepareSession();
    DeploymentConfig::Selected().LogLevelOverrides = {{"main", LogLevel::Error}, {"main", LogLevel::Debug}};
    Make("VantorParent {}");
    // With no session yet the token is queued. The log must tell of the queueing but not contain
    // the token.
    Manager().VantorClient().OnFirebaseTokenReceived("secret-token");

    EXPECT_THAT(LogWarnings(),
                Contains("Duplicate log level override for channel main: Error vs Debug. Using the latter."));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Enqueued func to execute when session starts")));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("secret-token"))));
}

TEST_F(SessionTest, ASceneOpenedDirectlyGetsAThrowawayPlayerAtOnce) {
    const QString spawner = "Item { VantorOfflineSpawner { vantorParentToSpawn: VantorParent {} } }";
    PrepareSession();
    Make(spawner);
    // Checked without a Connect or a single frame in between, as views in such a scene may need
    // the player at once. Client and offline server hold the very same model.
    ASSERT_TRUE(VantorClient::PlayerModel());
    EXPECT_EQ(OfflineServer::Instance()->PlayerModel(), VantorClient::PlayerModel());
    const VantTime start = Timer::StrictLogicTime();

    // A second spawner must leave the running session alone: there is still one manager, and time
    // goes on.
    Make(spawner);
    Execute(GameSettingsSetMusicOn(false));
    Advance(2);
    EXPECT_EQ(Engine::FindAllInScene<MainStateManager>().size(), 1u);
    EXPECT_GT(Timer::StrictLogicTime(), start);

    // Asked for while the session still runs. Unloading the scene must take the file with it.
    const std::string savePath = OfflineServer::GetPersistedStatePath();
    Engine::Scenes::UnloadEverything();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(savePath)));
}

TEST_F(SessionTest, ASceneOpenedDirectlyMayGoByWayOfTheStartScene) {
    PrepareSession();
    // With this deployment selected the spawner makes no manager at all. The second half then
    // loads a scene that goes to the main scene by way of the start scene.
    DeploymentConfig::Instance().SelectedSpecId = "localhost";
    Make("Item { VantorOfflineSpawner { vantorParentToSpawn: VantorParent {} } }");
    EXPECT_FALSE(MainStateManager::Instance());
    EXPECT_FALSE(MainStateManager::WasForceSpawned());

    PrepareSession();
    AddAsset("direct.qml", "Item { RerouteViaVantorStart {} }");
    Engine::Scenes::Load("direct");
    EXPECT_TRUE(ReachMainScene());
}

} // namespace
} // namespace Client
