/*
 * Runs the offline server inside a test application whose clock, workers and files are under the
 * test's control, and checks what a restart finds of the player. Most tests start a session, earn
 * coins, store by waiting, quitting or calling the server, and then count the coins in the files
 * or in the next session. Since TestAddCoins adds a known number, the coins tell which state was
 * stored. The file system can refuse reads, fail a chosen operation or be set back to an image,
 * which is how damage and crashes are staged. Other tests cover acknowledgements, purchases,
 * account requests and the language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <numeric>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/offline/default_offline_server.h"
#include "sdk/connection/offline/offline_state_file.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/subscriptions.h"
#include "sdk/model/client/client_player_model_journal.h"
#include "sdk/model/client/player_messages.h"
#include "tests/support/connection/test_application.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using DefaultIntegration::VantorClient::PlayerContext;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

VANT_USE_TYPES(RegisterTestApplicationTypes);

const std::string StatePath = "/data/VantorPersistedState.vtb";
// The earlier copy, which is read when the current file is of no use. The suffix has to match the
// one that OfflineStateFile uses, or the checks would look at the wrong path.
const std::string OldCopyPath = StatePath + ".old";
constexpr VantDuration Hour = VantDuration::FromHours(1);
// Long enough for the delayed store after an action to have happened, and also the most play that
// a restart may lose.
constexpr VantDuration TwoSeconds = VantDuration::FromSeconds(2);

/// Counts what the game would tell the player.
class NoticingDelegate final : public DefaultVantorConnectionDelegate {
public:
    std::shared_ptr<MessageTransport> CreateOfflineTransport(const VantorOfflineOptions& options) override {
        auto transport = DefaultVantorConnectionDelegate::CreateOfflineTransport(options);
        // Subscribed before the transport is handed on, so a notice given during the start of the
        // session is counted too.
        Cast<DefaultOfflineServer>(*transport).OnStartedOverUnreadablePlayer.SubscribePermanently([this] {
            ++NumStartedAnew;
        });
        return transport;
    }

    int NumStartedAnew = 0;
};

class OfflineServerTest : public testing::Test {
protected:
    OfflineServerTest() {
        app.Options.OfflineOptions.PersistState = true;
        app.Options.ConnectionOptions.ConnectionDelegate = delegate;
    }

    // The assertion ends only this helper when it fails, as the fatal assertions of GoogleTest do,
    // so the calling test runs on.
    void Earn(int32_t coins) { ASSERT_TRUE(PlayerContext()->ExecuteAction(TestAddCoins(coins)).IsSuccess()); }
    // Looked up anew on each call, because a test may start several sessions. It needs one to have
    // been started.
    DefaultOfflineServer& Server() { return Cast<DefaultOfflineServer>(*delegate->OfflineServer); }

    /// Of the copy that a restart would read first; -1 for none.
    int32_t StoredCoins(const std::string& copy = StatePath) {
        // Uses a reader of its own with an empty log channel, so that checking the files leaves no
        // lines in app.Log, which many tests examine.
        const auto state =
            OfflineStateFile(StatePath, LogChannel::Empty()).Read(copy, TestPlayerModel::TestLogicVersion);
        // Falls back once, from the current file to the earlier copy. Asked for the earlier copy
        // itself, it returns -1 if that cannot be read.
        if (!state) return copy == StatePath ? StoredCoins(OldCopyPath) : -1;
        const auto config = TestGameConfig::Create();
        return Cast<TestPlayerModel>(*state->PlayerModel.Deserialize(config.Get(), 1)).Coins;
    }

    /// The current file holds two coins, its earlier copy one.
    void StoreTwice() {
        app.StartSession();
        Earn(1);
        Server().TryPersistState();
        Earn(1);
        app.Quit();
        ASSERT_EQ(StoredCoins(), 2);
        ASSERT_EQ(StoredCoins(OldCopyPath), 1);
    }

    TestApplication app;
    std::shared_ptr<NoticingDelegate> delegate = std::make_shared<NoticingDelegate>();
};

TEST_F(OfflineServerTest, StartsAGuestAfterCorrectingTheConfigAndConfirmsWhatIsPlayed) {
    app.Options.OfflineOptions.PersistState = false;
    const TestPlayerModel& player = app.StartSession();

    EXPECT_THAT(*player.PlayerName, testing::MatchesRegex("Guest [0-9]{1,5}"));
    EXPECT_EQ(player.PlayerId, EntityId::Create(EntityKindCore::Player, 2));
    EXPECT_EQ(player.SessionDeviceId, "fakedevice");
    EXPECT_EQ(player.GameConfig->ArchiveVersion(), TestApplication::BuildConfig().Version());
    EXPECT_TRUE(app.Log.Contains("ResourceCorrection"));

    app.Log.Clear();
    Earn(5);
    app.RunFor(VantDuration::FromSeconds(6));
    // The checkpoint is the state that the server has confirmed, unlike the staged one that the
    // player sees at once. Five coins and more than 60 ticks in it show that both actions and the
    // passing of time are confirmed.
    const auto confirmed = PlayerContext()->Journal().CheckpointModel();
    EXPECT_EQ(Cast<TestPlayerModel>(*confirmed).Coins, 5);
    EXPECT_GT(confirmed->CurrentTick, 60);
    EXPECT_THAT(app.Log.Warnings(), IsEmpty());
    EXPECT_THAT(app.Log.Errors(), IsEmpty());
    EXPECT_THAT(app.Http.RequestedUrls, IsEmpty());

    app.Quit();
    // Storing is switched off in this test, so quitting leaves no file and the next session begins
    // at zero.
    EXPECT_FALSE(app.Files.FileExists(StatePath));
    EXPECT_EQ(app.StartSession().Coins, 0);
}

TEST_F(OfflineServerTest, ALongSessionDoesNotPileUpSentMessages) {
    app.Options.DebuggingOptions.EnablePlayerConsistencyChecks = false;
    app.StartSession();
    for (int action = 0; action < 200; ++action) {
        Earn(1);
        app.RunFrame();
    }

    ASSERT_EQ(VantorSDK::Connection().Status(), ConnectionStatus::Connected);
    const auto session = VantorSDK::Connection().TryGetLoginSessionDebugDiagnostics();
    EXPECT_EQ(session->NumSent, 200);
    // Sent messages are remembered until they are acknowledged, which happens in batches of 32:
    // after 200 messages, six batches or 192 are released and 8 remain.
    EXPECT_EQ(session->NumRememberedSent, 200 % 32);
}

TEST_F(OfflineServerTest, StoresAfterAnActionOnPauseOnCloseAndOnQuit) {
    app.StartSession();
    Earn(1);
    app.RunFor(TwoSeconds);
    EXPECT_EQ(StoredCoins(), 1);

    app.Log.Clear();
    // Much longer than the store delay, so a write caused by mere ticks would have shown up in the
    // log.
    app.RunFor(VantDuration::FromSeconds(11));
    EXPECT_FALSE(app.Log.Contains("Persisting state")) << "Ticks alone are not worth a write";

    Earn(1);
    app.ApplicationPause.Invoke(true);
    EXPECT_EQ(StoredCoins(), 2);
    app.ApplicationPause.Invoke(false);

    // A close must store whether or not it flushes what is still queued.
    for (const bool flush : {true, false}) {
        Earn(1);
        const int32_t coins = app.Player().Coins;
        VantorSDK::Connection().Close(flush);
        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_EQ(app.StartSession().Coins, coins);
    }

    // One coin after the start, one before the pause, two in the loop and this one make the five
    // expected below.
    Earn(1);
    app.Quit();
    EXPECT_EQ(app.StartSession().Coins, 5);
}

TEST_F(OfflineServerTest, AStoreThatWaitsForAWorkerDoesNotUndoALaterOne) {
    app.StartSession();
    app.Log.Clear();
    // Advances the clock and the server by hand rather than through app.RunFrame, so the worker
    // that should write does not get its turn. The store has been announced but, as the -1
    // confirms, not a byte of it is in the files.
    while (!app.Log.Contains("Persisting state")) {
        app.Scheduler.Advance(TestApplication::FrameDuration);
        Server().Update();
    }
    ASSERT_EQ(StoredCoins(), -1);

    Earn(3);
    // Stores three coins ahead of the waiting write, which still holds none. When the worker
    // finally runs, it must notice that it is out of date, or the player would fall back to zero.
    Server().TryPersistState();
    app.Scheduler.RunUntilIdle();
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(OfflineServerTest, ARestoredPlayerMakesUpForTheTimeAway) {
    const auto name = app.StartSession().PlayerName;
    app.Quit();
    app.Scheduler.Clock.Advance(Hour);
    EXPECT_EQ(app.StartSession().PlayerName, name);
    // The text stops after "0." so that the fractions of a second spent on quitting and starting
    // do not matter.
    EXPECT_THAT(app.Log.Lines(), Contains(HasSubstr("Elapsed time while state was persisted: 1h 0m 0.")));

    // The session is lost after the suspension, and is stored then, but the player has not lived through it.
    app.Log.Clear();
    app.Scheduler.Clock.Advance(Hour + Hour);
    app.RunFrame();
    ASSERT_TRUE(VantorSDK::Connection().State().As<TransientError::AppTooLongSuspended>());
    app.StartSession();
    // Had the store made when the session was lost taken the current time, the time away would
    // come out as nearly nothing instead of two hours.
    EXPECT_THAT(app.Log.Lines(), Contains(HasSubstr("Elapsed time while state was persisted: 2h 0m 0.")));
}

TEST_F(OfflineServerTest, APlayerOfAnotherSchemaVersionIsReplacedAndKeptAside) {
    app.StartSession();
    Earn(1);
    app.Quit();
    // The second session writes its player with schema version 2, and the first player, with one
    // coin and version 1, becomes the earlier copy.
    app.Options.OfflineOptions.SupportedSchemaVersions = {1, 2};
    app.StartSession();
    Earn(4);
    app.Quit();
    ASSERT_EQ(StoredCoins(OldCopyPath), 1) << "The copy before is of this version, and stays unused";

    app.Options.OfflineOptions.SupportedSchemaVersions = {1, 1};
    // Zero, not the one coin of the earlier copy: a player of another version is no damaged file,
    // so the restart does not fall back to an older state but begins anew.
    EXPECT_EQ(app.StartSession().Coins, 0);
    EXPECT_TRUE(app.Log.Contains("Persisted PlayerSchemaVersion 2 outside supported range"));
    EXPECT_TRUE(app.Files.FileExists(Format("{0}.unreadable-1", StatePath)));
}

TEST_F(OfflineServerTest, UnreadableFilesAreMovedAsideOneBesideTheOther) {
    app.StartSession();
    app.Quit();
    std::vector<uint8_t> halved = app.Files.ReadAllBytes(StatePath);
    halved.resize(halved.size() / 2);

    int number = 0;
    // A file cut short, an empty one and one of two bytes that make no player. Each goes through a
    // whole session, so the next finds a good file that is then damaged again.
    for (const std::vector<uint8_t>& damaged : {halved, {}, {15, 0}}) {
        app.Files.WriteAllBytes(StatePath, damaged);
        app.Log.Clear();
        app.StartSession();
        app.Quit();
        // The number goes up with each file, since the names before it are taken.
        EXPECT_EQ(app.Files.ReadAllBytes(Format("{0}.unreadable-{1}", StatePath, ++number)), damaged);
        EXPECT_THAT(app.Log.Warnings(), Contains(HasSubstr("cannot be used")));
        EXPECT_EQ(StoredCoins(), 0);
    }
    // Checked again at the end, because the later files must not have replaced the first.
    EXPECT_EQ(app.Files.ReadAllBytes(StatePath + ".unreadable-1"), halved);
}

TEST_F(OfflineServerTest, AnUnreadablePlayerIsReadAgainThenTakenFromTheEarlierCopyAndOnlyThenReplaced) {
    constexpr int Attempts = OfflineStateFile::ReadAttempts;
    // The sum of the pauses between the attempts, and so the time it takes until a file that keeps
    // refusing is given up.
    const VantDuration patience = std::accumulate(OfflineStateFile::ReadRetryDelays.begin(),
                                                  OfflineStateFile::ReadRetryDelays.end(), VantDuration::Zero);
    const auto halve = [&](const std::string& path) {
        std::vector<uint8_t> bytes = app.Files.ReadAllBytes(path);
        bytes.resize(bytes.size() / 2);
        app.Files.WriteAllBytes(path, bytes);
    };
    const struct {
        const char* Name;
        std::function<void()> Damage;
        int32_t Coins;
        std::vector<std::string> SetAside;
        /// Of the scheduler's clock, before the session starts.
        VantDuration Wait;
    } cases[] = {
        {"refused for a moment", [&] { app.Files.MakeUnreadable(StatePath, Attempts - 1); }, 2, {}, patience},
        {"refused for longer", [&] { app.Files.MakeUnreadable(StatePath, Attempts); }, 1, {StatePath}, patience},
        {"refused for longer, and back while its copy is refused",
         [&] {
             app.Files.MakeUnreadable(StatePath, Attempts);
             app.Files.MakeUnreadable(OldCopyPath, 1);
         },
         2,
         {},
         patience + OfflineStateFile::ReadRetryDelays[0]},
        {"refused for good, and its copy for a moment",
         [&] {
             app.Files.MakeUnreadable(StatePath);
             app.Files.MakeUnreadable(OldCopyPath, Attempts - 1);
         },
         1,
         {StatePath},
         patience + patience},
        {"both refused for good",
         [&] {
             app.Files.MakeUnreadable(StatePath);
             app.Files.MakeUnreadable(OldCopyPath);
         },
         0,
         {StatePath, OldCopyPath},
         patience + patience},
        {"halved", [&] { halve(StatePath); }, 1, {StatePath}, VantDuration::Zero},
        {"missing", [&] { app.Files.Delete(StatePath); }, 1, {}, VantDuration::Zero},
        {"both halved",
         [&] {
             halve(StatePath);
             halve(OldCopyPath);
         },
         0,
         {StatePath, OldCopyPath},
         VantDuration::Zero},
    };
    const MemoryFileSystem::Image installed = app.Files.TakeImage();
    for (const auto& [name, damage, coins, setAside, wait] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from files without a player, which StoreTwice relies on.
        app.Files.Restore(installed);
        StoreTwice();
        std::map<std::string, std::vector<uint8_t>> damaged;
        damage();
        const MemoryFileSystem::Image image = app.Files.TakeImage();
        // Taken from the image because a file that refuses to be read could not be asked for its
        // bytes.
        for (const std::string& path : setAside) damaged[path] = image.Files.at(path).Bytes;

        delegate->NumStartedAnew = 0;
        const VantDuration before = app.Scheduler.Uptime();
        EXPECT_EQ(app.StartSession().Coins, coins);
        const VantDuration waited = app.Scheduler.Uptime() - before;
        EXPECT_GE(waited, wait);
        // Half a second is left for the start of the session itself; one pause too many would be
        // noticed if it is longer than that.
        EXPECT_LT(waited, wait + VantDuration::FromMilliseconds(500));
        // Files that refuse for good would also refuse the comparison below, so they are made
        // readable first.
        app.Files.Heal();
        for (const auto& [path, bytes] : damaged) EXPECT_EQ(app.Files.ReadAllBytes(path + ".unreadable-1"), bytes);
        EXPECT_EQ(app.Log.Errors().size(), 0u);
        EXPECT_EQ(delegate->NumStartedAnew, coins == 0 ? 1 : 0) << "A new player is told of, once";

        // Storing goes on as before.
        Earn(5);
        app.Quit();
        EXPECT_EQ(app.StartSession().Coins, coins + 5);
        app.Quit();
        // The second restart finds the player stored just before, so the count must not have
        // risen.
        EXPECT_EQ(delegate->NumStartedAnew, coins == 0 ? 1 : 0);
    }
}

TEST_F(OfflineServerTest, AFolderInThePlaceOfACopyIsMovedAsideOnceAndStoringGoesOn) {
    // The third path that storing uses, besides the two copies.
    const std::string incoming = StatePath + ".new";
    const struct {
        std::vector<std::string> Folders;
        int32_t Coins;
    } cases[] = {
        {{StatePath}, 1},
        {{OldCopyPath}, 2},
        {{incoming}, 2},
        {{StatePath, OldCopyPath, incoming}, 0},
    };
    const MemoryFileSystem::Image installed = app.Files.TakeImage();
    for (const auto& [folders, coins] : cases) {
        SCOPED_TRACE(Join(", ", folders));
        app.Files.Restore(installed);
        StoreTwice();
        for (const std::string& folder : folders) {
            app.Files.Delete(folder);
            // The inner folder makes the outer one non-empty and shows later that it was moved
            // whole.
            app.Files.CreateDirectory(folder + "/inside");
        }

        delegate->NumStartedAnew = 0;
        EXPECT_EQ(app.StartSession().Coins, coins);
        Earn(5);
        app.Quit();
        EXPECT_EQ(app.StartSession().Coins, coins + 5);
        app.Quit();

        for (const std::string& folder : folders) {
            EXPECT_TRUE(app.Files.DirectoryExists(folder + ".unreadable-1/inside")) << folder;
            // Two sessions have followed the damage. A second folder set aside would mean that the
            // same obstacle had been met twice.
            EXPECT_FALSE(app.Files.DirectoryExists(folder + ".unreadable-2")) << folder;
        }
        EXPECT_EQ(app.Log.Errors().size(), 0u);
        EXPECT_EQ(delegate->NumStartedAnew, coins == 0 ? 1 : 0);
    }
}

TEST_F(OfflineServerTest, AFileThatCannotBeMovedAsideIsNotOverwrittenUntilItHasBeen) {
    app.Files.WriteAllText(StatePath, "precious");
    const auto file = std::make_shared<OfflineStateFile>(StatePath, app.Log.Channel());
    // From the first operation on, all file operations fail until Heal is called, so neither the
    // move nor the writes after it can succeed.
    app.Files.InjectFault(0, FileFault::Crash);
    file->SetAside(StatePath, "busy");
    file->Write({}, 1);
    file->WriteOn(*app.Scheduler.Workers(), {}, 1);
    app.Scheduler.RunUntilIdle();
    app.Files.Heal();
    EXPECT_EQ(app.Files.ReadAllText(StatePath), "precious");
    // The two writes count as failures, but the failed move does not. The queued write needs
    // RunUntilIdle first, as it would not have been tried otherwise. Only one error is logged for
    // all of this.
    EXPECT_EQ(file->ConsecutiveFailures(), 2);
    EXPECT_EQ(app.Log.Errors().size(), 1u);

    // The file remembers that the move is still due and makes up for it before writing. A
    // successful write sets the count of failures back to zero.
    file->Write({}, 1);
    EXPECT_EQ(app.Files.ReadAllText(StatePath + ".unreadable-1"), "precious");
    EXPECT_NE(app.Files.ReadAllText(StatePath), "precious");
    EXPECT_EQ(file->ConsecutiveFailures(), 0);
}

TEST_F(OfflineServerTest, WhicheverFileOperationFailsTheOldOrTheNewPlayerIsStored) {
    for (const FileFault fault : {FileFault::Fail, FileFault::Tear, FileFault::Crash}) {
        int n = 0;
        // Moves the fault on by one operation each time, until storing is finished before the
        // fault strikes. Thus each operation fails once, without the test having to know how many
        // there are.
        for (bool hasStruck = true; hasStruck; ++n) {
            const int32_t before = app.StartSession().Coins;
            // Puts the state before the action into the files, so there is a known old player to
            // fall back on.
            Server().TryPersistState();
            Earn(1);
            app.Log.Clear();

            app.Files.InjectFault(n, fault);
            // The store made on quitting is the one that the fault hits.
            app.Quit();
            hasStruck = app.Files.HasFaultStruck();
            app.Files.Heal();

            EXPECT_EQ(app.Log.Errors().size(), hasStruck ? 1u : 0u) << n;
            // StoredCoins also accepts the earlier copy, which matters when the fault strikes
            // while the files are being exchanged.
            EXPECT_EQ(StoredCoins(), hasStruck ? before : before + 1) << n;
        }
        // The last round has no fault, so at least two rounds must have had one. This guards
        // against a loop that passes because nothing was struck.
        EXPECT_GT(n, 2);
    }
}

/// Plays an action every tenth of a second, and rests or not, while the n-th operation on the stored player's files
/// fails, over a session and the restart after it. What the restart has lost is measured from the first action it lacks
/// to the end of the session. Some restarts meet a disk that refuses to read for a while (six reads in a row take a few
/// seconds), and some sessions a folder in the way of a copy. A restart may begin a new player only when the disk
/// refuses both copies for good, and then it says so and keeps them.
TEST_F(OfflineServerTest, WhicheverFileOperationFailsARestartLosesAtMostTheLastTwoSecondsOfPlay) {
    constexpr VantDuration ActionInterval = VantDuration::FromMilliseconds(100);
    constexpr int NumActions = 30;
    constexpr int Attempts = OfflineStateFile::ReadAttempts;
    // So large that the refusals never run out during a restart.
    constexpr int RefusedForGood = std::numeric_limits<int>::max();
    app.StartSession();
    app.Quit();
    const MemoryFileSystem::Image stored = app.Files.TakeImage();

    VantDuration largestLoss = VantDuration::Zero;
    int numCases = 0;
    int numStartedAnew = 0;
    struct Ending {
        std::errc Error;
        bool Crashes;
        VantDuration Rest;
        /// How often in a row the restart's disk refuses to read.
        int Refusals = 0;
        /// Put in the way before the session.
        std::string Folder;
    };
    std::vector<Ending> endings;
    // Eight endings without refusals or folders: two errors, with and without a crash, with and
    // without a rest.
    for (const std::errc error : {std::errc::no_space_on_device, std::errc::io_error}) {
        for (const bool crashes : {false, true}) {
            for (const VantDuration rest : {VantDuration::Zero, VantDuration::FromSeconds(4)}) {
                endings.push_back({error, crashes, rest});
            }
        }
    }
    // Twelve more, all without a rest: with and without a crash, each with three lengths of
    // refusal and three places for a folder. Together there are twenty.
    for (const bool crashes : {false, true}) {
        for (const int refusals : {3, 6, RefusedForGood}) {
            endings.push_back({std::errc::io_error, crashes, VantDuration::Zero, refusals});
        }
        for (const std::string& folder : {StatePath, OldCopyPath, StatePath + ".new"}) {
            endings.push_back({std::errc::io_error, crashes, VantDuration::Zero, 0, folder});
        }
    }

    for (const auto& [error, crashes, rest, refusals, folder] : endings) {
        // Each of the two copies gets its own attempts, so fewer refusals than twice that number
        // must still end in a player being read.
        const bool mayStartAnew = refusals >= 2 * Attempts;
        for (int n = 0;; ++n) {
            app.Files.Restore(stored);
            if (!folder.empty()) {
                app.Files.Delete(folder);
                app.Files.CreateDirectory(folder);
            }
            // Operations on other files would shift the number n and add rounds that say nothing
            // about storing.
            app.Files.CountOnlyUnder(StatePath);
            app.Files.InjectFault(n, FileFault::Tear, error);

            app.StartSession();
            std::vector<VantDuration> playedAt;
            for (int action = 0; action < NumActions; ++action) {
                Earn(1);
                // Action number i is played at playedAt[i] and brings the coins to i + 1, so the
                // restored coins are also the index of the first action that is lacking.
                playedAt.push_back(app.Scheduler.Uptime());
                app.RunFor(ActionInterval);
            }
            app.RunFor(rest);
            const VantDuration end = app.Scheduler.Uptime();
            // Quitting stores the player, which a crash would not do. Going back to this image
            // undoes that store, so the restart sees what was written during play.
            const MemoryFileSystem::Image atTheEnd = app.Files.TakeImage();
            app.Quit();
            if (crashes) app.Files.Restore(atTheEnd);
            if (refusals > 0) app.Files.RefuseReads(refusals);
            delegate->NumStartedAnew = 0;
            const int32_t restored = app.StartSession().Coins;

            // Asked only after the restart, since the fault may strike during that as well. If it
            // has not struck by then, n is beyond the last operation and this ending is done.
            const bool hasStruck = app.Files.HasFaultStruck();
            const std::string operation = app.Files.StruckOperation();
            app.Files.Heal();
            app.Quit();
            if (!hasStruck) break;

            ++numCases;
            const std::string what = Format(
                "Failing operation {0} ({1}) with \"{2}\"{3} after a rest of {4} ms, with {5} refused reads and a "
                "folder at \"{6}\"",
                n, operation, std::make_error_code(error).message(), crashes ? ", then crashing" : "",
                rest.Milliseconds, refusals == RefusedForGood ? -1 : refusals, folder);
            const bool startedAnew = delegate->NumStartedAnew > 0;
            EXPECT_LE(delegate->NumStartedAnew, 1) << what;
            if (startedAnew) {
                ++numStartedAnew;
                EXPECT_TRUE(mayStartAnew) << what;
                EXPECT_EQ(restored, 0) << what;
                EXPECT_TRUE(app.Files.FileExists(StatePath + ".unreadable-1") ||
                            app.Files.FileExists(OldCopyPath + ".unreadable-1"))
                    << what << ": what could not be read is kept";
                // A new player has zero coins by right, so the loss is not measured for it.
                continue;
            }
            // With 28 coins restored, actions 0 to 27 are there and the loss runs from the time of
            // action 28 to the end, about 200 ms. A rest counts in full, so after four seconds of
            // it a single lacking action is too much.
            const VantDuration loss = restored < NumActions ? end - playedAt.at(restored) : VantDuration::Zero;
            largestLoss = std::max(largestLoss, loss);
            EXPECT_LE(loss, TwoSeconds) << what << ", lost " << loss.Milliseconds << " ms";
        }
    }
    // Twenty endings must give more than 200 cases, or the faults have hardly hit anything.
    EXPECT_GT(numCases, int(endings.size()) * 10);
    RecordProperty("LargestLossMilliseconds", int(largestLoss.Milliseconds));
    RecordProperty("NumCases", numCases);
    RecordProperty("NumStartedAnew", numStartedAnew);
    std::cout << "Largest loss " << largestLoss.Milliseconds << " ms in " << numCases << " cases; " << numStartedAnew
              << " told of a new player\n";
}

TEST_F(OfflineServerTest, AStoreThatKeepsFailingIsTriedOnAndTheGameHearsOnce) {
    app.StartSession();
    int numWarnings = 0;
    Server().OnStoringKeepsFailing.SubscribePermanently([&] { ++numWarnings; });
    app.Files.CountOnlyUnder(StatePath);
    app.Files.InjectFault(0, FileFault::Crash, std::errc::no_space_on_device);
    Earn(1);
    // The first attempt comes after the store delay and the others one retry delay apart. The
    // failure that triggers the warning is thus preceded by one retry delay fewer than there are
    // failures; the six frames are leeway.
    app.RunFor(DefaultOfflineServer::StoreDelay +
               DefaultOfflineServer::StoreRetryDelay * (DefaultOfflineServer::FailedStoresBeforeWarning - 1) +
               TestApplication::FrameDuration * 6);
    EXPECT_EQ(numWarnings, 1);

    // More failures follow in this time, but neither the game nor the log may hear of them again.
    app.RunFor(VantDuration::FromSeconds(10));
    EXPECT_EQ(numWarnings, 1);
    EXPECT_EQ(app.Log.Errors().size(), 1u) << "One failure in the log is enough";

    app.Files.Heal();
    // The next attempt is at most one retry delay away, and needs a few frames to be carried out.
    app.RunFor(DefaultOfflineServer::StoreRetryDelay + TestApplication::FrameDuration * 3);
    EXPECT_EQ(StoredCoins(), 1);
    EXPECT_TRUE(app.Log.Contains("Stored the player again"));
}

TEST_F(OfflineServerTest, AReactionWaitsUntilItsCauseIsAcknowledgedAndACloseAnswersWhatIsQueued) {
    app.StartSession();
    std::vector<std::string> record;
    // A second server, apart from the one of the session, so that the test alone decides when it
    // does anything.
    const auto server = std::make_shared<DefaultOfflineServer>(VantorOfflineOptions());
    server->OnReceive.SubscribePermanently([&](const MessagePtr& message) {
        record.push_back(Cast<PlayerAckActions>(*message).UntilPosition().ToString());
    });
    server->OnError.SubscribePermanently([&](const TransportErrorPtr& error) { record.emplace_back(error->Name()); });
    // The journal belongs to the player context, so the shared pointer gets a deleter that does
    // nothing.
    server->SetPlayerJournal(std::shared_ptr<IClientPlayerModelJournal>(&PlayerContext()->Journal(), [](auto*) {}));

    const JournalPosition staged = PlayerContext()->Journal().StagedPosition();
    // Postponed before a single flush is queued, and still expected after the acknowledgements in
    // the record.
    server->PostponeAction([&] { record.push_back("reaction"); });
    const auto flush = [&](std::vector<PlayerFlushActions::Operation> operations) {
        server->EnqueueSendMessage(MakeShared<PlayerFlushActions>(operations, std::vector<uint32_t>(), 1));
    };
    flush({});
    flush({{staged, nullptr, staged.Step}});
    // Two operations in one flush get one acknowledgement, up to the end of the last: the position
    // {40, 3, 0} with the step 2 gives {40, 3, 2}. The empty flush above gets none.
    flush({{{39, 0, 0}, nullptr, 1}, {{40, 3, 0}, nullptr, 2}});
    // Queueing alone does nothing. The close works through the queue, then runs the reaction and
    // reports its error last, so nothing that was sent before it goes unanswered.
    EXPECT_THAT(record, IsEmpty());

    server->EnqueueClose();
    EXPECT_THAT(record,
                ElementsAre(staged.ToString(), JournalPosition{40, 3, 2}.ToString(), "reaction", "EnqueuedCloseError"));
    server->Dispose();
}

TEST_F(OfflineServerTest, ValidatesASubscriptionForTenMinutes) {
    const TestPlayerModel& player = app.StartSession();
    const InAppProductId club = InAppProductId::FromString("Club");
    ASSERT_TRUE(PlayerContext()
                    ->ExecuteAction(PlayerInAppPurchased(
                        InAppPurchaseEvent::ForGoogle("transaction", club, "g.Club", "receipt", "c2ln", "order"),
                        "unused", 1.99, "EUR", 1, OfferPlacementId::FromString("Shop")))
                    .IsSuccess());
    app.RunFrame();
    app.RunFrame();

    const InAppPurchaseEvent& purchase = *player.PendingInAppPurchases["transaction"];
    EXPECT_EQ(purchase.Status, InAppPurchaseStatus::ValidReceipt);
    // An exact comparison is possible because the test's clock stands still unless it is advanced.
    EXPECT_EQ(purchase.SubscriptionQueryResult->State->ExpirationTime, VantTime::Now() + VantDuration::FromMinutes(10));
}

/// Once the client hears that its claim has arrived, it lets the store forget the sale; a store that is a second late
/// would lose the purchase to a crash.
TEST_F(OfflineServerTest, TheEndOfAPurchaseIsStoredBeforeItIsAcknowledged) {
    const TestPlayerModel& player = app.StartSession();
    IClientPlayerModelJournal& journal = PlayerContext()->Journal();
    // Leaves the purchase pending with a valid receipt, ready to be claimed. The two frames give
    // the server time to validate it and the client to receive the result.
    const auto buy = [&](const std::string& transactionId, const std::string& product) {
        ASSERT_TRUE(PlayerContext()
                        ->ExecuteAction(PlayerInAppPurchased(
                            InAppPurchaseEvent::ForGoogle(transactionId, InAppProductId::FromString(product),
                                                          "g." + product, "receipt", "c2ln", "order-" + transactionId),
                            "unused", 1.99, "EUR", 1, OfferPlacementId()))
                        .IsSuccess());
        app.RunFrame();
        app.RunFrame();
        ASSERT_EQ(player.PendingInAppPurchases[transactionId]->Status, InAppPurchaseStatus::ValidReceipt);
    };
    const auto storedPurchases = [&] {
        // Reads the current file only, without a fallback to the earlier copy, and expects it to
        // be there.
        const auto state = OfflineStateFile(StatePath, LogChannel::Empty()).Read(StatePath, 1);
        const auto config = TestGameConfig::Create();
        return state->PlayerModel.Deserialize(config.Get(), 1)->InAppPurchaseHistory.size();
    };

    buy("transaction-1", "Gems");
    // Lets the ordinary store after the purchase pass, so that a store seen after the claim is due
    // to the claim.
    app.RunFor(TwoSeconds);
    ASSERT_TRUE(PlayerContext()->ExecuteAction(PlayerClaimPendingInAppPurchase("transaction-1")).IsSuccess());
    const JournalPosition firstClaimed = journal.StagedPosition();
    app.RunFrame();
    app.RunFrame();
    // Confirmation and the stored history are checked after the same two frames, since a confirmed
    // claim must already be in the file.
    ASSERT_TRUE(journal.IsConfirmedUpTo(firstClaimed));
    EXPECT_EQ(storedPurchases(), 1u) << "Stored at once, not a store delay later";

    // A store that fails holds the acknowledgement back, until one succeeds; a subscription is no different.
    buy("transaction-2", "Club");
    app.RunFor(TwoSeconds);
    app.Files.CountOnlyUnder(StatePath);
    app.Files.InjectFault(0, FileFault::Crash);
    ASSERT_TRUE(PlayerContext()->ExecuteAction(PlayerClaimPendingInAppPurchase("transaction-2")).IsSuccess());
    const JournalPosition claimed = journal.StagedPosition();
    // Time for several attempts, all of which fail. The position must stay unconfirmed throughout,
    // however long the client waits.
    app.RunFor(VantDuration::FromSeconds(10));
    EXPECT_FALSE(journal.IsConfirmedUpTo(claimed));
    EXPECT_TRUE(app.Log.Contains("Failed to store the player"));

    app.Files.Heal();
    // The next attempt succeeds and releases the acknowledgement that was held back, without the
    // client claiming again.
    app.RunFor(DefaultOfflineServer::StoreRetryDelay + TestApplication::FrameDuration * 3);
    EXPECT_TRUE(journal.IsConfirmedUpTo(claimed));
    EXPECT_EQ(storedPurchases(), 2u);
    EXPECT_TRUE(app.Log.Contains("The purchase is stored, and its acknowledgement goes out"));
}

TEST_F(OfflineServerTest, AnswersRequestsAboutTheAccount) {
    const TestPlayerModel& player = app.StartSession();
    const auto send = [&](const MessagePtr& message) {
        // Goes through the client's own dispatcher, so the request takes the way of a real one;
        // the frame brings the answer back.
        VantorSDK::MessageDispatcher().SendMessage(message);
        app.RunFrame();
    };

    send(MakeShared<PlayerScheduleDeletionRequest>());
    EXPECT_EQ(player.DeletionStatus, PlayerDeletionStatus::ScheduledByUser);
    EXPECT_EQ(player.ScheduledForDeletionAt, VantTime::Now() + VantDuration::FromDays(7));
    send(MakeShared<PlayerCancelScheduledDeletionRequest>());
    EXPECT_EQ(player.DeletionStatus, PlayerDeletionStatus::None);

    send(MakeShared<PlayerChangeOwnNameRequest>("Ada"));
    // The offline server has no answer to this request. It says so in a warning, and the session
    // goes on, as the next step shows.
    EXPECT_THAT(app.Log.Warnings(), Contains(HasSubstr("Received unknown message")));

    Server().EnqueueServerAction(TestServerGrantCoins(9));
    app.RunFrame();
    EXPECT_EQ(player.Coins, 9);
}

TEST_F(OfflineServerTest, TheChosenLanguageOutlastsTheRun) {
    app.StartSession();
    const LanguageId finnish = LanguageId::FromString("fi");
    VantorLocalizationManager& manager = VantorSDK::LocalizationManager();
    // Dereferences the builtin version, so Finnish must be among the languages that come with one.
    ASSERT_TRUE(manager.SetCurrentLanguage(finnish, *manager.Languages()[finnish].BuiltinVersion));
    app.Quit();

    EXPECT_EQ(app.StartSession().Language->LanguageId, finnish);
    // The choice has to reach both the restored player and the language that the client shows,
    // which are kept in different places.
    EXPECT_EQ(VantorSDK::ActiveLanguage()->LanguageId, finnish);
}

} // namespace
} // namespace Vantor
